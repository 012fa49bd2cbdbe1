/*
 * Keeps a bar's fill in step with its monster's life and its place in step with the monster on the
 * screen. SetUp has to come before the first activation, because Enabled subscribes only when a
 * monster is set. Each watch stores its value and has Refresh work out the share again, while
 * Place runs apart from them, from SetUp and then every late frame.
 */
#include "interface/health_bar/monster_health_bar.h"

#include "framework/extensions.h"
#include "framework/values/meta_reader.h"
#include "framework/values/state_readers.h"
#include "game/monsters/monster.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/ui/rect_transform.h"

namespace tamsel {

void MonsterHealthBar::SetUp(Monster& shown) {
  monster = Ref<Monster>(&shown);
  Place();
}

void MonsterHealthBar::Enabled() {
  // The watches last until the bar is destroyed, not until it is disabled, so a second activation
  // must not subscribe again.
  if (_watching || !monster) return;
  _watching = true;
  MemberPtr member = Extensions::GetHM(&monster->GetObject());
  if (!member) return;
  auto life = DVResource::GetOrDefaultReactive(member, Name("life"));
  _watches.Add(Extensions::SubscribeAndDo(*life.obj, [this](const float& value) {
    if (value < Epsilon) {
      // A monster brought back before the next frame keeps its bar.
      _watches.Add(Scheduler::Get().NextFrame([this] {
        if (monster && monster->dead) GetObject().Destroy();
      }));
    }
    _curLife = value;
    Refresh();
  }));
  _watches.Add(std::move(life).ToDisposable());
  auto max = DVMeta<float>::GetOrDefaultReactive(member, Name("maxCalculated_life"));
  _watches.Add(Extensions::SubscribeAndDo(*max.obj, [this](const float& value) {
    _maxLife = value;
    Refresh();
  }));
  _watches.Add(std::move(max).ToDisposable());
}

void MonsterHealthBar::Refresh() {
  // Life is watched before its maximum, so the maximum can still be 0 here; the bar is then empty
  // instead of dividing by zero. A life of 30 out of 120 fills 0.25.
  if (foreground) foreground->fillAmount = _maxLife == 0 ? 0 : _curLife / _maxLife;
}

void MonsterHealthBar::Place() {
  Monster* shown = monster.Get();
  Camera* camera = Camera::Main();
  // Looked up on first need, since SetUp places the bar before it has been activated.
  if (!_rect) _rect = Ref<RectTransform>(GetObject().GetComponent<RectTransform>());
  RectTransform* rect = _rect.Get();
  if (!shown || !camera || !rect) return;
  Object* anchor = shown->AnchorAboveHead();
  // Without an anchor above the head the bar sits at the monster's own position.
  Vec3 world = anchor ? anchor->transform.Position() : shown->GetObject().transform.Position();
  rect->SetPosition(Vec2(camera->WorldToScreenPoint(world)));
}

void MonsterHealthBar::Describe(Type<MonsterHealthBar>& type) {
  type.Field("monster", &MonsterHealthBar::monster)
      .Field("foreground", &MonsterHealthBar::foreground);
}

}  // namespace tamsel
