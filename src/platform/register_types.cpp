/*
 * Gives data its names for the engine layer's enums, component types and the template asset kind.
 * Control enters at `RegisterTypes`, which adds the asset kind and the physics, camera and light
 * types itself, passes through the file-local widget step, and ends in the registration functions
 * of the asset and animation modules. Nothing is stored here and nothing is returned: the calls
 * matter only for what they leave in the registries behind `AssetKinds::Add`, `RegisterEnum` and
 * `RegisterType`.
 */
#include "platform/register_types.h"

#include "platform/animation/register_animation_types.h"
#include "platform/assets/asset_types.h"
#include "platform/data/asset.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/physics/agent.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_element.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/text.h"

namespace tamsel::platform {
namespace {

// Registers the UI enums first and the UI components after them, so every enum listed here is
// already known by the time a component type is registered. The pairs are written by hand: a new
// enumerator has no name in data until it gets a pair here, and changing a string changes what
// data files must say even though the C++ enumerator stays the same.
void RegisterWidgets() {
  // The registered name need not match the C++ one. A nested enum called only `Type` goes by
  // "ImageType", and further down `GridLayoutGroup::Constraint` goes by "GridConstraint" and
  // `ScrollRect::Movement` by "ScrollMovement".
  RegisterEnum<Image::Type>("ImageType", {{"Simple", Image::Type::Simple},
                                          {"Sliced", Image::Type::Sliced},
                                          {"Filled", Image::Type::Filled}});
  RegisterEnum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                                 {"Vertical", Image::FillMethod::Vertical},
                                                 {"Radial", Image::FillMethod::Radial}});
  RegisterEnum<Text::HorizontalAlign>("HorizontalAlign", {{"Left", Text::HorizontalAlign::Left},
                                                          {"Center", Text::HorizontalAlign::Center},
                                                          {"Right", Text::HorizontalAlign::Right}});
  RegisterEnum<Text::VerticalAlign>("VerticalAlign", {{"Top", Text::VerticalAlign::Top},
                                                      {"Middle", Text::VerticalAlign::Middle},
                                                      {"Bottom", Text::VerticalAlign::Bottom}});
  RegisterEnum<Button::Transition>("Transition", {{"None", Button::Transition::None},
                                                  {"ColorTint", Button::Transition::ColorTint},
                                                  {"SpriteSwap", Button::Transition::SpriteSwap}});
  // Nine pairs for a grid of three rows by three columns, listed row by row from the top and from
  // left to right within a row. The enum stands at namespace level, so no class name qualifies it.
  RegisterEnum<ChildAlignment>("ChildAlignment", {{"UpperLeft", ChildAlignment::UpperLeft},
                                                  {"UpperCenter", ChildAlignment::UpperCenter},
                                                  {"UpperRight", ChildAlignment::UpperRight},
                                                  {"MiddleLeft", ChildAlignment::MiddleLeft},
                                                  {"MiddleCenter", ChildAlignment::MiddleCenter},
                                                  {"MiddleRight", ChildAlignment::MiddleRight},
                                                  {"LowerLeft", ChildAlignment::LowerLeft},
                                                  {"LowerCenter", ChildAlignment::LowerCenter},
                                                  {"LowerRight", ChildAlignment::LowerRight}});
  RegisterEnum<GridLayoutGroup::Constraint>(
      "GridConstraint", {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                         {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                         {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
  RegisterEnum<ContentSizeFitter::Fit>("Fit",
                                       {{"Unconstrained", ContentSizeFitter::Fit::Unconstrained},
                                        {"MinSize", ContentSizeFitter::Fit::MinSize},
                                        {"PreferredSize", ContentSizeFitter::Fit::PreferredSize}});
  RegisterEnum<ScrollRect::Movement>("ScrollMovement",
                                     {{"Unrestricted", ScrollRect::Movement::Unrestricted},
                                      {"Elastic", ScrollRect::Movement::Elastic},
                                      {"Clamped", ScrollRect::Movement::Clamped}});
  // Components pass no name or field list here, only the type. A component keeps its field names
  // beside its own code, as `Camera` and `Light` do in their static `Describe`, so adding a field
  // there needs no change in this list.
  RegisterType<RectTransform>();
  RegisterType<Canvas>();
  RegisterType<Image>();
  RegisterType<Text>();
  RegisterType<Button>();
  RegisterType<HorizontalLayoutGroup>();
  RegisterType<VerticalLayoutGroup>();
  RegisterType<GridLayoutGroup>();
  RegisterType<LayoutElement>();
  RegisterType<ContentSizeFitter>();
  RegisterType<ScrollRect>();
  RegisterType<Mask>();
}

}  // namespace

void RegisterTypes() {
  // Template names come from the files' contents, not their names; the cook lists them itself.
  AssetKinds::Add({Template::AssetKindName, "templates", {".yaml"}});
  RegisterType<SphereCollider>();
  RegisterType<BoxCollider>();
  RegisterType<Agent>();
  RegisterType<Camera>();
  RegisterType<Light>();
  RegisterWidgets();
  // The last two calls hand over to other modules, which keep their own lists.
  RegisterAssetTypes();
  RegisterAnimationTypes();
}

}  // namespace tamsel::platform
