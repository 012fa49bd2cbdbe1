/*
 * Declares the stat items that report rarity tier 1, each a final ItemWithIVs made of constant
 * data: public amounts, a few getters with fixed answers, and an override that returns the item's
 * modifiers. No class adds a member variable, so whatever state an item carries lives in the base
 * class. Percentages are stored as fractions, so 0.05 stands for 5 percent. A Base and PL pair
 * holds a starting amount and its change per level, while an amount without a PL partner stays
 * flat. Where a class overrides only one of the two wave bounds, the base class answers for the
 * other.
 */
#pragma once

#include <string>

#include "items/model/item.h"

namespace tamsel {

// The uncommon stat items, built like the common ones. Several pair a bonus with a penalty, which
// a carrier immune to item penalties does not take.

class ItemAllPurposeStaff final : public ItemWithIVs {
 public:
  // Both amounts are flat, so levels add nothing: 5 percent spell damage and 5 percent physical
  // cooldown rate. ItemRazorSharpWand crosses the two the other way, with physical damage and
  // spell cooldown rate, and has the same wave bound.
  static constexpr float SpellDmgPct = 0.05f, PhysCDRatePct = 0.05f;
  std::string Key() const override { return "item_allPurposeStaff"; }
  int RarityTier() const override { return 1; }
  int UnavailableAfterWaveNumber() const override { return 60; }
  // Static because it fills in the description of the class that is passed to it and needs no item
  // to do so.
  static void Describe(tamsel::Type<ItemAllPurposeStaff>& type);

 protected:
  // Protected, so code holding an item cannot call it through this class; the list is meant for
  // the base class to use.
  IVs _IVs() const override;
};

class ItemApprenticesRing final : public ItemWithIVs {
 public:
  // The negative PL makes this bonus shrink: 0.5 falls by 0.03 a level, leaving 0.2 after 10 steps
  // and 0.02 after 16. One step more gives -0.01, so the plain sum turns the bonus into a loss
  // from there on.
  static constexpr float SpellCDRatePctBase = 0.5f, SpellCDRatePctPL = -0.03f;
  std::string Key() const override { return "item_apprenticesRing"; }
  int RarityTier() const override { return 1; }
  // ItemNovicesSpellkit, ItemSparringSword and ItemTrainingWeapon, whose bonuses also shrink with
  // level, share this bound of 40. Keep it in mind when changing the slope, since the two together
  // decide how long the item is worth having.
  int UnavailableAfterWaveNumber() const override { return 40; }
  static void Describe(tamsel::Type<ItemApprenticesRing>& type);

 protected:
  IVs _IVs() const override;
};

class ItemBishopsCaduceus final : public ItemWithIVs {
 public:
  // Both bonuses grow while the damage loss stays at 10 percent, so the trade improves with level.
  // After 25 steps the cooldown rate is 0.1 + 25 * 0.002 = 0.15 and the trigger frequency 0.1 + 25
  // * 0.004 = 0.2.
  static constexpr float SpellCDRatePctBase = 0.1f, SpellCDRatePctPL = 0.002f,
                         TriggerFreqPctBase = 0.1f, TriggerFreqPctPL = 0.004f, DmgPct = -0.1f;
  std::string Key() const override { return "item_bishopsCaduceus"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 30; }
  int UnavailableAfterWaveNumber() const override { return 96; }
  static void Describe(tamsel::Type<ItemBishopsCaduceus>& type);

 protected:
  IVs _IVs() const override;
};

class ItemBottleOMana final : public ItemWithIVs {
 public:
  static constexpr float MaxManaPct = 0.6f, ManaRegenPct = 0.5f;
  std::string Key() const override { return "item_bottleOMana"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 72; }
  // An explicit zero in place of the base class's weight. ItemOverflowingChalice, the mana item of
  // tier 2, does the same, and the other items in these two headers keep the inherited value.
  float Weight() const override { return 0; }
  static void Describe(tamsel::Type<ItemBottleOMana>& type);

 protected:
  IVs _IVs() const override;
};

class ItemBrokenMirror final : public ItemWithIVs {
 public:
  // Only the damage grows, from 0.5 to 0.7 after 20 steps. The item frequency loss has no PL part
  // and stays at 30 percent.
  static constexpr float DmgPctBase = 0.5f, DmgPctPL = 0.01f, ItemFreqPct = -0.3f;
  std::string Key() const override { return "item_brokenMirror"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 18; }
  int UnavailableAfterWaveNumber() const override { return 80; }
  static void Describe(tamsel::Type<ItemBrokenMirror>& type);

 protected:
  IVs _IVs() const override;
};

class ItemDancingRunes final : public ItemWithIVs {
 public:
  // The chance is an amount added to the critical chance, so 0.025 means 2.5 percentage points.
  // After 25 steps it doubles to 0.05, while the critical damage goes from 0.4 to 0.6.
  // ItemSavageKatana holds the same four numbers for physical hits, so a balance change to one
  // usually concerns the other.
  static constexpr float SpellCritChanceBonusBase = 0.025f, SpellCritChanceBonusPL = 0.001f,
                         SpellCritDmgBase = 0.4f, SpellCritDmgPL = 0.008f;
  std::string Key() const override { return "item_dancingRunes"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemDancingRunes>& type);

 protected:
  IVs _IVs() const override;
};

class ItemDragonSlayingSword final : public ItemWithIVs {
 public:
  // Negative although it is the item's benefit: damage is a change to life, so a lower number hits
  // harder. ItemChieftainsWarhammer shows the same convention, passing its -360 to a modifier on
  // life without the penalty flag. Turning the sign round would make hits weaker.
  static constexpr float PhysDmgBonus = -240;
  std::string Key() const override { return "item_dragonSlayingSword"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemDragonSlayingSword>& type);

 protected:
  IVs _IVs() const override;
};

class ItemDrunkenBrawlersGloves final : public ItemWithIVs {
 public:
  // The damage and critical chance both double after 25 steps, to 0.15 + 0.15 = 0.3 and 0.025 +
  // 0.025 = 0.05. The accuracy loss is flat at 7.5 points, so it weighs most at low levels.
  static constexpr float PhysDmgPctBase = 0.15f, PhysDmgPctPL = 0.006f,
                         PhysCritChanceBonusBase = 0.025f, PhysCritChanceBonusPL = 0.001f,
                         AccuracyBonus = -0.075f;
  std::string Key() const override { return "item_drunkenBrawlersGloves"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 6; }
  int UnavailableAfterWaveNumber() const override { return 72; }
  static void Describe(tamsel::Type<ItemDrunkenBrawlersGloves>& type);

 protected:
  IVs _IVs() const override;
};

class ItemEnigmaticSpellbook final : public ItemWithIVs {
 public:
  // The spell counterpart of ItemGiantCleaver, with equal amounts and an equal wave window. Taken
  // as plain multipliers, the start is close to even, 1.2 * 0.85 = 1.02, and after 25 steps the
  // damage bonus of 0.4 gives 1.4 * 0.85 = 1.19.
  static constexpr float SpellDmgPctBase = 0.2f, SpellDmgPctPL = 0.008f, SpellCDRatePct = -0.15f;
  std::string Key() const override { return "item_enigmaticSpellbook"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 6; }
  int UnavailableAfterWaveNumber() const override { return 84; }
  static void Describe(tamsel::Type<ItemEnigmaticSpellbook>& type);

 protected:
  IVs _IVs() const override;
};

class ItemFeatherSword final : public ItemWithIVs {
 public:
  // The reverse trade to ItemGiantCleaver: speed is gained and damage lost. The rate climbs
  // slowly, from 0.15 to 0.2 after 25 steps, against a fixed loss of 15 percent.
  static constexpr float PhysCDRatePctBase = 0.15f, PhysCDRatePctPL = 0.002f, PhysDmgPct = -0.15f;
  std::string Key() const override { return "item_featherSword"; }
  int RarityTier() const override { return 1; }
  int UnavailableAfterWaveNumber() const override { return 72; }
  static void Describe(tamsel::Type<ItemFeatherSword>& type);

 protected:
  IVs _IVs() const override;
};

class ItemGiantCleaver final : public ItemWithIVs {
 public:
  // Kept equal to the numbers of ItemEnigmaticSpellbook, with physical damage and cooldown rate in
  // place of the spell ones.
  static constexpr float PhysDmgPctBase = 0.2f, PhysDmgPctPL = 0.008f, PhysCDRatePct = -0.15f;
  std::string Key() const override { return "item_giantCleaver"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 6; }
  int UnavailableAfterWaveNumber() const override { return 84; }
  static void Describe(tamsel::Type<ItemGiantCleaver>& type);

 protected:
  IVs _IVs() const override;
};

class ItemGlowingStone final : public ItemWithIVs {
 public:
  // No amount here has a PL part, so both the gains and the 20 percent damage loss are the same at
  // every level.
  static constexpr float SpellCDRatePct = 0.15f, ManaRegenPct = 0.5f, DmgPct = -0.2f;
  std::string Key() const override { return "item_glowingStone"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 30; }
  int UnavailableAfterWaveNumber() const override { return 96; }
  static void Describe(tamsel::Type<ItemGlowingStone>& type);

 protected:
  IVs _IVs() const override;
};

class ItemHuntingTrophy final : public ItemWithIVs {
 public:
  // The boss amounts are twice the general ones in both base and slope, so the two keep that ratio
  // at every level. After 25 steps they are 0.15 and 0.3.
  static constexpr float DmgPctBase = 0.075f, DmgPctPL = 0.003f, BossDmgPctBase = 0.15f,
                         BossDmgPctPL = 0.006f;
  std::string Key() const override { return "item_huntingTrophy"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 18; }
  int UnavailableAfterWaveNumber() const override { return 80; }
  static void Describe(tamsel::Type<ItemHuntingTrophy>& type);

 protected:
  IVs _IVs() const override;
};

class ItemLuckyHorseshoe final : public ItemWithIVs {
 public:
  // Only the quality part grows, reaching 0.1 + 25 * 0.002 = 0.15 after 25 steps; the frequency
  // stays at 10 percent.
  static constexpr float ItemFreqPct = 0.1f, ItemQualityPctBase = 0.1f, ItemQualityPctPL = 0.002f;
  std::string Key() const override { return "item_luckyHorseshoe"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 24; }
  static void Describe(tamsel::Type<ItemLuckyHorseshoe>& type);

 protected:
  IVs _IVs() const override;
};

class ItemNastyShiv final : public ItemWithIVs {
 public:
  // A weaker form of ItemSavageKatana that opens at wave 36 instead of 60. The critical damage is
  // half of that item's in base and slope, and the chance is 0.6 of it. ItemVoodooDoll repeats
  // these numbers for spells.
  static constexpr float PhysCritChanceBonusBase = 0.015f, PhysCritChanceBonusPL = 0.0006f,
                         PhysCritDmgBase = 0.2f, PhysCritDmgPL = 0.004f;
  std::string Key() const override { return "item_nastyShiv"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemNastyShiv>& type);

 protected:
  IVs _IVs() const override;
};

class ItemNovicesSpellkit final : public ItemWithIVs {
 public:
  // Follows the same falling line as ItemApprenticesRing, here for spell damage: 0.5 at the start,
  // 0.02 after 16 steps and below zero after 17.
  static constexpr float SpellDmgPctBase = 0.5f, SpellDmgPctPL = -0.03f;
  std::string Key() const override { return "item_novicesSpellkit"; }
  int RarityTier() const override { return 1; }
  int UnavailableAfterWaveNumber() const override { return 40; }
  static void Describe(tamsel::Type<ItemNovicesSpellkit>& type);

 protected:
  IVs _IVs() const override;
};

class ItemPetAlbatross final : public ItemWithIVs {
 public:
  // The quality doubles to 0.1 after 25 steps, while the frequency keeps its 5 percent.
  // ItemLuckyHorseshoe and ItemSecretHoard pair the same two stats with larger starting amounts
  // and later opening waves.
  static constexpr float ItemFreqPct = 0.05f, ItemQualityPctBase = 0.05f, ItemQualityPctPL = 0.002f;
  std::string Key() const override { return "item_petAlbatross"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 6; }
  int UnavailableAfterWaveNumber() const override { return 72; }
  static void Describe(tamsel::Type<ItemPetAlbatross>& type);

 protected:
  IVs _IVs() const override;
};

class ItemQuicktriggerGauntlets final : public ItemWithIVs {
 public:
  // Both pairs are equal, so cooldown rate and trigger frequency rise together from 0.05 to 0.1
  // over 25 steps.
  static constexpr float PhysCDRatePctBase = 0.05f, PhysCDRatePctPL = 0.002f,
                         TriggerFreqPctBase = 0.05f, TriggerFreqPctPL = 0.002f;
  std::string Key() const override { return "item_quicktriggerGauntlets"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 15; }
  int UnavailableAfterWaveNumber() const override { return 96; }
  static void Describe(tamsel::Type<ItemQuicktriggerGauntlets>& type);

 protected:
  IVs _IVs() const override;
};

class ItemRazorSharpWand final : public ItemWithIVs {
 public:
  // Flat like ItemAllPurposeStaff, with the damage and cooldown kinds exchanged.
  static constexpr float PhysDmgPct = 0.05f, SpellCDRatePct = 0.05f;
  std::string Key() const override { return "item_razorSharpWand"; }
  int RarityTier() const override { return 1; }
  int UnavailableAfterWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemRazorSharpWand>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSavageKatana final : public ItemWithIVs {
 public:
  static constexpr float PhysCritChanceBonusBase = 0.025f, PhysCritChanceBonusPL = 0.001f,
                         PhysCritDmgBase = 0.4f, PhysCritDmgPL = 0.008f;
  std::string Key() const override { return "item_savageKatana"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 60; }
  static void Describe(tamsel::Type<ItemSavageKatana>& type);

 protected:
  IVs _IVs() const override;
};

class ItemScrapHeap final : public ItemWithIVs {
 public:
  // Trades quality for quantity, and neither side changes with level. ItemSigilOfSnobbery in tier
  // 2 makes the opposite trade.
  static constexpr float ItemFreqPct = 0.3f, ItemQualityPct = -0.25f;
  std::string Key() const override { return "item_scrapHeap"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 15; }
  int UnavailableAfterWaveNumber() const override { return 72; }
  static void Describe(tamsel::Type<ItemScrapHeap>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSecretHoard final : public ItemWithIVs {
 public:
  // The strongest of the three frequency and quality pairs in this header, and the last to open,
  // at wave 48. Its quality slope of 0.002 is the same as in the other two.
  static constexpr float ItemFreqPct = 0.15f, ItemQualityPctBase = 0.15f, ItemQualityPctPL = 0.002f;
  std::string Key() const override { return "item_secretHoard"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemSecretHoard>& type);

 protected:
  IVs _IVs() const override;
};

class ItemSparringSword final : public ItemWithIVs {
 public:
  // A negative change to life is damage, so the positive slope weakens the bonus: -150 becomes -50
  // after 10 steps and 0 after 15. Beyond that the plain sum is positive and works against the
  // carrier's damage.
  static constexpr float PhysDmgBonusBase = -150, PhysDmgBonusPL = 10;
  std::string Key() const override { return "item_sparringSword"; }
  int RarityTier() const override { return 1; }
  int UnavailableAfterWaveNumber() const override { return 40; }
  static void Describe(tamsel::Type<ItemSparringSword>& type);

 protected:
  IVs _IVs() const override;
};

class ItemStormFocus final : public ItemWithIVs {
 public:
  // The damage line of ItemEnigmaticSpellbook without its cooldown penalty. The price is a later
  // start, wave 48 instead of 6, and no upper bound is set here.
  static constexpr float SpellDmgPctBase = 0.2f, SpellDmgPctPL = 0.008f;
  std::string Key() const override { return "item_stormFocus"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 48; }
  static void Describe(tamsel::Type<ItemStormFocus>& type);

 protected:
  IVs _IVs() const override;
};

class ItemTrainingWeapon final : public ItemWithIVs {
 public:
  // The physical counterpart of ItemApprenticesRing, with the same falling line and the same last
  // wave.
  static constexpr float PhysCDRatePctBase = 0.5f, PhysCDRatePctPL = -0.03f;
  std::string Key() const override { return "item_trainingWeapon"; }
  int RarityTier() const override { return 1; }
  int UnavailableAfterWaveNumber() const override { return 40; }
  static void Describe(tamsel::Type<ItemTrainingWeapon>& type);

 protected:
  IVs _IVs() const override;
};

class ItemTreasureMap final : public ItemWithIVs {
 public:
  // Frequency and gold grow to 0.15 and 0.3 after 25 steps, while the damage loss keeps its 10
  // percent.
  static constexpr float ItemFreqPctBase = 0.1f, ItemFreqPctPL = 0.002f, GoldPctBase = 0.15f,
                         GoldPctPL = 0.006f, DmgPct = -0.1f;
  std::string Key() const override { return "item_treasureMap"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 6; }
  int UnavailableAfterWaveNumber() const override { return 84; }
  static void Describe(tamsel::Type<ItemTreasureMap>& type);

 protected:
  IVs _IVs() const override;
};

class ItemViperFang final : public ItemWithIVs {
 public:
  // The -1 has no PL part, so the loss is the same throughout while the cooldown rate grows from
  // 0.2 to 0.3 over 25 steps.
  static constexpr float PhysCDRatePctBase = 0.2f, PhysCDRatePctPL = 0.004f, MultistrikeBonus = -1;
  std::string Key() const override { return "item_viperFang"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 30; }
  int UnavailableAfterWaveNumber() const override { return 96; }
  static void Describe(tamsel::Type<ItemViperFang>& type);

 protected:
  IVs _IVs() const override;
};

class ItemVoodooDoll final : public ItemWithIVs {
 public:
  // Equal to the four amounts of ItemNastyShiv, for spell criticals.
  static constexpr float SpellCritChanceBonusBase = 0.015f, SpellCritChanceBonusPL = 0.0006f,
                         SpellCritDmgBase = 0.2f, SpellCritDmgPL = 0.004f;
  std::string Key() const override { return "item_voodooDoll"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 36; }
  static void Describe(tamsel::Type<ItemVoodooDoll>& type);

 protected:
  IVs _IVs() const override;
};

class ItemWiseMonksTeachings final : public ItemWithIVs {
 public:
  // The experience bonus starts at 100 percent and falls by 4 points a level: 0.6 after 10 steps,
  // nothing after 25, and a loss beyond that. The damage loss of 20 percent does not fade with it,
  // so a high level leaves mostly the cost.
  static constexpr float ExperiencePctBase = 1, ExperiencePctPL = -0.04f, DmgPct = -0.2f;
  // Amounts the item declares that none of its modifiers uses.
  static constexpr float GoldPctBase = 0.15f, GoldPctPL = 0.006f;
  std::string Key() const override { return "item_wiseMonksTeachings"; }
  int RarityTier() const override { return 1; }
  int AvailableAtWaveNumber() const override { return 6; }
  int UnavailableAfterWaveNumber() const override { return 96; }
  static void Describe(tamsel::Type<ItemWiseMonksTeachings>& type);

 protected:
  IVs _IVs() const override;
};

}  // namespace tamsel
