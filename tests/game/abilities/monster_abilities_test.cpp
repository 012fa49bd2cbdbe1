// Monsters spawned with each ability of the game's data: what each does to life, speed, damage
// taken, rewards and drops; the regeneration that a death stops; the auras that weaken heroes near
// their monsters once however many there are; and the silence that stops a spell hero.

#include <cmath>
#include <string>
#include <vector>

#include "abilities/ability_run.h"
#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/abilities/item_abilities.h"
#include "game/abilities/silencing.h"
#include "game/controller/tamsel_game_controller.h"
#include "game/monsters/monster.h"
#include "game/patron/patron.h"
#include "game/waves/wave.h"
#include "game/waves/wave_controller.h"
#include "heroes/archer/archer.h"
#include "heroes/pyromancer/pyromancer.h"
#include "items/economy/item_controller.h"
#include "items/model/item.h"
#include "items/model/item_instance.h"
#include "platform/data/resources.h"
#include "platform/physics/agent.h"
#include "platform/scene/object.h"
#include "platform/scene/scene.h"

namespace tamsel::testing {
namespace {

// Gives a monster one ability template at a time through MakeMonsterWith, then measures the effect
// from outside: life lost to hits, stats and flags on its member, the Patron's gold and life, a
// hero's experience and the items in storage. Tests of fixed numbers read straight after the
// spawn, while those of healing, auras, silences and burning first step the scene frame by frame.
// The monsters of one test share its scene, Patron and controller. A case therefore measures
// differences from a reading taken just before, or kills its monster before the next one starts.
class MonsterAbilities : public AbilityRun {
 protected:
  /// A member that deals changes of `category` (none: of no category).
  MemberPtr Attacker(const char* category) {
    // The member is set up by hand so that GetHM can be asked for it at once, with no Step in
    // between.
    Object& object = scene().CreateObject(std::string("Attacker_") + category);
    object.AddComponent<HMBehaviour>().SetUpMember();
    MemberPtr member = Extensions::GetHM(&object);
    member->categories = std::make_shared<CategorySet>(CategorySet{Name(category)});
    return member;
  }
  // Reads a stat with neither categories nor a resource. Stats filed under those need the longer
  // Get that the aura test uses.
  static float Iv(const MemberPtr& member, const char* key) { return member->Ivs().Get(Name(key)); }
  static bool Meta(const MemberPtr& member, const char* key) {
    return DVMeta<bool>::GetOrDefault(member, Name(key), false);
  }
};

TEST_F(MonsterAbilities, EachAbilityChangesItsMonsterByItsNumbers) {
  // The defaults are the neutral values, so a row names only what its ability changes. The stats,
  // damage and rewards are checked for each row, so an effect that its row does not list fails
  // too. A row's patronLife is read only for the two abilities picked in the last loop.
  struct Case {
    const char* ability;
    float life = 1, speed = 1, physical = 1, spell = 1, gold = 1, xp = 1, dodge = 0,
          itemFrequency = 1, itemQuality = 1, patronLife = 1;
    const char* meta = nullptr;  // a flag the ability sets on its monster
  };
  // The last loop picks agile and horde by their places, 0 and 5, so a row inserted before horde
  // would change what that loop tests.
  const Case cases[] = {
      {.ability = "agile", .life = 0.8f, .dodge = 0.25f},
      {.ability = "armoured", .life = 0.85f, .physical = 0.6f},
      {.ability = "elusive", .life = 0.5f, .dodge = 0.6f},
      {.ability = "ethereal", .spell = 1.8f, .meta = "immune_physical"},
      {.ability = "golden", .gold = 2},
      {.ability = "horde",
       .life = 0.65f,
       .gold = 0.65f,
       .xp = 0.65f,
       .itemFrequency = 0.65f,
       .patronLife = 0.65f},
      {.ability = "mammoth", .life = 2, .speed = 0.5f},
      {.ability = "purging", .meta = "immune_debuff"},
      {.ability = "regenerator", .life = 0.85f},
      {.ability = "relic", .itemFrequency = 2},
      {.ability = "cache", .itemFrequency = 2, .itemQuality = 2},
      {.ability = "treasure", .itemFrequency = 3, .itemQuality = 3},
      {.ability = "resurrecting", .life = 0.6f},
      {.ability = "reviving", .life = 0.7f},
      {.ability = "spell_immune", .meta = "immune_spell"},
      {.ability = "spell_resistant", .spell = 0.6f},
      {.ability = "spellbinder", .spell = 0.3f},
      {.ability = "swift", .life = 0.7f, .speed = 1.5f},
      {.ability = "titan_armour", .life = 0.65f, .physical = 0.3f},
      {.ability = "wise", .xp = 2},
      {.ability = "aegis", .meta = "hasAegis"},
  };
  // One attacker for each damage category serves all the cases. The hits carry their attacker's
  // category, which is how physical and spell damage are told apart.
  const MemberPtr physical = Attacker("physical"), spell = Attacker("spell");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ability);
    Monster& monster = MakeMonsterWith({c.ability}, {.maxLife = 100, .gold = 10, .experience = 10});
    const MemberPtr member = monster.HM();
    EXPECT_NEAR(Life(member), 100 * c.life, 1e-3);
    // The factor applies to a walking speed of 2.5: mammoth walks at 1.25 and swift at 3.75.
    EXPECT_NEAR(monster.NavigationAgent()->speed, 2.5f * c.speed, 1e-4);
    EXPECT_NEAR(Iv(member, "dodgeChance+"), c.dodge, 1e-6);
    EXPECT_NEAR(Iv(member, "itemFrequency*"), c.itemFrequency, 1e-6);
    EXPECT_NEAR(Iv(member, "itemQuality%"), c.itemQuality, 1e-6);
    if (c.meta) {
      EXPECT_TRUE(Meta(member, c.meta));
    }

    // No Step runs between this reading and the two hits, so a regenerator cannot heal in between.
    // The hits are expected to land whatever the dodge chance or flag: elusive loses the full 10
    // to each, and so does spell_immune, even to the spell.
    const float before = Life(member);
    Hit(physical, monster, 10);
    EXPECT_NEAR(before - Life(member), 10 * c.physical, 1e-3);
    Hit(spell, monster, 10);
    // The life before both hits is still the base here, so the losses add up: armoured loses 6 and
    // then 10, 16 in all, and ethereal 10 and then 18, 28 in all.
    EXPECT_NEAR(before - Life(member), 10 * (c.physical + c.spell), 1e-3);

    // Rewards of a kill by a hero; a second life would hide them.
    OSetMeta::Do(member, Name("resurrectChance"), Any());
    // A new hero for each case starts without experience, so its total can be compared directly.
    // The Patron keeps its gold from case to case, so gold is compared as a difference.
    const MemberPtr hero = MakeHero();
    const float gold = PatronGold();
    // 1000 is far above the greatest life in the table, mammoth's 200.
    Hit(hero, monster, 1000);
    // The rewards below mean nothing unless the monster died, so the test ends here if it did not.
    ASSERT_TRUE(monster.dead);
    EXPECT_NEAR(PatronGold() - gold, 10 * c.gold, 1e-3);
    EXPECT_NEAR(DVResource::GetOrDefault(hero, Name("experience")), 10 * c.xp, 1e-3);
    hero->GameObject().Destroy();
  }
  // What a monster of each costs the Patron when it gets through.
  for (const Case& c : {cases[0], cases[5]}) {
    Monster& monster = MakeMonsterWith({c.ability}, {.patronLifeConsumed = 10});
    const float life = PatronLifeLeft();
    // The change is made by hand, without walking a monster to the end. The context runs from the
    // monster to the Patron, so the monster's own modifiers count: agile takes the full 10 and
    // horde 6.5.
    OChangeResource::Do(Context::Make(monster.HM(), Patron::HM()), Name("patronLife"), -10);
    EXPECT_NEAR(life - PatronLifeLeft(), 10 * c.patronLife, 1e-3) << c.ability;
  }
}

TEST_F(MonsterAbilities, ResurrectingRisesByItsChance) {
  Monster& monster = MakeMonsterWith({"resurrecting"});
  // The chance is a meta value on the monster, the same one that the test above empties to make a
  // kill final. Only the stored number is read here; nothing is killed.
  EXPECT_FLOAT_EQ(DVMeta<float>::GetOrDefault(monster.HM(), Name("resurrectChance"), false), 0.45f);
}

TEST_F(MonsterAbilities, RegenerationHealsWhileAliveAndStopsAtDeath) {
  struct Case {
    const char* ability;
    float perSecond;  // share of the greatest life
  };
  for (const Case c : {Case{"regenerator", 0.02f}, Case{"reviving", 0.1f}}) {
    SCOPED_TRACE(c.ability);
    Monster& monster = MakeMonsterWith({c.ability}, {.maxLife = 1000});
    const MemberPtr member = monster.HM();
    // Read at full health and after the ability has cut the life: 850 for regenerator and 700 for
    // reviving. The healing is a share of this reduced life, not of the 1000 asked for.
    const float max = Life(member);
    // Half the life leaves room to heal. Reviving gains about 140 in two seconds, from 350 to 490,
    // and stays below its 700, so the cap does not hide any healing.
    Hit(MakeHero(), monster, max / 2);
    const float hurt = Life(member);
    Step(120, 1.0f / 60);  // two seconds
    // Regenerator should gain 2 x 0.02 x 850 = 34. The tolerance, 1.1 % of the greatest life, is
    // about half a second of its healing, which leaves room for where the last tick falls.
    EXPECT_NEAR(Life(member) - hurt, 2 * c.perSecond * max, 0.011f * max);

    // A hit for the whole life kills, as the monster has healed only part of the lost half.
    Hit(MakeHero(), monster, max);
    ASSERT_TRUE(monster.dead);
    Step(120, 1.0f / 60);
    // Exactly zero after two more seconds: a single tick of healing on the dead monster would
    // show.
    EXPECT_FLOAT_EQ(Life(member), 0);
  }
}

TEST_F(MonsterAbilities, AurasWeakenHeroesWithinReachOnceAndEndWithTheirMonsters) {
  struct Case {
    const char* ability;
    const char* key;
    const char* category;
    const char* resource;
    float value;
  };
  // Draining's -200 % leaves a hero -100 % of its mana regeneration: its mana flows away.
  for (const Case c : {Case{"frigid", "cooldownRate*", "physical", "", 0.6f},
                       Case{"unlucky", "triggerFrequency*", nullptr, "", 0.5f},
                       Case{"draining", "i_change%", "regeneration", "mana", -1}}) {
    SCOPED_TRACE(c.ability);
    // The near hero stands 15 from the first monster and 13 from the second, and the far one about
    // 21 from both. The test thus holds for a reach between 15 and 21.
    const MemberPtr near = MakeHeroAt(Vec3(15, 0, 30));
    const MemberPtr far = MakeHeroAt(Vec3(0, 0, 30 + 21));
    // Asks for the stat just as the aura files it: frigid under a category, draining under a
    // category and a resource, unlucky under neither. An absent resource is an empty string here,
    // not null, because its first character is read.
    auto stat = [&](const MemberPtr& hero) {
      auto categories =
          c.category ? std::make_shared<CategorySet>(CategorySet{Name(c.category)}) : nullptr;
      return hero->Ivs().Get(Name(c.key), categories, *c.resource ? Name(c.resource) : Name());
    };
    Monster& first = MakeMonsterWith({c.ability}, {}, Vec3(0, 0, 30));
    Monster& second = MakeMonsterWith({c.ability}, {}, Vec3(2, 0, 30));
    // A few frames let the auras find the heroes; the same wait after a death lets them go.
    Step(3);
    // Applied twice, the auras would read 0.36 for frigid, 0.25 for unlucky and -3 for draining.
    EXPECT_NEAR(stat(near), c.value, 1e-6);  // once, though both reach it
    EXPECT_NEAR(stat(far), 1, 1e-6);

    // The second monster still stands in reach, so the hero must stay weakened. This fails if the
    // effect belongs only to the monster that applied it first.
    Hit(MakeHero(), first, 1000);
    Step(3);
    EXPECT_NEAR(stat(near), c.value, 1e-6);
    Hit(MakeHero(), second, 1000);
    Step(3);
    EXPECT_NEAR(stat(near), 1, 1e-6);
    // Both heroes go before the next ability, and the Step after them lets the scene take that in.
    near->GameObject().Destroy();
    far->GameObject().Destroy();
    Step();
  }
}

TEST_F(MonsterAbilities, SilencingStopsASpellHeroForItsDurationOnceEveryCooldown) {
  // The effects are in the controller's table before the pyromancer is made and starts to fire.
  controller->particles[Name("firePuff")] = TemplateRef{Name("effects/fire_burst")};
  controller->particles[Name("fireExplosion")] = TemplateRef{Name("heroes/pyromancer_explosion")};
  Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
  Object& tier = Instantiate(Resources::Template("heroes/pyromancer_1"), &base);
  // The silence is read on the member of the tier, which does the casting, not on that of the base
  // it stands on.
  const MemberPtr hero = tier.GetComponent<Pyromancer>()->HM();
  Step();

  // Two silencing monsters far from the hero, and a target beside it.
  MakeMonsterWith({"silencing"}, {}, Vec3(-60, 0, 0));
  MakeMonsterWith({"silencing"}, {}, Vec3(-60, 0, 5));
  // The great life keeps the target alive through all 21 seconds, so there is something to shoot
  // at and to measure.
  Monster& target = MakeMonsterWith({}, {.maxLife = 100000}, Vec3(20, 0, 6));
  const MemberPtr member = target.HM();

  auto silenced = [&] { return Meta(hero, "cannotActivate_spell"); };
  std::vector<float> silences;
  float lost = 0, lostSilenced = 0, life = Life(member);
  bool was = false;
  for (int frame = 0; frame < 60 * 21; ++frame) {
    Step(1, 1.0f / 60);
    const bool now = silenced();
    // Only the change from free to silenced is recorded, so a silence that lasts many frames
    // counts once, with the second in which it began.
    if (now && !was) silences.push_back(static_cast<float>(frame) / 60);
    was = now;
    // Positive when the target lost life in this frame.
    const float change = life - Life(member);
    life = Life(member);
    lost += change;
    // A fireball already in the air may still land just after the silence starts.
    if (now && silences.size() && frame / 60.0f - silences.back() > 1.5f) lostSilenced += change;
  }
  // One silence a cooldown, though two monsters can silence.
  ASSERT_GE(silences.size(), 2u);
  // Two monsters that each kept a cooldown of their own would silence more often than this allows.
  EXPECT_LE(silences.size(), 3u);
  // Measured from start to start, so the duration of the silence is part of the cooldown. The
  // tolerance is six frames.
  EXPECT_NEAR(silences[1] - silences[0], MonsterAbilitySilencing::Cooldown, 0.1f);
  // Without this, a hero that never fired would pass the next check as well.
  EXPECT_GT(lost, 0);
  EXPECT_FLOAT_EQ(lostSilenced, 0);
  // It can be seen on the hero while it lasts.
  EXPECT_TRUE(silenced());
}

// The silencing monsters' shared timers belong to one run: a run left mid-cooldown does not hold
// back the first silence of the next one.
TEST_F(MonsterAbilities, SilencingStartsEachRunWithAFreshCooldown) {
  // Seconds from a silencing monster's birth to the silence of a new spell hero; -1 if none came.
  auto firstSilence = [&] {
    // Filled on each call, as the second call meets the new controller that BuildRun made.
    controller->particles[Name("firePuff")] = TemplateRef{Name("effects/fire_burst")};
    controller->particles[Name("fireExplosion")] = TemplateRef{Name("heroes/pyromancer_explosion")};
    Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
    Object& tier = Instantiate(Resources::Template("heroes/pyromancer_1"), &base);
    const MemberPtr hero = tier.GetComponent<Pyromancer>()->HM();
    Step();
    MakeMonsterWith({"silencing"}, {}, Vec3(-60, 0, 0));
    // Watches for up to two cooldowns, long enough for a silence held back by an old cooldown to
    // show as late and not as missing.
    for (int frame = 0; frame < 60 * 2 * static_cast<int>(MonsterAbilitySilencing::Cooldown);
         ++frame) {
      // Read before the Step, so the number is how many frames have passed since the monster was
      // made.
      if (Meta(hero, "cannotActivate_spell")) return static_cast<float>(frame) / 60;
      Step(1, 1.0f / 60);
    }
    return -1.0f;
  };
  const float first = firstSilence();
  ASSERT_GE(first, 0);
  // Leave early in the cooldown, and come back well before it would have run out.
  Step(60 * 2, 1.0f / 60);
  // An empty builder makes the next scene bare, so loading it leaves the run with nothing in its
  // place.
  scene().SetBuilder([](Scene&, const std::string&) {});
  scene().Load("Elsewhere");
  Step(60, 1.0f / 60);

  BuildRun();
  controller->saveables = Ref<Object>(&scene().CreateObject("Saveables"));
  // One and a half frames of tolerance. What is left of an old cooldown would add far more, and
  // the -1 of a silence that never came fails too.
  EXPECT_NEAR(firstSilence(), first, 1.5f / 60);
}

TEST_F(MonsterAbilities, PurgingKeepsTheArchersBurnOff) {
  controller->particles[Name("firePuff")] = TemplateRef{Name("effects/fire_burst")};
  controller->particles[Name("fireWithLightTrail")] =
      TemplateRef{Name("effects/fire_with_light_trail")};
  Object& base = Instantiate(Resources::Template("units/hero_base"), patron);
  Object& tier = Instantiate(Resources::Template("heroes/archer_1"), &base);
  // The burn damage is stored as a negative change and is turned positive here, to compare with
  // life lost.
  const float tick = -tier.GetComponent<Archer>()->BurnTickDamage->Value();
  Step();
  struct Case {
    std::vector<std::string> abilities;
    bool burns;
  };
  // The purging monster comes first and the plain one is the control: it proves that this archer
  // does burn what it hits.
  for (const Case& c : {Case{{"purging"}, false}, Case{{}, true}}) {
    SCOPED_TRACE(c.burns ? "plain" : "purging");
    Monster& monster = MakeMonsterWith(c.abilities, {.maxLife = 100000}, Vec3(20, 0, 6));
    const MemberPtr member = monster.HM();
    int ticks = 0, hits = 0;
    float life = Life(member);
    for (int frame = 0; frame < 60 * 5; ++frame) {
      Step(1, 1.0f / 60);
      const float lost = life - Life(member);
      life = Life(member);
      if (lost > 0) ++hits;
      // A burn tick is known by its size. A frame in which an arrow and a tick land together
      // counts as a hit but not as a tick, which is why only the presence of ticks is checked.
      if (std::fabs(lost - tick) < 0.01f) ++ticks;
    }
    EXPECT_GT(hits, 2);  // the arrows land either way
    EXPECT_EQ(ticks > 0, c.burns);
    // Ten times the monster's life, so it is gone before the archer meets the next case.
    Hit(MakeHero(), monster, 1e6f);
    Step(3);
  }
}

TEST_F(MonsterAbilities, GuaranteedDropsPayOnceAWaveForEachAbility) {
  // The shop's list is filled between BeginBuild and EndBuild, so it is whole when the controller
  // first runs.
  scene().BeginBuild();
  auto& shop = scene().CreateObject("Items").AddComponent<ItemController>();
  // Takes each template whose name begins with items/ and that carries an Item; others under that
  // name are passed over.
  for (const auto& [name, doc] : Resources::Active().GetPack().Templates())
    if (name.rfind("items/", 0) == 0 && Resources::Template(name).GetComponent<Item>())
      shop.pendingItems.push_back(TemplateRef{Name(name)});
  scene().EndBuild();
  Step();
  ASSERT_TRUE(ItemController::Ready());
  const auto& hearth =
      Resources::Template("abilities/hearth").GetComponent<MonsterAbilityHearth>()->itemsByRarity;
  ASSERT_EQ(hearth.size(), 4u);

  Wave* first = WaveController::Waves()[0].get();
  Wave* second = WaveController::Waves()[1].get();
  const auto& storage = ItemController::ItemsInStorage();
  for (const char* ability : {"relic", "cache", "treasure", "hearth"}) {
    SCOPED_TRACE(ability);
    // Storage keeps the items of the abilities tested before, so only the growth is compared.
    const size_t before = storage.Count();
    // Two deaths in the first wave and one in the second: one item a wave.
    for (Wave* wave : {first, first, second}) {
      Monster& monster = MakeMonsterWith({ability}, {.wave = wave});
      monster.itemChance = 0;  // no drops by chance
      Hit(MakeHero(), monster, 1000);
      ASSERT_TRUE(monster.dead);
    }
    // Three deaths in two waves give two items. The same two waves serve all four abilities, so a
    // limit shared between abilities would leave the later ones with nothing. It must hold before
    // the two items are read below.
    ASSERT_EQ(storage.Count() - before, 2u);
    if (std::string(ability) != "hearth") continue;
    // By now storage also holds the items of the three earlier abilities, so the first two places
    // are the new ones only because new items go to the front.
    for (size_t i = 0; i < 2; ++i) {
      // Templates are compared by address: the item must come from the very template that hearth
      // lists.
      const Template* given = &storage[i]->ItemTemplate();
      bool listed = false;
      for (const TemplateRef& boost : hearth) listed |= &boost.Get() == given;
      EXPECT_TRUE(listed) << given->Name();
    }
  }
}

}  // namespace
}  // namespace tamsel::testing
