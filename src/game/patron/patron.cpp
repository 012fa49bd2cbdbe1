/*
 * Sets up the player's economy on the Patron's member and shows the population count. Created
 * copies the game controller's starting values into resources and metas and then announces that
 * they are ready. PopulationCounter reads its two numbers once at the first frame and afterwards
 * takes them from the contexts of change events.
 */
#include "game/patron/patron.h"

#include "framework/extensions.h"
#include "framework/hierarchy/context.h"
#include "framework/outcomes/change_resource.h"
#include "framework/outcomes/o_set_meta.h"
#include "framework/scene_statics.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/controller/tamsel_game_controller.h"
#include "platform/core/number_text.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace tamsel {
namespace {

const Name kMaxPopulation("maxCalculated_population");

}  // namespace

void Patron::Created() {
  // The starting values below are read from the game controller, so it has to be awake first.
  TamselGameController::EnsureAwake();
  ResetAtSceneUnload(&_instance, [] { _instance = nullptr; });
  _instance = this;
  _hm = Extensions::GetHM(&GetObject());
  TamselGameController& controller = TamselGameController::Get();
  _hm->InitMaxResource(Population, static_cast<float>(controller.maxPopulation), nullptr, true);
  ContextPtr self = Context::Make(_hm, _hm);
  OChangeResource::Do(self, Gold, controller.startingGold);
  OChangeResource::Do(self, Life, controller.startingPatronLife);
  for (const auto& [element, level] : controller.startingElements) {
    const Element& asset = ElementRef{element}.Get();
    OSetMeta::Do(_hm, asset.LevelKey(), Any(level));
  }
  // Set before the callbacks run, so a listener that asks Ready() gets true and finds gold, life
  // and element levels written.
  _ready = true;
  onReady.Invoke();
}

void Patron::Destroyed() {
  // A newer Patron may already have registered itself; its entry must stay.
  if (_instance == this) _instance = nullptr;
}

void PopulationCounter::FirstFrame() {
  _population = DVResource::GetOrDefault(Patron::HM(), Patron::Population);
  _maxPopulation = DVMeta<float>::GetOrDefault(Patron::HM(), kMaxPopulation, false);
}

// The new amount comes from the event's context, not from the Patron; a context without it counts
// as 0.
void PopulationCounter::UpdatePopulation(const std::shared_ptr<Context>& context) {
  _population = context->Get(Name("resourceValue")).Or<float>(0);
  Show();
}

void PopulationCounter::UpdateMaxPopulation(const std::shared_ptr<Context>& context) {
  _maxPopulation = context->Get(Name("metaValue")).Or<float>(0);
  Show();
}

// Used amount first, so 3 of 20 reads "3/20". Without a text nothing is shown.
void PopulationCounter::Show() {
  if (counterText) counterText->text = NumberText(_population) + "/" + NumberText(_maxPopulation);
}

void PopulationCounter::Describe(Type<PopulationCounter>& type) {
  type.Field("counterText", &PopulationCounter::counterText)
      .Method("UpdatePopulation", &PopulationCounter::UpdatePopulation)
      .Method("UpdateMaxPopulation", &PopulationCounter::UpdateMaxPopulation);
}

}  // namespace tamsel
