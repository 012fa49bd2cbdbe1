/*
 * Lays out a tree of rectangles through a flat list of nodes. LayOutTree collects the active
 * rectangles, then for x and afterwards y measures from the leaves up and sets lengths from the
 * root down, and places them once both axes are done. RectTransform::sizes carries measurements up
 * and laidSize carries results down. PlaceTree repeats only the placing, from the fields the last
 * layout left.
 */
#include "platform/ui/layout_pass.h"

#include <vector>

#include "platform/scene/object.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"

namespace tamsel {
namespace {

struct Node {
  RectTransform* rect = nullptr;
  // An index into the node list, -1 for the root. A pointer would dangle when the list grows.
  int parent = -1;
  LayoutGroup* group = nullptr;
  LayoutElement* element = nullptr;
  ContentSizeFitter* fitter = nullptr;
  Text* text = nullptr;
  std::vector<RectTransform*> laidChildren;  // the children its group arranges
};

template <class T>
T* Enabled(const Object& object) {
  T* found = object.GetComponent<T>();
  return found && found->IsEnabled() ? found : nullptr;
}

// The same for the group, which has kinds of its own: asked without a cast.
LayoutGroup* EnabledGroup(const Object& object) {
  for (const auto& component : object.Components()) {
    UiComponent* widget = component->Destroying() ? nullptr : component->AsWidget();
    if (LayoutGroup* group = widget ? widget->AsLayoutGroup() : nullptr) {
      // The first group that is not being destroyed decides: if it is disabled, no later one is
      // tried.
      return group->IsEnabled() ? group : nullptr;
    }
  }
  return nullptr;
}

void Collect(Object& object, int parent, std::vector<Node>& nodes) {
  for (Object* child : object.Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;  // a plain object ends the interface below it
    Node node;
    node.rect = rect;
    node.parent = parent;
    node.group = EnabledGroup(*child);
    node.element = Enabled<LayoutElement>(*child);
    node.fitter = Enabled<ContentSizeFitter>(*child);
    node.text = Enabled<Text>(*child);
    // An ignored child is still a node; its own anchors place it instead of the group.
    if (nodes[parent].group && !(node.element && node.element->ignoreLayout)) {
      nodes[parent].laidChildren.push_back(rect);
    }
    int index = static_cast<int>(nodes.size());
    nodes.push_back(std::move(node));
    Collect(*child, index, nodes);
  }
}

// Zero counts as an override; only negative values leave the content's size.
void Override(float& value, float with) {
  if (with >= 0) value = with;
}

void Calculate(Node& node, int axis) {
  LayoutSizes sizes;
  // Text is measured only when the object has no enabled group, and its min stays 0. Its height
  // depends on the wrapped width, which the x pass has already set.
  if (node.group) {
    sizes = node.group->Calculate(axis, node.laidChildren, *node.rect);
  } else if (node.text) {
    sizes.preferred =
        axis == 0 ? node.text->PreferredWidth() : node.text->PreferredHeight(node.rect->laidSize.x);
  }
  if (const LayoutElement* e = node.element) {
    Override(sizes.min, axis == 0 ? e->minWidth : e->minHeight);
    Override(sizes.preferred, axis == 0 ? e->preferredWidth : e->preferredHeight);
    Override(sizes.flexible, axis == 0 ? e->flexibleWidth : e->flexibleHeight);
  }
  node.rect->sizes[axis] = sizes;
}

}  // namespace

int PlaceTree(RectTransform& root, bool& moved) {
  int placed = 0;
  for (Object* child : root.GetObject().Children()) {
    if (!child->ActiveInHierarchy()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    // The child is placed before the recursion, because its own children are placed in the
    // rectangle this call stores.
    moved |= rect->Place(root.Rect());
    placed += 1 + PlaceTree(*rect, moved);
  }
  return placed;
}

int LayOutTree(RectTransform& root) {
  std::vector<Node> nodes;
  Node top;
  top.rect = &root;
  top.group = EnabledGroup(root.GetObject());
  nodes.push_back(top);
  Collect(root.GetObject(), 0, nodes);
  root.laidSize = root.Rect().size;
  for (int axis = 0; axis < 2; ++axis) {
    // Children come after their parent in `nodes`, so walking backwards visits leaves first.
    for (size_t i = nodes.size(); i-- > 0;) Calculate(nodes[i], axis);
    for (size_t i = 0; i < nodes.size(); ++i) {
      Node& node = nodes[i];
      RectTransform& rect = *node.rect;
      if (node.parent >= 0) {
        float parentSize = nodes[node.parent].rect->laidSize[axis];
        if (node.fitter && node.fitter->OnAxis(axis) != ContentSizeFitter::Fit::Unconstrained) {
          const LayoutSizes& s = rect.sizes[axis];
          float want =
              node.fitter->OnAxis(axis) == ContentSizeFitter::Fit::MinSize ? s.min : s.preferred;
          // Solves SizeOnAxis for the size delta: anchors 0 to 1, a parent of 300 and a wanted 120
          // give -180. On a child of a group this replaces the length the group just set.
          rect.sizeDelta[axis] = want - (rect.anchorMax[axis] - rect.anchorMin[axis]) * parentSize;
        }
        // The parent comes earlier in the list, so its group has already written this child's
        // anchors and size delta.
        rect.laidSize[axis] = rect.SizeOnAxis(axis, parentSize);
      }
      if (node.group) node.group->Arrange(axis, rect.laidSize[axis], node.laidChildren, rect);
    }
  }
  // Index 0 is the root, which the caller has placed.
  for (size_t i = 1; i < nodes.size(); ++i)
    nodes[i].rect->Place(nodes[nodes[i].parent].rect->Rect());
  return static_cast<int>(nodes.size()) - 1;
}

}  // namespace tamsel
