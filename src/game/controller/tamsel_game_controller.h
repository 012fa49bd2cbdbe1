#pragma once

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/hierarchy/hierarchy_member.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/hierarchy/shared_pool.h"
#include "game/controller/game_controller.h"
#include "game/controller/particle_table.h"
#include "game/patron/element.h"
#include "game/units/hero_data.h"
#include "platform/core/disposable.h"
#include "platform/data/ordered.h"
#include "platform/data/template.h"
#include "platform/scene/ref.h"
#include "platform/ui/asset_values.h"
#include "platform/ui/sprite.h"

namespace tamsel {

/// The one controller at the root of the game scene. It starts the run, makes the game member and
/// the scene's shared objects reachable (the registry), holds the tuning, detects game over from
/// the Patron's life and applies the game speed from the game member's "p_speed". It has no loop.
///
/// Registry entries whose type belongs to a layer above the game rules are held as their objects;
/// those layers take their component from the object.
class TamselGameController final : public GameController {
 public:
  static constexpr const char* MenuSceneName = "Menu";
  static constexpr const char* GameSceneName = "Map1";

  // Scene registry, set by the scene.
  Ref<Object> monsterHUDInner, canvasInner, confirmCancelButtons, saveables;
  Ref<HMBehaviour> menu, menuHeroElementList, menuHeroList, menuHeroDetails, monsterGod,
      inventoryHM;
  Ref<Object> waveInformationContainer, nextFewWaves, itemPopup, monsterAbilityDetailsPopup,
      monsterAbilityDetailsPopupPositioner;
  TemplateRef menuHeroListButtonPrefab, heroStatListTextPrefab, monsterHealthBarPrefab,
      availableHeroButtonPrefab, heroPlacementCirclePrefab, heroBasePrefab, monsterBasePrefab,
      heroSelectedCirclePrefab, floatingTextPrefab, itemDisplayPrefab, itemDraggerPrefab,
      itemDragSellDisplay, buffDebuffGenericPrefab;
  ParticleTable particles;
  std::vector<Sprite> heroFramesByRarity, itemFramesByRarity;
  Vec4 normalItemFrameColour{1, 1, 1, 1}, juiceFrameColour{1, 1, 1, 1};
  /// An item's frame colour by its rarity; a rarity past the list takes the normal colour.
  std::vector<Vec4> itemFrameColoursByRarity;
  /// The background of a monster ability by its kind: none, helpful, harmful.
  std::vector<Vec4> monsterAbilityBackgroundColours;
  OrderedMap<Name, Sprite> sprites;
  std::vector<HeroDataRef> allHeroes;

  // Tuning set by the scene, with the defaults the game starts from.
  int heroBaseLevelCap = 24;
  float heroLookSpeed = 0.1f;
  float sellGoldRatio = 0;
  float upgradeGoldRatio = 0;
  int maxPopulation = 0;
  int startingAvailableHeroes = 0;
  int maxAvailableHeroes = 0;
  float startingGold = 0;
  float startingPatronLife = 0;
  /// Element asset name to its starting level.
  OrderedMap<Name, int> startingElements;
  float performanceScanStartAfter = 1;
  float performanceScanDuration = 3;
  float performanceScanShadowsOnThreshold = 52.5f;

  /// Runs the creation set-up of the scene's controller now when none is stored yet, so that the
  /// game member and the registry exist whatever order components are created in.
  static void EnsureAwake();
  /// The controller of the loaded game scene, or null.
  static TamselGameController* Instance();
  /// The one stored instance; an error when the game scene is not loaded.
  static TamselGameController& Get();
  /// The game member: "waveNumber" and "p_speed" live on it.
  static const MemberPtr& HM() { return _hm; }
  static inline const LabelPath HeroLabel{Name("hero")};
  /// The meta values on the game member: the count of waves begun, and the game speed's step.
  static inline const Name WaveNumber{"waveNumber"}, Speed{"p_speed"};
  static inline bool IsGameOver = false;
  static float TimeScale() { return _timeScale; }
  /// Stores the chosen speed and applies it unless the game stands paused.
  static void SetTimeScale(float scale);
  static int HeroMonsterSelectionLayer();
  static LayerMask HeroMonsterSelectionMask();

  // Registry reads through the stored instance.
  static Transform& MonsterHUDInner();
  static Transform& CanvasInner();
  static Transform& Saveables();
  static Object* ConfirmCancelButtonsObject();
  static MemberPtr Menu();
  static MemberPtr MenuHeroElementList();
  static MemberPtr MenuHeroList();
  static MemberPtr MenuHeroDetails();
  static MemberPtr MonsterGod();
  static MemberPtr InventoryHM();
  static const Template& Particle(Name name);
  static const Sprite& NamedSprite(Name name);

  // Tuning that needs no instance. Arrays are new on every read.
  static std::array<std::vector<float>, 2> NormalHeroSummonCost();
  static std::array<std::vector<int>, 2> NormalHeroSummonWaveNumber();
  static std::array<std::vector<int>, 2> NormalHeroSummonElementLevel();
  static std::array<std::vector<int>, 2> NormalHeroItemLimit();
  static std::array<float, 2> NormalHeroSummonPopulationCost();
  static std::array<float, 5> BaseHeroRarityChances();
  static std::array<float, 5> BaseItemRarityChances();
  static constexpr float BaseItemChance = 0.0225f;
  static constexpr int BaseNumItemRolls = 4;
  static std::array<float, 5> ItemSellAmount();
  static std::array<float, 4> ItemGambleCostInitial();
  static std::array<float, 4> ItemGambleCostMultiplier();
  static constexpr float ItemsUnGambledOnSell = 0.4f;
  static constexpr float JuiceChance = 0.45f;
  static constexpr float SwagJuiceApplicationRadius = 3;
  static constexpr float EngageCooldownSeconds = 8;
  static constexpr float EngageDurationSeconds = 10;
  static constexpr float EngageInitialCooldownSeconds = 0.5f;
  static constexpr float EngageExtraDistance = 7.5f;
  static constexpr float MainInitialCooldownSeconds = 1.5f;
  static std::array<float, 3> UIScales();
  static std::array<float, 3> TimeScales();
  /// Level k's experience (start, end), built at first read from the cap at that moment and kept
  /// for the process.
  static const OrderedMap<int, std::pair<float, float>>& LevelExperienceRanges();

  // Tuning set by the scene, read through the stored instance.
  static int HeroBaseLevelCap() { return Get().heroBaseLevelCap; }
  static float HeroLookSpeed() { return Get().heroLookSpeed; }
  static float SellGoldRatio() { return Get().sellGoldRatio; }
  static float UpgradeGoldRatio() { return Get().upgradeGoldRatio; }
  static int MaxPopulation() { return Get().maxPopulation; }
  static int StartingAvailableHeroes() { return Get().startingAvailableHeroes; }
  static int MaxAvailableHeroes() { return Get().maxAvailableHeroes; }
  static float StartingGold() { return Get().startingGold; }
  static float StartingPatronLife() { return Get().startingPatronLife; }

  /// The frame tint of an item's icon: juices have their own.
  static Vec4 ItemFrameColour(bool isJuice, int rarity);

  void CreationSetUp() override;
  void FirstFrameSetUp() override;
  void Destroyed() override;

  static void Describe(Type<TamselGameController>& type);

 private:
  void GameOver();

  static inline TamselGameController* _instance = nullptr;
  static inline MemberPtr _hm;
  static inline float _timeScale = 1;
  bool _created = false;
  bool _started = false;
  DisposableBag _watches;
};

}  // namespace tamsel
