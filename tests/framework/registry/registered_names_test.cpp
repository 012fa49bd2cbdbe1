/*
 * Checks that the type registry knows each name in a fixed list of names used by template data,
 * once the platform, the services and the framework have registered their types. The test walks
 * the list and asks two things of each name: whether the registry finds it, and whether it is in
 * the set of names still awaited. The two answers decide if the name passes or goes on one of two
 * failure lists. Only the lookup is tested: no object is built and no template is read.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "framework/register_types.h"
#include "platform/data/type_info.h"
#include "platform/register_types.h"
#include "services/register_types.h"

namespace tamsel {
namespace {

/// Every class that template data names, by the name data uses. A kind missing here would only
/// show when a template that names it fails to cook.
const char* const kDataNames[] = {
    // Members, their host and their parts.
    "HierarchyMember", "HMAttached", "HMReattachable", "HMInvocation", "HMTemp", "HMProjectile",
    "HMTempOutcomes", "HMBehaviour", "NonHM", "DTime", "DisposableIV",
    // Events and the trigger.
    "EUpdate", "ENamedTrigger", "EDVChanged", "EIVChanged", "EMetaChanged",
    "EResourceChangedSimple", "EResourceChanged", "EOnPointerClick", "EOnPointerDown",
    "EOnTriggerEnter", "EOnTriggerExit", "EOnDisable", "EOnDestroy", "EHMSelf", "EHMFromMeta",
    "EHMNearbyOrdered", "EHMNearestPersistent", "EHMRandomNearby", "EHMAura", "Trigger",
    // Outcomes.
    "OAction", "OAwaitLocalisation", "OBranch", "OChangeResource", "OClearMeta", "OCreateTemp",
    "ODebug", "ODestroyGameObject", "ODestroyRecursive", "ODoNamedTrigger", "OForwardMeta",
    "OLoadScene", "OMultiple", "OPickHM", "OPickHMs", "OPlaySound", "OSetActive",
    "OSetAnimatorFloat", "OSetButtonInteractable", "OSetEnabled", "OSetImageColour",
    "OSetImageFillAmount", "OSetImageSprite", "OSetMeta", "OSetText", "OSetTimeScale",
    "OSetTransformPosition", "OSetTransformRotation", "OSetTransformScaleAll",
    "ChangeResourceOverTime", "LocalVariable", "DisableOnNamedTrigger",
    // Closed-type values.
    "DVConstantBool", "DVConstantFloat", "DVConstantObject", "DVConstantReactiveBool",
    "DVConstantReactiveFloat", "DVFuncBool", "DVFuncFloat", "DVFuncHashSetString",
    "DVFuncReactiveBool", "DVFuncReactiveFloat", "DVFuncReactiveHashSetString",
    "DVCastFloatToObject", "DVCastFloatToObjectReactive", "DVStringFromInt", "DVStringFromFloat",
    "DVHashSetString", "DVHashSetReactiveString", "DVHashSetStringContains", "DVNonDefaultString",
    "DVNonDefaultObject", "DVNonDefaultHierarchyMember", "DVNonDefaultColour", "DVNonDefaultSprite",
    "DVNonDefaultReactiveString", "DVNonDefaultReactiveObject",
    "DVNonDefaultReactiveHierarchyMember", "DVNonDefaultReactiveColour",
    "DVNonDefaultReactiveSprite", "DVNonDefaultFuncString", "DVCompareBool", "DVCompareInt",
    "DVCompareFloat", "DVCompareString", "DVCompareVector3", "DVCompareHierarchyMember",
    "DVCompareBoolReactive", "DVCompareIntReactive", "DVCompareFloatReactive",
    "DVCompareStringReactive", "DVCompareVector3Reactive", "DVCompareHierarchyMemberReactive",
    "DVBranchBool", "DVBranchVector3", "DVBranchBoolReactive", "DVBranchVector3Reactive",
    "DVMetaBool", "DVMetaInt", "DVMetaFloat", "DVMetaString", "DVMetaVector2", "DVMetaVector3",
    "DVMetaRaycastHit", "DVMetaGameObject", "DVMetaTransform", "DVMetaButton", "DVDataBool",
    "DVDataInt", "DVDataFloat", "DVDataString", "DVDataHierarchyMember", "DVPickBool",
    "DVPickFloat", "DVPickVector3", "DVPickGameObject", "DVPickHierarchyMember",
    "DVPickReactiveBool", "DVPickReactiveFloat", "DVPickReactiveVector3",
    "DVPickReactiveGameObject", "DVPickReactiveHierarchyMember",
    // Generic kinds by their argument, as stored data names them.
    "DVConstant(int)", "DVConstant(Sprite)", "DVConstantReactive(float)", "DVFunc(string)",
    "DVDFunc(Sprite)", "DVDFunc(string)", "DVCache(float)", "DVCache(Action(Context))",
    "DVNonReactive(bool)", "DVNonReactive(float)", "DVBranch(Sprite)", "DVBranchReactive(float)",
    "DVPickFullReactive(HierarchyMember)",
    // Values with one type.
    "DVConcat", "DVAdd", "DVAddInt", "DVAddVector3", "DVAddReactive", "DVMult", "DVMultReactive",
    "DVNegative", "DVNegativeReactive", "DVNegativeVector3", "DVNegativeVector3Reactive",
    "DVInverse", "DVInverseReactive", "DVIntToFloat", "DVIntToFloatReactive", "DVModulo",
    "DVRoundFloat", "DVAnd", "DVAndReactive", "DVNot", "DVNotReactive", "DVResource", "DVIV",
    "DVHMPicker", "DVHMAttachedDest", "DVHMFromEvent", "DVHMFromGameObject", "DVHMCategories",
    "DVHMsPicker", "DVHMsNearest", "DVGameObjectFromHM", "DVGameObjectParent",
    "DVGameObjectWithTag", "DVTransformFromGameObject", "DVTransformPosition",
    "DVEventFromGameObject", "DVActiveSceneName", "DVDeltaTime", "DVRandom", "DVLocalise",
    "DVLocalisedSpace",
    // The services' components.
    "LocalisationController", "Localise", "LocaliseText", "SoundController", "SoundLibrary",
    "ButtonSounds", "MusicController", "MusicPlaylist", "Tween", "AsyncHelper", "PlatformSpecific",
    "Zelvora"};

/// Kinds whose owners have not described them yet. A name leaves this list when it is described:
/// the test fails for a name that is on it and described, so the list cannot go stale.
const std::set<std::string> kNotYetDescribed = {};

// A name passes when exactly one of the two answers is yes. "OBranch" is found and not awaited, so
// it goes on neither list; if it were added to the awaited set while still registered, it would
// land in describedSince and fail the test. The check runs one way only: a registered type that
// kDataNames lacks goes unnoticed, so a new kind has to be added there by hand.
TEST(RegisteredNames, EveryKindThatDataNamesIsDescribed) {
  // All three registrations come before the first lookup, because the list mixes names from all
  // these layers.
  platform::RegisterTypes();
  services::RegisterTypes();
  framework::RegisterTypes();
  const TypeRegistry& types = TypeRegistry::Instance();
  // Names are gathered over the whole loop instead of asserted inside it, so one run reports all
  // the failing kinds together.
  std::vector<std::string> missing, describedSince;
  for (const char* name : kDataNames) {
    // The set holds std::string, so the name is compared by its text and not by its pointer.
    bool awaited = kNotYetDescribed.count(name) > 0;
    // Names with an argument, such as "DVConstant(int)", are passed whole, like the plain ones.
    bool found = types.Find(name) != nullptr;
    if (!found && !awaited) missing.push_back(name);
    if (found && awaited) describedSince.push_back(name);
  }
  // Both checks are EXPECT, so a failure here does not hide the second list.
  EXPECT_TRUE(missing.empty()) << "not described: " << ::testing::PrintToString(missing);
  // A name reported here should leave kNotYetDescribed but stay in kDataNames, or it would no
  // longer be checked at all.
  EXPECT_TRUE(describedSince.empty()) << "described now, take them off the awaited list: "
                                      << ::testing::PrintToString(describedSince);
}

}  // namespace
}  // namespace tamsel
