/*
 * Makes the model, animation and particle types known to the data layer, so that data can refer to
 * them by name. Enums are registered first, then the model description with its asset kind, and
 * last the three component types.
 */
#include "platform/animation/register_animation_types.h"

#include "platform/animation/animator.h"
#include "platform/data/type.h"
#include "platform/model/model_asset.h"
#include "platform/particles/particle_system.h"

namespace tamsel {

void RegisterAnimationTypes() {
  // Each pair ties the spelling used in data to an enumerator. The lists are kept by hand, so an
  // enumerator added to one of these enums has no name here until its pair is added, and changing
  // a string changes what data must say.
  RegisterEnum<ShapeKind>("ShapeKind", {{"Box", ShapeKind::Box},
                                        {"Sphere", ShapeKind::Sphere},
                                        {"Cone", ShapeKind::Cone},
                                        {"Cylinder", ShapeKind::Cylinder},
                                        {"Lathe", ShapeKind::Lathe}});
  RegisterEnum<Interpolation>("Interpolation", {{"Step", Interpolation::Step},
                                                {"Linear", Interpolation::Linear},
                                                {"Smooth", Interpolation::Smooth}});
  RegisterEnum<ConditionMode>("ConditionMode", {{"If", ConditionMode::If},
                                                {"IfNot", ConditionMode::IfNot},
                                                {"Greater", ConditionMode::Greater},
                                                {"Less", ConditionMode::Less}});
  RegisterEnum<ParticleShape>("ParticleShape", {{"Point", ParticleShape::Point},
                                                {"Sphere", ParticleShape::Sphere},
                                                {"Cone", ParticleShape::Cone},
                                                {"Ring", ParticleShape::Ring},
                                                {"Box", ParticleShape::Box},
                                                {"Mesh", ParticleShape::Mesh}});
  RegisterEnum<SimulationSpace>(
      "SimulationSpace", {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  RegisterEnum<StopAction>("StopAction", {{"None", StopAction::None},
                                          {"Disable", StopAction::Disable},
                                          {"Destroy", StopAction::Destroy}});
  RegisterType<ModelDescription>();
  // The kind's name comes from ModelDescription's own constant, so the two cannot drift apart; the
  // entry sets it beside "models" and the .yaml extension.
  AssetKinds::Add({ModelDescription::AssetKindName, "models", {".yaml"}, "Model"});
  RegisterType<MeshRenderer>();
  RegisterType<Animator>();
  RegisterType<ParticleSystem>();
}

}  // namespace tamsel
