/*
 * Gives a guaranteed item when a monster carrying one of these abilities dies, at most once per
 * wave number in each PaidOut record. FirstFrame subscribes to the monster's death, Died checks
 * and marks the wave, and the subclass's GiveItem chooses what to hand out. Most of the subclasses
 * pass a minimum rarity tier to a shared helper, while Hearth draws a rarity and deposits an item
 * from its own list.
 */
#include "game/abilities/item_abilities.h"

#include <algorithm>
#include <array>
#include <memory>

#include "framework/scene_statics.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/required.h"
#include "game/waves/wave.h"
#include "platform/core/error.h"
#include "platform/core/random.h"
#include "platform/data/type.h"

namespace tamsel {
namespace {

const Name kItemQuality("itemQuality%");

// A missing member counts as 1, which leaves the product in Hearth's GiveItem unchanged.
float Quality(const MemberPtr& member) { return member ? member->Ivs().Get(kItemQuality) : 1.0f; }

}  // namespace

void GuaranteedItemAbility::FirstFrame() {
  Monster* monster = Monster::Of(MonsterHM());
  if (!monster) return;
  Ref<GuaranteedItemAbility> self(this);
  _onDie = monster->onDie.Add([self](const ContextPtr& death) {
    if (GuaranteedItemAbility* ability = self.Get()) ability->Died(death);
  });
}

void GuaranteedItemAbility::Destroyed() { _onDie.Dispose(); }

void GuaranteedItemAbility::Died(const ContextPtr& death) {
  Monster* monster = Monster::Of(MonsterHM());
  if (!monster || !monster->wave) return;
  // The insertion succeeds only for a wave not yet recorded: if three carriers sharing a record
  // die in wave 12, the first pays and the others return here. The wave is marked before the item
  // is given, so a GiveItem that throws still uses it up.
  if (!PaidOut().insert(monster->wave->waveNumber).second) return;
  GiveItem(death);
}

std::set<int>& GuaranteedItemAbility::Record(std::optional<std::set<int>>& slot) {
  // The reset keeps a reference to `slot`, so the slot must outlive the scene. The set returned is
  // valid only until that reset, so callers shouldn't store it.
  ResetAtSceneUnload(&slot, [&slot] { slot.reset(); });
  if (!slot) slot.emplace();
  return *slot;
}

void GuaranteedItemAbility::Describe(tamsel::Type<GuaranteedItemAbility>& type) {
  type.Base<MonsterAbility>();
}

std::string MonsterAbilityRelic::Description() const {
  return Lines({Line("effect_itemFreq%", ItemFrequencyPct), Line("effect_itemGuaranteed")});
}
void MonsterAbilityRelic::GiveItem(const ContextPtr& death) const {
  game_required::CreateItemFromMonster(death, 0);
}
void MonsterAbilityRelic::Describe(tamsel::Type<MonsterAbilityRelic>& type) {
  type.Base<GuaranteedItemAbility>();
}

std::string MonsterAbilityCache::Description() const {
  return Lines({Line("effect_itemFreq%", ItemFrequencyPct),
                Line("effect_itemQuality%", ItemQualityPct),
                Line("effect_itemGuaranteed_uncommon+")});
}
void MonsterAbilityCache::GiveItem(const ContextPtr& death) const {
  game_required::CreateItemFromMonster(death, ItemMinRarityTier);
}
void MonsterAbilityCache::Describe(tamsel::Type<MonsterAbilityCache>& type) {
  type.Base<GuaranteedItemAbility>();
}

std::string MonsterAbilityTreasure::Description() const {
  return Lines({Line("effect_itemFreq%", ItemFrequencyPct),
                Line("effect_itemQuality%", ItemQualityPct), Line("effect_itemGuaranteed_rare+")});
}
void MonsterAbilityTreasure::GiveItem(const ContextPtr& death) const {
  game_required::CreateItemFromMonster(death, ItemMinRarityTier);
}
void MonsterAbilityTreasure::Describe(tamsel::Type<MonsterAbilityTreasure>& type) {
  type.Base<GuaranteedItemAbility>();
}

std::string MonsterAbilityHearth::Description() const { return Line("effect_popBoostGuaranteed"); }

// Tries the rarest tier first with a fresh random number for each, so a lower tier is reached only
// when those above miss. With quality 1 and chances of 0.1 for tier 2 and 0.3 for tier 1, tier 1
// comes up 0.9 × 0.3 = 27% of the time.
int MonsterAbilityHearth::DrawRarity(float quality) const {
  const std::array<float, 5> chances = TamselGameController::BaseItemRarityChances();
  // Caps the tiers at both the list and the five chances: three items give 2, so tiers 2 and 1 are
  // drawn for and 0 is what remains.
  const int last = std::min(static_cast<int>(itemsByRarity.size()), 5) - 1;
  for (int i = last; i >= 1; --i)
    if (Random::Value() <= quality * chances[static_cast<size_t>(i)]) return i;
  return 0;
}

void MonsterAbilityHearth::GiveItem(const ContextPtr& death) const {
  // Has to come before the draw, which returns 0 even for an empty list and would then index past
  // its end.
  if (itemsByRarity.empty()) throw InvalidOperationError(Path() + ": Hearth has no items to give");
  // The qualities of both sides of the death multiply: 1.5 and 1.2 scale each tier's chance by
  // 1.8.
  const float quality =
      Quality(death ? death->src : nullptr) * Quality(death ? death->dest : nullptr);
  const int rarity = DrawRarity(quality);
  game_required::DepositNewItem(itemsByRarity[static_cast<size_t>(rarity)].Get());
}

void MonsterAbilityHearth::Describe(tamsel::Type<MonsterAbilityHearth>& type) {
  type.Base<GuaranteedItemAbility>().Field("itemsByRarity", &MonsterAbilityHearth::itemsByRarity);
}

}  // namespace tamsel
