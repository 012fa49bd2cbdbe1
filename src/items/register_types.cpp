/*
 * Registers the item controller, the concrete items and juices, and the juice line value, so that
 * data can use them. RegisterTypes() is one flat run of calls: carried items first, in several
 * alphabetical runs, then the juices by family. The abstract Item, ItemWithIVs and Juice have no
 * call of their own, since no object can be made of a class with pure virtual methods; concrete
 * classes name their base in Describe() instead.
 */
#include "items/register_types.h"

#include "items/aura/aura_items.h"
#include "items/aura/item_with_aura_ivs.h"
#include "items/economy/item_controller.h"
#include "items/juices/dv_juice_line.h"
#include "items/juices/hero_juices.h"
#include "items/juices/top_and_patron_juices.h"
#include "items/model/item.h"
#include "items/model/juice.h"
#include "items/stat/stat_items_rarity0.h"
#include "items/stat/stat_items_rarity1.h"
#include "items/stat/stat_items_rarity2.h"
#include "platform/data/type.h"

namespace tamsel::items {

// A new concrete item needs a call here besides its class. A renamed or deleted class breaks the
// build at its line, but a forgotten one compiles without a word, so compare the list with the
// class definitions after adding items.
void RegisterTypes() {
  // Not an item: this is the controller that ItemInstance withdraws from, deposits into and sells
  // through.
  RegisterType<ItemController>();
  // The 46 items from here to ItemWoodenSpear are those defined in stat_items_rarity0.cpp, in the
  // same alphabetical order, so the two lists can be compared side by side.
  RegisterType<ItemAmuletOfGreed>();
  RegisterType<ItemBeginnersSpellbook>();
  RegisterType<ItemBigClaymore>();
  RegisterType<ItemBrandistock>();
  RegisterType<ItemBrassKnuckles>();
  RegisterType<ItemCheapTrinket>();
  RegisterType<ItemCrystalWand>();
  RegisterType<ItemDeadlyKatar>();
  RegisterType<ItemDullRing>();
  RegisterType<ItemEnchantedTalisman>();
  RegisterType<ItemFourLeafClover>();
  RegisterType<ItemGoldenPendant>();
  RegisterType<ItemGreatSword>();
  RegisterType<ItemHastyScribbles>();
  RegisterType<ItemHolySceptre>();
  RegisterType<ItemIronTippedLance>();
  RegisterType<ItemLadybugBrooch>();
  RegisterType<ItemLongSleevedRobes>();
  RegisterType<ItemLookingGlass>();
  RegisterType<ItemLowQualityWand>();
  RegisterType<ItemLuckyCharm>();
  RegisterType<ItemLuckyCoin>();
  RegisterType<ItemMagicalLantern>();
  RegisterType<ItemMassiveMace>();
  RegisterType<ItemMorningStar>();
  RegisterType<ItemOldTimeyManuscript>();
  RegisterType<ItemPointyDagger>();
  RegisterType<ItemPoorMansSatchel>();
  RegisterType<ItemPremiumStaff>();
  RegisterType<ItemRingOfChance>();
  RegisterType<ItemRustySword>();
  RegisterType<ItemScrollOfWisdom>();
  RegisterType<ItemSharpQuill>();
  RegisterType<ItemSharpSabre>();
  RegisterType<ItemSmallRod>();
  RegisterType<ItemSorcerersHat>();
  RegisterType<ItemSpeedyInscription>();
  RegisterType<ItemSpikyMace>();
  RegisterType<ItemStarSignet>();
  RegisterType<ItemStrangeJewels>();
  RegisterType<ItemSturdyShillelagh>();
  RegisterType<ItemTwoRustySwords>();
  RegisterType<ItemWarPike>();
  RegisterType<ItemWizardsStaff>();
  RegisterType<ItemWoodenClub>();
  RegisterType<ItemWoodenSpear>();
  // The alphabet starts again here: 29 items run up to ItemWiseMonksTeachings. Sort a new item
  // into the run it belongs to, since the order is what makes a gap or a duplicate easy to see.
  RegisterType<ItemAllPurposeStaff>();
  RegisterType<ItemApprenticesRing>();
  RegisterType<ItemBishopsCaduceus>();
  RegisterType<ItemBottleOMana>();
  RegisterType<ItemBrokenMirror>();
  RegisterType<ItemDancingRunes>();
  RegisterType<ItemDragonSlayingSword>();
  RegisterType<ItemDrunkenBrawlersGloves>();
  RegisterType<ItemEnigmaticSpellbook>();
  RegisterType<ItemFeatherSword>();
  RegisterType<ItemGiantCleaver>();
  RegisterType<ItemGlowingStone>();
  RegisterType<ItemHuntingTrophy>();
  RegisterType<ItemLuckyHorseshoe>();
  RegisterType<ItemNastyShiv>();
  RegisterType<ItemNovicesSpellkit>();
  RegisterType<ItemPetAlbatross>();
  RegisterType<ItemQuicktriggerGauntlets>();
  RegisterType<ItemRazorSharpWand>();
  RegisterType<ItemSavageKatana>();
  RegisterType<ItemScrapHeap>();
  RegisterType<ItemSecretHoard>();
  RegisterType<ItemSparringSword>();
  RegisterType<ItemStormFocus>();
  RegisterType<ItemTrainingWeapon>();
  RegisterType<ItemTreasureMap>();
  RegisterType<ItemViperFang>();
  RegisterType<ItemVoodooDoll>();
  RegisterType<ItemWiseMonksTeachings>();
  // A third alphabetical run, 13 items long, ends at ItemStrongarmCudgel.
  RegisterType<ItemBraingeyser>();
  RegisterType<ItemChieftainsWarhammer>();
  RegisterType<ItemFlameSword>();
  RegisterType<ItemFlaskOfGenius>();
  RegisterType<ItemHelmOfLoki>();
  RegisterType<ItemMiniatureStormCloud>();
  RegisterType<ItemNinjaStar>();
  RegisterType<ItemOverflowingChalice>();
  RegisterType<ItemPowerstone>();
  RegisterType<ItemSenseisFavouriteShurikens>();
  RegisterType<ItemSigilOfSnobbery>();
  RegisterType<ItemSpellcraftersLens>();
  RegisterType<ItemStrongarmCudgel>();
  // The fourth and last alphabetical run has ten items and ends the carried ones at
  // ItemUnstableNexus.
  RegisterType<ItemAcademyPennant>();
  RegisterType<ItemDrumsOfWar>();
  RegisterType<ItemEmblemOfValour>();
  RegisterType<ItemMesmericOrb>();
  RegisterType<ItemMoonstone>();
  RegisterType<ItemMysteriousOrb>();
  RegisterType<ItemMysticalVortex>();
  RegisterType<ItemPocketSanctuary>();
  RegisterType<ItemStandardOfHeroes>();
  RegisterType<ItemUnstableNexus>();
  // No item either, but registered with the juices that follow.
  RegisterType<DVJuiceLine>();
  // Eight families of three follow, each in the order weak, plain, potent, which makes 24 calls up
  // to ItemPotentSwagJuice.
  RegisterType<ItemWeakAssaultJuice>();
  RegisterType<ItemAssaultJuice>();
  RegisterType<ItemPotentAssaultJuice>();
  RegisterType<ItemWeakMagicJuice>();
  RegisterType<ItemMagicJuice>();
  RegisterType<ItemPotentMagicJuice>();
  RegisterType<ItemWeakChaosJuice>();
  RegisterType<ItemChaosJuice>();
  RegisterType<ItemPotentChaosJuice>();
  RegisterType<ItemWeakRageJuice>();
  RegisterType<ItemRageJuice>();
  RegisterType<ItemPotentRageJuice>();
  RegisterType<ItemWeakFairyJuice>();
  RegisterType<ItemFairyJuice>();
  RegisterType<ItemPotentFairyJuice>();
  RegisterType<ItemWeakTigerJuice>();
  RegisterType<ItemTigerJuice>();
  RegisterType<ItemPotentTigerJuice>();
  RegisterType<ItemWeakMindJuice>();
  RegisterType<ItemMindJuice>();
  RegisterType<ItemPotentMindJuice>();
  RegisterType<ItemWeakSwagJuice>();
  RegisterType<ItemSwagJuice>();
  RegisterType<ItemPotentSwagJuice>();
  // These four share rarity tier 3 and keep the default IsForPatron() of false, so they are meant
  // for heroes.
  RegisterType<ItemTheMightiestJuice>();
  RegisterType<ItemJuiceOfAscendantInvocation>();
  RegisterType<ItemJuiceOfInfinitePossibilities>();
  RegisterType<ItemJuiceOfCosmicRevelation>();
  // The last four return true from IsForPatron() and climb one tier each, from the default 0 of
  // ItemHumbleTreat to 3 for ItemFeastOfEpicProportions.
  RegisterType<ItemHumbleTreat>();
  RegisterType<ItemVillageRoast>();
  RegisterType<ItemTastyBanquet>();
  RegisterType<ItemFeastOfEpicProportions>();
}

}  // namespace tamsel::items
