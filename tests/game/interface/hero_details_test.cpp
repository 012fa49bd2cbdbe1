// The hero details page: opened from the game with a placed hero or from an offer without one, its
// chain of tier buttons, and the stat list of a placed hero.

#include <string>
#include <utility>
#include <vector>

#include "framework/events/named_trigger.h"
#include "framework/values/meta_reader.h"
#include "game/combat/calc.h"
#include "game_scene_run.h"
#include "interface/hero_info/hero_stat_list.h"
#include "interface/menus/menu_hero_list.h"
#include "interface/menus/menu_hero_tier_button.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/data/asset.h"
#include "platform/reactive/reactive_value.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "services/localisation/text_lookup.h"

namespace tamsel::testing {
namespace {

using Rows = std::vector<std::pair<std::string, std::string>>;

// Opens the details page in the real game scene and checks it from two sides: the values kept on
// the controller's menu members, and the objects under the page's window. The tests let a frame
// pass after opening before they read either side.
class HeroDetailsPageTest : public GameSceneRun {
 protected:
  static const HeroData& Tier(const char* name) { return HeroDataRef{Name(name)}.Get(); }
  // A member without the value counts as closed, so a menu that was never opened reads the same as
  // one that was shut.
  static bool MenuActive(const MemberPtr& hm) {
    return DVMeta<bool>::GetOrDefault(hm, MenuKeys::Active, false);
  }
  // Buttons count from 0 while tier names count from 1, so archer_3 belongs to button 2.
  Object& TierButton(int i) {
    return *scene().Find(std::string(Window) + "/Tiers")->Child(static_cast<size_t>(i));
  }
  HeroStatList& StatList() {
    return *scene().Find(std::string(Window) + "/Stats")->GetComponent<HeroStatList>();
  }
  /// The generated lines of the stat list, label and value.
  Rows StatRows() {
    Rows rows;
    Object& keys = *StatList()._keys;
    Object& values = *StatList()._values;
    // The first rows are permanent and are left out. A label and its value share one index in the
    // two columns, so both columns must hold the same number of rows in the same order.
    for (size_t i = HeroStatList::PersistentStatRows; i < keys.Children().size(); ++i) {
      // Prepare can run again with no frame in between, so lines marked for destruction may still
      // be in the columns.
      if (keys.Child(i)->Destroying()) continue;
      auto text = [i](Object& column) {
        return column.Child(i)->GetComponentInChildren<tamsel::Text>(true)->text;
      };
      rows.emplace_back(text(keys), text(values));
    }
    return rows;
  }
};

TEST_F(HeroDetailsPageTest, OpeningFromTheGameClosesTheInterfaceFirstThenOpensTheMenuAtThePage) {
  Hero& hero = SummonFirstOffer();
  // Starts as true, so the check below also fails if the trigger never fires; only a handler that
  // runs while the page is still closed can make it false.
  bool pageOpenWhenDismissed = true;
  Disposable dismissed = ENamedTrigger::Subscribe(Name("dismissUI"), [&](const MemberPtr&) {
    pageOpenWhenDismissed = MenuActive(TamselGameController::MenuHeroDetails());
  });
  MenuHeroDetailsController::OpenHeroFullDetails(hero.Data(), &hero);
  Step();
  EXPECT_FALSE(pageOpenWhenDismissed);
  EXPECT_TRUE(MenuActive(TamselGameController::Menu()));
  EXPECT_TRUE(MenuActive(TamselGameController::MenuHeroElementList()));
  EXPECT_TRUE(MenuActive(TamselGameController::MenuHeroList()));
  EXPECT_EQ(DVMeta<const Element*>::GetOrDefault(TamselGameController::MenuHeroList(),
                                                 MenuKeys::Element, false),
            &hero.Data().GetElement());
  // Tiers are compared by address here and below: the page must point at the very data object of
  // the hero, not at an equal one.
  EXPECT_EQ(ShownTier(), &hero.Data());
  EXPECT_EQ(DVMeta<Ref<Hero>>::GetOrDefault(TamselGameController::MenuHeroDetails(), MenuKeys::Hero,
                                            false)
                .Get(),
            &hero);
  ASSERT_TRUE(PageShown());
  EXPECT_TRUE(StatList().GetObject().ActiveInHierarchy());
  EXPECT_EQ(TextAt(std::string(Window) + "/Summon/Gold/Value"),
            NumberText(hero.Data().SummonCost()));
  EXPECT_EQ(TextAt(std::string(Window) + "/Summon/Element/Value"),
            LC::Do("element_" + hero.Data().GetElement().key) + " " +
                std::to_string(hero.Data().SummonElementLevel()));

  // The same tier from the catalogue has no placed hero, so no stat list.
  MenuHeroDetailsController::OpenHeroFullDetails(hero.Data(), nullptr);
  Step();
  EXPECT_TRUE(PageShown());
  // The list itself is switched off while the page around it stays shown, hence ActiveSelf and not
  // ActiveInHierarchy.
  EXPECT_FALSE(StatList().GetObject().ActiveSelf());

  // Closing the page leaves the menu open at the hero list, with the run paused; closing the menu
  // lets the run go on.
  EXPECT_EQ(Time::Scale(), 0);
  pointer.Click(std::string(Window) + "/Close");
  Step();
  EXPECT_FALSE(PageShown());
  EXPECT_TRUE(MenuActive(TamselGameController::Menu()));
  EXPECT_TRUE(MenuActive(TamselGameController::MenuHeroList()));
  pointer.Click("Interface/HeroInfo/Menu/Shade/Window/Close");
  EXPECT_FALSE(MenuActive(TamselGameController::Menu()));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HeroDetailsPageTest, TheShownTierIsWhiteAndShutTheOthersGreyAndOpenAndTheChainEnds) {
  // The index of the shown tier counts from 0, and chain is the number of tiers the type has. For
  // archer_3 that is 2 and 5: button 2 is shut and the other four are open.
  struct Case {
    const char* tier;
    int shown, chain;
  };
  for (const Case& c :
       {Case{"archer_3", 2, 5}, Case{"pyromancer_1", 0, 4}, Case{"fire_elemental_4", 3, 4}}) {
    MenuHeroDetailsController::OpenHeroFullDetails(Tier(c.tier), nullptr);
    Step();
    // Walks the chain from the first tier in step with i, so that button i is checked against tier
    // i whichever tier was opened.
    const HeroData* expected = &Tier(c.tier).FirstTier();
    for (int i = 0; i < 5; ++i) {
      Object& object = TierButton(i);
      // There are five buttons for chains of four or five tiers. With a chain of 4, button 4 must
      // be off, and the rest of its checks are skipped because there is no fifth tier to compare
      // with.
      EXPECT_EQ(object.ActiveSelf(), i < c.chain) << c.tier << " " << i;
      if (i >= c.chain) continue;
      auto* button = object.GetComponent<MenuHeroTierButton>();
      EXPECT_EQ(button->tier, i);
      EXPECT_EQ(button->heroData, expected) << c.tier << " " << i;
      EXPECT_EQ(object.GetComponent<Button>()->interactable, i != c.shown) << c.tier << " " << i;
      EXPECT_EQ(object.GetComponent<Image>()->color,
                i == c.shown ? MenuHeroDetailsController::ActiveTierColour
                             : MenuHeroDetailsController::InactiveTierColour)
          << c.tier << " " << i;
      expected = expected->NextTier();
    }
  }
}

TEST_F(HeroDetailsPageTest, ATierButtonShowsItsTierAndRemembersItForTheCatalogue) {
  Hero& hero = SummonFirstOffer();
  MenuHeroDetailsController::OpenHeroFullDetails(hero.Data(), &hero);
  Step();
  pointer.Click(Pointer::CentreOf(TierButton(3)));
  Step();
  // Three steps on from the first tier is the tier with index 3, which matches the button just
  // clicked.
  const HeroData& fourth = *hero.Data().FirstTier().NextTier()->NextTier()->NextTier();
  EXPECT_EQ(ShownTier(), &fourth);
  // The placed hero is of another tier than the one now shown, so its link must be gone and not
  // merely pointing at nothing; the stat list goes with it.
  EXPECT_FALSE(DetailsMeta(MenuKeys::Hero).HasValue());
  // The choice is kept on the element list's member as the index, not as the tier's data.
  EXPECT_EQ(DVMeta<int>::GetOrDefault(TamselGameController::MenuHeroElementList(),
                                      MenuKeys::SelectedTier, false),
            3);
  EXPECT_EQ(TextAt(std::string(Window) + "/Heading"), LC::Do(fourth.NameKey()));
  EXPECT_FALSE(TierButton(3).GetComponent<Button>()->interactable);
  EXPECT_TRUE(TierButton(0).GetComponent<Button>()->interactable);
  EXPECT_FALSE(StatList().GetObject().ActiveSelf());
}

// The hero list shows the catalogue's tiers without a placed hero; a list button of another type
// pressed while a placed hero's page is open, or after it was closed, shows that type alone.
TEST_F(HeroDetailsPageTest, AnotherTypeFromTheListReplacesAPlacedHerosPage) {
  Hero& hero = SummonFirstOffer();
  // Both passes start from the page of the same placed hero; they differ in whether that page is
  // closed before the other type is chosen.
  for (bool closedFirst : {false, true}) {
    MenuHeroDetailsController::OpenHeroFullDetails(hero.Data(), &hero);
    Step();
    ASSERT_TRUE(PageShown());
    if (closedFirst) {
      pointer.Click(std::string(Window) + "/Close");
      Step();
      ASSERT_FALSE(PageShown());
    }
    MenuHeroListButton* other = nullptr;
    for (Object* child :
         scene().Find("Interface/HeroInfo/Menu/Shade/Window/Pages/Heroes/HeroList")->Children()) {
      auto* button = child->GetComponentInChildren<MenuHeroListButton>(true);
      // Looks for a type of the same element with a different name. The loop does not stop at the
      // first match, so the last one in the list is used.
      if (button && button->heroData &&
          &button->heroData->GetElement() == &hero.Data().GetElement() &&
          button->heroData->NameKey() != hero.Data().FirstTier().NameKey())
        other = button;
    }
    ASSERT_TRUE(other) << "the list shows no other type";
    // Called directly and not clicked, so the pass with the page still open does not depend on the
    // pointer reaching the list.
    other->ActivateHeroDetails();
    Step();
    EXPECT_TRUE(PageShown()) << closedFirst;
    EXPECT_EQ(ShownTier()->NameKey(), other->heroData->NameKey()) << closedFirst;
    EXPECT_FALSE(DetailsMeta(MenuKeys::Hero).HasValue()) << closedFirst;
    EXPECT_FALSE(StatList().GetObject().ActiveSelf()) << closedFirst;
  }
}

class HeroStatListTest : public HeroDetailsPageTest {
 protected:
  HeroStatListTest() : hero(SummonFirstOffer()), hm(hero.HM()) {
    // The stats every hero starts from go, and its model's own size is offset, so that the hero
    // has no changes of its own.
    hero.GetObject().FindChild("BaseStats")->SetActive(false);
    hm->Ivs().Set(Name("size%"), sizeOffset);
    Step();
  }

  /// The list's lines for the hero with one more modifier on it.
  Rows RowsWith(const char* key, float amount, const char* category, const char* resource) {
    auto modifier = std::make_shared<ReactiveValue<float>>(amount);
    // Null stands for no category or no resource and becomes a default Name, because a Name must
    // not be built from a null pointer here.
    Name cat = category ? Name(category) : Name(), res = resource ? Name(resource) : Name();
    // Clear gets the same modifier, key, category and resource as Set, so each case takes away
    // exactly what it added and the cases do not pile up. The rows are read in between, while the
    // modifier still counts.
    hm->Ivs().Set(Name(key), modifier, cat, res);
    StatList().Prepare(hero.Data(), &hero);
    Rows rows = StatRows();
    hm->Ivs().Clear(Name(key), modifier, cat, res);
    return rows;
  }

  // Members are initialised in the order they are declared. hm and sizeOffset both read hero, so
  // hero has to stay first, and sizeOffset is ready by the time the constructor's body sets it.
  Hero& hero;
  MemberPtr hm;
  std::shared_ptr<ReactiveValue<float>> sizeOffset =
      std::make_shared<ReactiveValue<float>>(-hero.size);
};

TEST_F(HeroStatListTest, AHeroWithoutChangesShowsOnlyItsLevel) {
  StatList().Prepare(hero.Data(), &hero);
  EXPECT_TRUE(StatList().GetObject().ActiveSelf());
  // StatRows leaves out the permanent rows, so an unchanged hero gives an empty list; the level
  // text is checked separately.
  EXPECT_EQ(StatRows(), Rows{});
  EXPECT_EQ(StatList()._level->text, CF::Do("value_of_value", 0, Calc::LevelCap(hm)));
}

TEST_F(HeroStatListTest, AStatShowsWhereItDiffersAndSplitsByTheCategoriesThatDiffer) {
  const std::string indent = "    ";
  struct Case {
    const char* key;
    float amount;
    const char* category;
    const char* resource;
    Rows rows;
  };
  // Expected values are the neutral value plus the amount: 1 + 0.1 = 1.1 for distance%, 1 + 0.25 =
  // 1.25 for o_change%, and 0 + 0.2 = 0.2 for criticalChance+.
  const Case cases[] = {
      // Only physical attacks: the general value stays 0, so both lines show.
      {"criticalChance+",
       0.2f,
       "physical",
       nullptr,
       {{LC::Do("iv_criticalChance+"), CF::Do("value%", 0.0f)},
        {indent + LC::Do("cat()_physical"), CF::Do("value%", 0.2f)}}},
      // Every category sees a general bonus, so none of them differs.
      {"distance%", 0.1f, nullptr, nullptr, {{LC::Do("iv_distance%"), CF::Do("value%", 1.1f)}}},
      // A physical-only row shows its physical value and never splits; the spell row stays away.
      {"repeatCap+",
       2,
       "physical",
       nullptr,
       {{LC::Do("iv_repeatCap+_physical"), CF::Do("value_floor", 2.0f)}}},
      {"repeatCap+", 2, "debuff", nullptr, {}},
      // A resource's own entry.
      {"o_change%",
       0.25f,
       nullptr,
       "life",
       {{LC::Do("iv_life_o_change%"), CF::Do("value%", 1.25f)}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RowsWith(c.key, c.amount, c.category, c.resource), c.rows)
        << c.key << " " << (c.category ? c.category : "general");
  }
}

TEST(HeroStatListIv, TheNeutralValueFollowsTheAggregateAndAnUnknownOneIsAnError) {
  // The last character of the key decides: a sum ending in + is neutral at 0, while %, * and ~ are
  // neutral at 1.
  for (const auto& [key, neutral] : {std::pair{"accuracy+", 0.0f}, std::pair{"distance%", 1.0f},
                                     std::pair{"cooldownRate*", 1.0f}, std::pair{"x~", 1.0f}}) {
    HeroStatList::Iv iv;
    iv.key = Name(key);
    EXPECT_EQ(iv.Default(), neutral) << key;
  }
  HeroStatList::Iv bad;
  bad.key = Name("distance");
  try {
    // This key ends in a letter, so Default throws and the line after it is not reached. The
    // message is checked too, which is why the error is caught by hand.
    bad.Default();
    ADD_FAILURE() << "no error";
  } catch (const ArgumentError& error) {
    EXPECT_STREQ(error.what(),
                 "Invalid IV aggregate specified. Last character should be one of: +%*~.");
  }
  // Each row of the real table must end in one of the four characters, or asking for its neutral
  // value would throw.
  for (const HeroStatList::Iv& row : HeroStatList::Ivs()) EXPECT_NO_THROW(row.Default());
  // The tolerance is not a fixed amount. Next to 1 a gap of 0.0000005 counts as equal and 0.00001
  // does not, but next to 0 even 1e-30 is a difference.
  EXPECT_TRUE(HeroStatList::Approximately(1, 1.0000005f));
  EXPECT_FALSE(HeroStatList::Approximately(1, 1.00001f));
  EXPECT_FALSE(HeroStatList::Approximately(0, 1e-30f));
}

}  // namespace
}  // namespace tamsel::testing
