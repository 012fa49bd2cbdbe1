/*
 * Registers the interface library's components and enums with the type system, in one flat pass
 * with no branches and no state of its own. Components are passed as template arguments alone,
 * while enums also carry a name and a table of value names as strings. The classes themselves say
 * which fields and methods data can reach, in their static Describe functions, so this list
 * settles which types are known and not what they expose.
 */
#include "interface/register_types.h"

#include "interface/abilities/monster_ability_details.h"
#include "interface/camera/main_camera.h"
#include "interface/confirm/confirm_cancel_buttons.h"
#include "interface/effects/lighting.h"
#include "interface/effects/particle_manager.h"
#include "interface/floating_text/floating_text.h"
#include "interface/floating_text/floating_text_controller.h"
#include "interface/health_bar/monster_health_bar.h"
#include "interface/hero_info/hero_info_popup.h"
#include "interface/hero_info/hero_stat_list.h"
#include "interface/hud/hero_hud.h"
#include "interface/hud/hero_sell_value.h"
#include "interface/hud/hero_summary.h"
#include "interface/hud/hero_upgrade_button.h"
#include "interface/input/ui_controller.h"
#include "interface/items/hero_buttons_items.h"
#include "interface/items/inventory.h"
#include "interface/items/item_buy_button.h"
#include "interface/items/item_display.h"
#include "interface/items/item_drag_sell_display.h"
#include "interface/items/item_dragger.h"
#include "interface/items/item_info_popup.h"
#include "interface/items/item_switcher.h"
#include "interface/layout/popup_widgets.h"
#include "interface/layout/quadrant_positioner.h"
#include "interface/layout/speed_button.h"
#include "interface/layout/start_next_wave_button.h"
#include "interface/layout/value_label.h"
#include "interface/menus/load_scene_button.h"
#include "interface/menus/menu.h"
#include "interface/menus/menu_catalogue.h"
#include "interface/menus/menu_hero_details_controller.h"
#include "interface/menus/menu_hero_list.h"
#include "interface/menus/menu_hero_tier_button.h"
#include "interface/menus/menu_scene_controller.h"
#include "interface/placement/available_hero_button.h"
#include "interface/placement/hero_placement_circle.h"
#include "interface/placement/hero_placement_circle_inner.h"
#include "interface/settings/pref_sync.h"
#include "interface/settings/settings.h"
#include "interface/settings/toggles.h"
#include "interface/targeting/target_picker_button.h"
#include "interface/targeting/target_selection_panel.h"
#include "interface/waves/wave_displays.h"
#include "platform/data/type.h"

namespace tamsel::interface {

// Including a header registers nothing by itself: a new component needs its own line here as well.
// Standalone variants, such as those of the camera, the lighting and the FPS display, are types in
// their own right and have separate lines.
void RegisterTypes() {
  RegisterType<UIController>();
  RegisterType<ConfirmCancelButtons>();
  RegisterType<Inventory>();
  RegisterType<HeroButtonsItems>();
  RegisterType<ItemDisplay>();
  RegisterType<ItemDragger>();
  RegisterType<ItemDragSellDisplay>();
  RegisterType<ItemSwitcher>();
  RegisterType<ItemInfoPopup>();
  RegisterType<ItemBuyButton>();
  RegisterType<TargetSelectionPanel>();
  RegisterType<TargetPickerButton>();
  RegisterType<MainCamera>();
  RegisterType<MainCameraStandalone>();
  // The strings are written out apart from the enumerators, so renaming an enumerator in C++
  // leaves the name used by data unchanged, and a new enumerator stays without a name until it
  // gets an entry here. The dotted prefix keeps this Type apart from enums nested in other
  // classes.
  RegisterEnum<Pivot::Type>("Pivot.Type", {{"Pivot", Pivot::Type::Pivot},
                                           {"Anchor", Pivot::Type::Anchor},
                                           {"Offset", Pivot::Type::Offset},
                                           {"Rotation", Pivot::Type::Rotation}});
  RegisterEnum<Pivot::Axis>("Pivot.Axis",
                            {{"X", Pivot::Axis::X}, {"Y", Pivot::Axis::Y}, {"Z", Pivot::Axis::Z}});

  // Both enums belong to ValueLabel, whose own registration comes further down; their names carry
  // its prefix just as Pivot's do.
  RegisterEnum<ValueLabel::Source>("ValueLabel.Source", {{"Patron", ValueLabel::Source::Patron},
                                                         {"Game", ValueLabel::Source::Game}});
  RegisterEnum<ValueLabel::Kind>("ValueLabel.Kind", {{"Resource", ValueLabel::Kind::Resource},
                                                     {"Meta", ValueLabel::Kind::Meta}});

  RegisterType<Settings>();
  // Its key lists and integer ranges are described fields, so which preferences are mirrored is
  // settled by data and not in code.
  RegisterType<PrefSync>();
  RegisterType<SettingToggle>();
  RegisterType<ConfirmationToggle>();
  RegisterType<FPSToggle>();
  RegisterType<ShadowsToggle>();
  RegisterType<ScaleToggle>();
  RegisterType<FPS>();
  RegisterType<FPSStandalone>();
  RegisterType<Lighting>();
  RegisterType<LightingStandalone>();
  RegisterType<FaceUpwards>();
  RegisterType<ParticleManagerData>();
  RegisterType<ParticleManager>();
  RegisterType<FloatingTextController>();
  RegisterType<FloatingText>();
  RegisterType<MonsterHealthBar>();
  RegisterType<QuadrantPositioner>();
  RegisterType<TogglePopupButton>();
  RegisterType<Pivot>();
  RegisterType<InnerScaler>();
  RegisterType<LayoutMatchHeight>();
  RegisterType<FitToParent>();
  RegisterType<UprightPlacement>();
  RegisterType<KeepOnScreen>();
  RegisterType<SpeedButton>();
  RegisterType<StartNextWaveButton>();
  RegisterType<ValueLabel>();
  RegisterType<PopulationFeed>();
  // Describes a single method, PlayGame, and no fields.
  RegisterType<MenuSceneController>();
  RegisterType<LoadSceneButton>();
  RegisterType<AvailableHeroButton>();
  // The circle comes from a prefab and looks for its inner detector among its children without
  // ever making one, so the detector has to be part of that prefab. If it is absent, Move skips
  // the obstacle check and spots are not reported as blocked.
  RegisterType<HeroPlacementCircle>();
  RegisterType<HeroPlacementCircleInner>();
  RegisterType<HeroHUD>();
  RegisterType<HeroUpgradeButton>();
  RegisterType<HeroSummary>();
  RegisterType<HeroSellValue>();
  RegisterType<HeroInfoPopup>();
  RegisterType<HeroStatList>();
  RegisterType<MenuHeroDetailsController>();
  // Data can set its tier index and call NavigateToHero, but heroData is not a described field and
  // has to be filled in by code.
  RegisterType<MenuHeroTierButton>();
  RegisterType<Menu>();
  RegisterType<MenuHeroesElementButton>();
  RegisterType<MenuHeroList>();
  RegisterType<MenuHeroListButton>();
  RegisterType<MenuItemDisplay>();
  RegisterType<MenuItemList>();
  RegisterType<MenuMonsterAbilityList>();
  RegisterType<MenuMonsterAbilityDisplay>();
  RegisterType<MonsterAbilityDetails>();
  RegisterType<WaveDetails>();
  RegisterType<WaveAbilityIcon>();
  RegisterType<WaveTimer>();
}

}  // namespace tamsel::interface
