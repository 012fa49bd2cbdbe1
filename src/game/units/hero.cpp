/*
 * Sets up a hero on its base, offers its sell and upgrade buttons, and carries out both actions.
 * The hero's member sits on the base object, so the metas written there pass state from one tier
 * to the next: Upgrade raises a flag, and the new tier's CreationSetUp reads and clears it. The
 * button callbacks lead back to Sell and Upgrade, which share a one-time guard. Gold and
 * population change through the patron's member.
 */
#include "game/units/hero.h"

#include <functional>

#include "framework/events/named_trigger.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/patron/patron.h"
#include "game/required.h"
#include "game/units/hero_base.h"
#include "platform/data/template.h"
#include "platform/data/type.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "services/sound/sound_controller.h"

namespace tamsel {
namespace {

const Name kHeroButtonsUsed("heroButtonsUsed");
const Name kBeingReplaced("beingReplaced");
const Name kJustUpgraded("justUpgraded");

using ContextAction = std::function<void(const ContextPtr&)>;

bool MetaFlag(const MemberPtr& hm, Name key) { return DVMeta<bool>::GetOrDefault(hm, key, false); }

void ChangePatron(Name resource, float amount) {
  OChangeResource::Do(Context::Make(nullptr, Patron::HM()), resource, amount);
}

}  // namespace

void Hero::CreationSetUp() {
  HeroMonster::CreationSetUp();
  const HeroData& data = Data();
  Object& baseObject = hm->GameObject();
  _base = Ref<HeroBase>(baseObject.GetComponent<HeroBase>());
  // The set-up below uses the base without further checks, so a hero placed elsewhere stops here
  // with its path in the message.
  if (!_base) throw InvalidOperationError(GetObject().Path() + ": a hero stands on a hero base");
  _base->itemLimit = data.ItemLimit();
  hm->categories = data.Categories();
  if (auto* footprint = GetObject().Parent()->GetComponent<BoxCollider>())
    footprint->size = Vec3(Size, 0, Size);

  PrepareHeroButtons();
  OSetMeta::Do(hm, Self, Any(Ref<Hero>(this)));

  if (MetaFlag(hm, kBeingReplaced)) {
    const auto& items = _base->Items();
    // Items over the limit are taken from the end, so removing one does not shift those still to
    // be visited. With 4 items and a limit of 2, indexes 3 and 2 go and the first two stay.
    for (size_t i = items.Count(); i > static_cast<size_t>(data.ItemLimit()); --i)
      game_required::UnassignItem(items[i - 1]);
    std::weak_ptr<HierarchyMember> weak = hm;
    // The flag stays up until the next frame, so a hero destroyed on this member in the meantime
    // still finds it in Destroyed.
    Watches().Add(Scheduler::Get().NextFrame([weak] {
      if (MemberPtr member = weak.lock()) OSetMeta::Do(member, kBeingReplaced, Any());
    }));
  }
  if (MetaFlag(hm, kJustUpgraded)) {
    // Cleared at once so that a later hero on the same base does not repeat the click.
    OSetMeta::Do(hm, kJustUpgraded, Any());
    Ref<HeroBase> base = _base;
    // Upgrade clears the interface's selected hero after creating this tier. Waiting a frame puts
    // the click after that step.
    Watches().Add(Scheduler::Get().NextFrame([base] {
      if (base) base->OnPointerClick();
    }));
  }
  SoundController::Play("summon");
}

void Hero::PrepareHeroButtons() {
  const HeroData& data = Data();
  std::vector<std::pair<Name, HeroButtonSettings>> entries = data.HeroButtonsUsed();
  // The callbacks live in a meta on the member and can outlast this hero, so they hold a checked
  // reference instead of `this`.
  Ref<Hero> self(this);
  HeroButtonSettings sell;
  sell[Name("sellCallback")] = Any(ContextAction([self](const ContextPtr& context) {
    if (self) self->Sell(context);
  }));
  entries.emplace_back(Name("heroButtonSell"), std::move(sell));
  // At the last tier this is empty: no upgrade button is listed, and Upgrade returns early.
  _upgradeHero = data.NextTier();
  if (_upgradeHero) {
    HeroButtonSettings upgrade;
    upgrade[Name("element")] = Any(_upgradeHero->element);
    upgrade[Name("summonElementLevel")] = Any(_upgradeHero->SummonElementLevel());
    upgrade[Name("summonWaveNumber")] = Any(_upgradeHero->SummonWaveNumber());
    upgrade[Name("summonCost")] = Any(_upgradeHero->SummonCost());
    upgrade[Name("upgradeCallback")] = Any(ContextAction([self](const ContextPtr& context) {
      if (self) self->Upgrade(context);
    }));
    entries.emplace_back(Name("heroButtonUpgrade"), std::move(upgrade));
  }
  const MemberPtr& game = TamselGameController::HM();
  auto buttons = std::make_shared<HeroButtonList>();
  for (auto& [key, settings] : entries) {
    // The entry's key is also the game member's meta that holds the button object. With no game
    // member the entry is kept with an empty button.
    Ref<Object> button = game ? DVMeta<Ref<Object>>::GetOrDefault(game, key, false) : Ref<Object>();
    buttons->buttons.emplace_back(button, std::move(settings));
  }
  OSetMeta::Do(hm, kHeroButtonsUsed, Any(std::move(buttons)));
}

void Hero::Destroyed() {
  // Read before the base class tears down, while the member and its metas can still be used.
  bool replaced = hm && !hm->Destroyed() && MetaFlag(hm, kBeingReplaced);
  if (replaced) {
    SoundController::Play("coinsLarge");
    if (!HMBehaviour::ApplicationQuiting) {
      for (Name key : Data().MetaToClear()) OSetMeta::Do(hm, key, Any());
    }
  }
  HeroMonster::Destroyed();
}

// Sell and Upgrade both set `_acted`, so a second click before the object is gone cannot move gold
// twice.
bool Hero::MayAct() const { return !_acted && !GetObject().Destroying() && hm && !hm->Destroyed(); }

void Hero::Sell(const ContextPtr&) {
  if (!MayAct()) return;
  _acted = true;
  const HeroData& data = Data();
  ENamedTrigger::Do(Name("dismissUI"));
  // Over a copy: depositing takes each item off this hero.
  std::vector<HeroBase::ItemPtr> items = _base->Items().Items();
  for (const HeroBase::ItemPtr& item : items) game_required::DepositItem(item);
  // The base is the hero's parent, so destroying it takes the hero with it. Upgrade destroys just
  // the hero and keeps the base.
  _base->GetObject().Destroy();
  // The refund is a share of the cost of the whole tier chain: a chain of 200 at a ratio of 0.5
  // returns 100.
  ChangePatron(Patron::Gold, data.SummonCostChain() * TamselGameController::SellGoldRatio());
  ChangePatron(Patron::Population, -data.SummonPopulationCost());
  SoundController::Play("coinsLarge");
}

void Hero::Upgrade(const ContextPtr&) {
  if (!MayAct() || !_upgradeHero) return;
  _acted = true;
  const HeroData& next = *_upgradeHero;
  // Must be set before the new tier is created, because its set-up looks for the flag.
  OSetMeta::Do(hm, kJustUpgraded, Any(true));
  // Taken before the hero is destroyed, as the next tier is created under the same parent.
  Object& base = *GetObject().Parent();
  GetObject().Destroy();
  ChangePatron(Patron::Gold, -next.SummonCost());
  InstantiateTier(next, base);
  if (MemberPtr ui = game_required::InterfaceMember())
    OSetMeta::Do(ui, game_required::SelectedHero, Any(MemberPtr()));
}

void Hero::InstantiateTier(const HeroData& tier, Object& base) { Instantiate(tier.Hero(), &base); }

void Hero::Describe(tamsel::Type<Hero>& type) { type.Base<HeroMonster>(); }

}  // namespace tamsel
