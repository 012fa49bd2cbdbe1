#include "framework/hierarchy/hierarchy_member.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "framework/extensions.h"
#include "framework/hierarchy/duration.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/scene_statics.h"
#include "framework/values/dynamic_value.h"
#include "platform/core/error.h"
#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/reactive/message_broker.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"

namespace tamsel {
namespace {

// ---- letting go of a destroyed member's meta

/// Empties every meta entry of a destroyed member that holds an object (a member, a context, a
/// dynamic value): such an entry may point back at the member, and the cycle would keep both.
/// Plain values stay, so the member remains readable. Runs at the end of the frame of the destroy,
/// or when that callback is dropped unrun (the scheduler cleared), whichever comes first.
class HeldMetaRelease {
 public:
  explicit HeldMetaRelease(const std::shared_ptr<MetaPool>& meta) : _meta(meta) {}
  HeldMetaRelease(const HeldMetaRelease&) = delete;
  HeldMetaRelease& operator=(const HeldMetaRelease&) = delete;
  ~HeldMetaRelease() {
    try {
      Run();
    } catch (const std::exception&) {
      // A watcher's fault while the scheduler itself goes must not end the program.
    }
  }

  void Run() {
    std::shared_ptr<MetaPool> meta = _meta.lock();
    _meta.reset();
    if (!meta) return;
    std::vector<AnyValue> held;
    meta->ForEach([&held](const Name&, const AnyValue& value) {
      if (value && value->Value().Is<std::shared_ptr<Shared>>()) held.push_back(value);
    });
    for (const AnyValue& value : held) value->Set(Any());
  }

 private:
  std::weak_ptr<MetaPool> _meta;
};

// ---- the label index: a tree of nodes keyed by (fragment, parent node's number)

/// Every member of a node is in each node above it, so a node that empties takes its subtree.
struct LabelNode {
  uint64_t number;  // never reused, so a later node never meets an erased one's children
  Name fragment;
  std::vector<std::weak_ptr<HierarchyMember>> members;  // in the order they came
  std::vector<LabelNode*> children;
};

struct LabelKey {
  Name fragment;
  uint64_t parent;  // 0 at the top
  bool operator==(const LabelKey& other) const {
    return fragment == other.fragment && parent == other.parent;
  }
};
struct LabelKeyHash {
  size_t operator()(const LabelKey& k) const {
    return k.fragment.Id() * 0x9E3779B1u ^ std::hash<uint64_t>()(k.parent);
  }
};

struct LabelIndex {
  std::unordered_map<LabelKey, std::unique_ptr<LabelNode>, LabelKeyHash>
      nodes;  // looked up, never walked
  uint64_t lastNumber = 0;

  /// Erases `node` and everything below it; the caller takes it off its parent's children.
  void EraseSubtree(LabelNode& node, uint64_t parent) {
    std::vector<LabelNode*> below = node.children;
    uint64_t number = node.number;
    for (LabelNode* child : below) EraseSubtree(*child, number);
    nodes.erase(LabelKey{node.fragment, parent});  // frees `node`
  }
};

LabelIndex& Labels() {
  static LabelIndex index;
  ResetAtSceneUnload(&index, [] { HierarchyMember::ClearLabelStatics(); });
  return index;
}

std::string NewGuid() {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  uint8_t bytes[16];
  for (int i = 0; i < 16; i += 8) {
    uint64_t word = Random::Next();
    for (int b = 0; b < 8; ++b) bytes[i + b] = static_cast<uint8_t>(word >> (8 * b));
  }
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // a version 4 identity
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  std::string out;
  for (int i = 0; i < 16; i += 3) {
    uint32_t chunk = static_cast<uint32_t>(bytes[i]) << 16;
    if (i + 1 < 16) chunk |= static_cast<uint32_t>(bytes[i + 1]) << 8;
    if (i + 2 < 16) chunk |= bytes[i + 2];
    int chars = i + 2 < 16 ? 4 : (i + 1 < 16 ? 3 : 2);
    for (int c = 0; c < chars; ++c) out += alphabet[(chunk >> (18 - 6 * c)) & 0x3F];
  }
  return out;  // 22 characters: the padding is left off
}

const Name kGuid("guid");

}  // namespace

HierarchyMember::~HierarchyMember() { --_liveCount; }

// ---- the tree

const MemberPtr& HierarchyMember::HierarchyParent() {
  _parentUsed = true;
  return _parent;
}

void HierarchyMember::SetHierarchyParent(MemberPtr parent) {
  if (_parentUsed) {
    throw NotSupportedError("Can't change the hierarchy parent after it's been used in any way.");
  }
  if (_parent == parent) return;
  // A member given a second parent before the first was read leaves the first one's children.
  if (_parent) _parent->RemoveChild(*this);
  _parent = std::move(parent);
  if (_parent) {
    if (!_parent->children) _parent->children = std::make_shared<ReactiveCollection<MemberPtr>>();
    _parent->children->Add(Self());
  }
}

void HierarchyMember::RemoveChild(const HierarchyMember& child) {
  if (!children) return;
  for (size_t i = 0; i < children->Count(); ++i) {
    if ((*children)[i].get() == &child) {
      children->RemoveAt(i);
      return;
    }
  }
}

MemberPtr HierarchyMember::GetAncestor(int depth) {
  if (depth < 0) {
    // No ancestor lies at a negative depth, but the question still reads the whole chain, so the
    // chain is as fixed afterwards as after any other lookup.
    MemberPtr at = HierarchyParent();
    while (at) at = at->HierarchyParent();
    return nullptr;
  }
  MemberPtr at = Self();
  for (int i = 0; i < depth && at; ++i) at = at->HierarchyParent();
  return at;
}

std::vector<MemberPtr> HierarchyMember::GetSelfAndAncestors() {
  std::vector<MemberPtr> chain;
  for (MemberPtr at = Self(); at; at = at->HierarchyParent()) chain.push_back(at);
  return chain;
}

// ---- the host

bool HierarchyMember::HasLiveHost() const { return static_cast<bool>(_behaviour); }

HMBehaviour& HierarchyMember::Behaviour() {
  _behaviourUsed = true;
  if (HMBehaviour* own = _behaviour.Get()) {
    if (!own->Destroying()) return *own;
  }
  MemberPtr parent = HierarchyParent();
  if (!parent) throw InvalidOperationError("There is no behaviour to refer to in this branch.");
  HMBehaviour& borrowed = parent->Behaviour();
  _behaviour = &borrowed;
  if (ReceiveEventsFromHMBehaviour()) borrowed.Connect(Self());
  return borrowed;
}

void HierarchyMember::SetBehaviour(HMBehaviour* behaviour) {
  if (_behaviourUsed) {
    throw NotSupportedError("Can't change the attached behaviour after it's been used in any way.");
  }
  if (!behaviour || behaviour->Destroying())
    throw ArgumentMissingError("Can't set behaviour to null.");
  if (ReceiveEventsFromHMBehaviour()) behaviour->Connect(Self());
  _behaviour = behaviour;
}

Object& HierarchyMember::GameObject() {
  if (Object* cached = _gameObject.Get()) return *cached;
  Object& object = Behaviour().GetObject();
  _gameObject = &object;
  return object;
}

DisposableBag& HierarchyMember::Disposables() {
  if (!_disposables) _disposables = std::make_unique<DisposableBag>();
  return *_disposables;
}

// ---- stores

InheritedValues& HierarchyMember::Ivs() {
  if (_ivs) return *_ivs;
  if (HasIVs()) {
    _ivs = std::make_shared<InheritedValues>(
        weak_from_this().lock() ? std::static_pointer_cast<HierarchyMember>(shared_from_this())
                                : nullptr);
    return *_ivs;
  }
  MemberPtr parent = HierarchyParent();
  if (!parent) throw InvalidOperationError("There are no IVs to refer to in this branch.");
  parent->Ivs();
  _ivs = parent->_ivs;
  return *_ivs;
}

ResourcePool& HierarchyMember::Resources() {
  if (_resources) return *_resources;
  if (HasResources()) {
    _resources = std::make_shared<ResourcePool>();
    _resources->spawner() = [](const Name&) {
      return std::make_shared<ReactiveValue<float>>(0.0f);
    };
    _resources->destroyer() = [](const FloatValue& value) {
      return std::fabs(value->Value()) <= Epsilon;
    };
    return *_resources;
  }
  MemberPtr parent = HierarchyParent();
  if (!parent) throw InvalidOperationError("There are no resources to refer to in this branch.");
  parent->Resources();
  _resources = parent->_resources;
  return *_resources;
}

MetaPool& HierarchyMember::Meta() {
  if (_meta) return *_meta;
  _meta = std::make_shared<MetaPool>();
  _meta->spawner() = [](const Name& key) {
    return std::make_shared<ReactiveValue<Any>>(key == kGuid ? Any(NewGuid()) : Any());
  };
  _meta->destroyer() = [](const AnyValue& value) {
    return !value->Value().HasValue() || value->Value().IsPlainDefault();
  };
  return *_meta;
}

size_t FlagNamesHash::operator()(const FlagNames& names) const noexcept {
  size_t hash = names.size();
  for (Name name : names) hash = hash * 0x100000001b3ull ^ name.Id();
  return hash;
}

ClearFlagsPool& HierarchyMember::ClearFlags() {
  if (_clearFlags) return *_clearFlags;
  _clearFlags = std::make_shared<ClearFlagsPool>();
  // The pool is this member's own, so `this` outlives every spawning.
  _clearFlags->spawnerWithDisposables() = [this](const FlagNames& names, DisposableBag& bag) {
    auto entries = std::make_shared<std::vector<AnyValue>>();
    std::vector<Share<AnyValue>> held;
    for (Name name : names) {
      held.push_back(Meta().Get(name));
      entries->push_back(held.back().obj);
    }
    auto none = [entries] {
      for (const AnyValue& entry : *entries) {
        if (entry->Value().Or<bool>(false)) return false;
      }
      return true;
    };
    auto result = std::make_shared<ReactiveValue<bool>>(none());
    std::weak_ptr<ReactiveValue<bool>> weak = result;
    for (const AnyValue& entry : *entries) {
      bag.Add(entry->SubscribeChanges([weak, none](const Any&) {
        if (auto target = weak.lock()) target->Set(none());
      }));
    }
    // Released after the subscriptions, so that an entry left at its default may go.
    for (Share<AnyValue>& share : held) bag.Add(std::move(share).ToDisposable());
    return std::shared_ptr<const ReadOnlyReactive<bool>>(result);
  };
  _clearFlags->destroyer() = [](const std::shared_ptr<const ReadOnlyReactive<bool>>&) {
    return true;
  };
  return *_clearFlags;
}

void HierarchyMember::InitMaxResource(Name resource, float maxBase, CategorySetPtr categories,
                                      bool dontMaintainProportionality) {
  static const Name plusKey("max+"), percentKey("max%"), factorKey("max*");
  Share<FloatValue> plusShare = Ivs().GetReactive(plusKey, categories, resource);
  Share<FloatValue> percentShare = Ivs().GetReactive(percentKey, categories, resource);
  Share<FloatValue> factorShare = Ivs().GetReactive(factorKey, categories, resource);
  struct State {
    float plus, percent, factor, previous;
  };
  auto state = std::make_shared<State>();
  state->plus = plusShare.obj->Value();
  state->percent = percentShare.obj->Value();
  state->factor = factorShare.obj->Value();
  state->previous = (maxBase + state->plus) * state->factor * state->percent;
  FloatValue plus = plusShare.obj, percent = percentShare.obj, factor = factorShare.obj;
  Disposables().Add(std::move(plusShare).ToDisposable());
  Disposables().Add(std::move(percentShare).ToDisposable());
  Disposables().Add(std::move(factorShare).ToDisposable());

  Name maxKey("maxCalculated_" + resource.Str());
  std::weak_ptr<HierarchyMember> weak = Self();
  auto update = [weak, state, maxBase, maxKey, resource, dontMaintainProportionality] {
    MemberPtr self = weak.lock();
    if (!self) return;
    float maximum = (maxBase + state->plus) * state->factor * state->percent;
    {
      Share<AnyValue> meta = self->Meta().Get(maxKey);
      Any boxed(maximum);
      if (meta.obj->Value() != boxed) meta.obj->SetAndForce(boxed);
    }
    Share<FloatValue> value = self->Resources().Get(resource);
    float current = value.obj->Value();
    if (!dontMaintainProportionality) {
      if (state->previous != 0) {
        float scaled = current * (maximum / state->previous);
        if (scaled != current) value.obj->Set(scaled);
      }
    } else if (maximum < state->previous && current > maximum) {
      value.obj->SetAndForce(maximum);
    }
    state->previous = maximum;
  };
  Disposables().Add(plus->Subscribe([state, update](const float& v) {
    state->plus = v;
    update();
  }));
  Disposables().Add(factor->Subscribe([state, update](const float& v) {
    state->factor = v;
    update();
  }));
  Disposables().Add(percent->Subscribe([state, update](const float& v) {
    state->percent = v;
    update();
  }));
  update();
}

void HierarchyMember::SetTemporaryMeta(Name key, Any value,
                                       const std::shared_ptr<Duration>& duration,
                                       const std::shared_ptr<Context>& restartContext) {
  auto entry = std::make_shared<Share<AnyValue>>(Meta().Get(key));
  Extensions::SetIfDifferent(entry->obj, value);
  if (restartContext) duration->Restart(restartContext);
  if (duration->Elapsed()->Value()) {
    Extensions::SetIfDifferent(entry->obj, Any());
    return;
  }
  // The watch lives in the share's own handles: letting go of the share ends it.
  entry->ExtraDisposables().Add(duration->Elapsed()->SubscribeChanges([entry](const bool& elapsed) {
    if (!elapsed || !entry->Live()) return;
    Extensions::SetIfDifferent(entry->obj, Any());
    entry->Dispose();
  }));
}

// ---- labels

void HierarchyMember::ApplyLabels(std::vector<LabelPath> labels) {
  if (_labels) throw NotSupportedError("Labels can only be applied once.");
  LabelIndex& index = Labels();
  std::weak_ptr<HierarchyMember> self = Self();
  for (const LabelPath& path : labels) {
    LabelNode* current = nullptr;
    for (Name fragment : path) {
      auto& slot = index.nodes[LabelKey{fragment, current ? current->number : 0}];
      if (!slot) {
        slot = std::make_unique<LabelNode>(LabelNode{++index.lastNumber, fragment, {}, {}});
        if (current) current->children.push_back(slot.get());
      }
      slot->members.push_back(self);
      current = slot.get();
    }
  }
  _labels = std::make_unique<std::vector<LabelPath>>(std::move(labels));
}

namespace {

/// Walks the label index along `count` fragments, asking `fragment(i)` for each as it is reached;
/// the node at the end, or none when a fragment leads nowhere.
template <class Fragment>
const LabelNode* WalkLabels(LabelIndex& index, size_t count, Fragment&& fragment) {
  if (count == 0) throw ArgumentMissingError("A label query needs at least one fragment.");
  const LabelNode* current = nullptr;
  for (size_t i = 0; i < count; ++i) {
    auto found = index.nodes.find(LabelKey{fragment(i), current ? current->number : 0});
    if (found == index.nodes.end()) return nullptr;
    current = found->second.get();
  }
  return current;
}

MemberSet MembersAt(const LabelNode* node) {
  MemberSet result;
  if (!node) return result;
  for (const auto& weak : node->members) {
    if (MemberPtr member = weak.lock()) result.Add(member);
  }
  return result;
}

}  // namespace

MemberSet HierarchyMember::QueryLabel(const LabelPath& path) {
  return MembersAt(WalkLabels(Labels(), path.size(), [&path](size_t i) { return path[i]; }));
}

MemberSet HierarchyMember::QueryLabel(const std::vector<DV<MaybeText>>& parts,
                                      const ContextPtr& context) {
  return MembersAt(WalkLabels(Labels(), parts.size(), [&](size_t i) {
    MaybeText text = parts[i] ? parts[i]->Get(context) : std::nullopt;
    return text ? Name(*text) : Name();
  }));
}

void HierarchyMember::ClearLabelStatics() { Labels().nodes.clear(); }

// ---- destruction

void HierarchyMember::Destroy() {
  if (_destroyed) return;
  _destroyed = true;
  MemberPtr keep = Self();  // handlers may drop the last owner
  OnDestroying.Invoke();
  OnDestroying.Clear();
  MessageBroker::Publish(HMDestroyedArgs{keep});
  if (ReceiveEventsFromHMBehaviour()) {
    if (HMBehaviour* host = _behaviour.Get()) host->Disconnect(*this);
  }
  if (MemberPtr parent = HierarchyParent()) parent->RemoveChild(*this);
  // Children remove themselves as they go; one whose own destruction is already under way is
  // taken off here, so that the loop always ends.
  while (children && !children->Empty()) {
    std::vector<MemberPtr> pass = children->Items();
    for (const MemberPtr& child : pass) {
      if (child->Destroyed()) {
        RemoveChild(*child);
      } else {
        child->Destroy();
      }
    }
  }
  if (_labels) {
    LabelIndex& index = Labels();
    for (const LabelPath& path : *_labels) {
      LabelNode* current = nullptr;
      for (Name fragment : path) {
        uint64_t parent = current ? current->number : 0;
        auto found = index.nodes.find(LabelKey{fragment, parent});
        if (found == index.nodes.end()) break;  // already gone with an earlier path
        LabelNode* node = found->second.get();
        // One entry of this member (a path given twice is walked twice), and every entry whose
        // member was let go of without a destroy, wherever it stands.
        auto& members = node->members;
        bool mine = false;
        size_t kept = 0;
        for (size_t i = 0; i < members.size(); ++i) {
          bool drop = members[i].expired() || (!mine && members[i].lock().get() == this);
          if (drop && !members[i].expired()) mine = true;
          if (drop) continue;
          if (kept != i) members[kept] = std::move(members[i]);
          ++kept;
        }
        members.resize(kept);
        if (members.empty()) {
          if (current) {
            auto& siblings = current->children;
            siblings.erase(std::remove(siblings.begin(), siblings.end(), node), siblings.end());
          }
          index.EraseSubtree(*node, parent);
          break;  // the rest of the path went with it
        }
        current = node;
      }
    }
  }
  if (_disposables) _disposables->Dispose();
  // Meta holding objects goes once this frame's readers are done with it; where no frames run
  // (no scheduler), it goes now.
  if (_meta) {
    auto release = std::make_shared<HeldMetaRelease>(_meta);
    try {
      Scheduler::Get().EndOfFrame([release] { release->Run(); }).Detach();
    } catch (const InvalidOperationError&) {
      release->Run();
    }
  }
}

}  // namespace tamsel
