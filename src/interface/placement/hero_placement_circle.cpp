/*
 * Runs a placement from its creation until it is confirmed, cancelled, overtaken by a newer one or
 * its offer lapses. Created claims the shared UI state and camera mode, Move picks the spot from
 * the pointer's ground point, the heroes in contact and the inner detector, and confirm and cancel
 * arrive through subscriptions held while enabled. Those endings pass through End, and Destroyed
 * later gives the shared state back. _current decides who may do that, so an overtaken placement
 * leaves its successor's state alone.
 */
#include "interface/placement/hero_placement_circle.h"

#include <cmath>
#include <limits>

#include "framework/extensions.h"
#include "framework/hierarchy/hm_behaviour.h"
#include "game/controller/tamsel_extensions.h"
#include "game/controller/tamsel_game_controller.h"
#include "interface/camera/main_camera.h"
#include "interface/confirm/confirm_cancel_buttons.h"
#include "interface/input/ui_controller.h"
#include "interface/placement/available_hero_button.h"
#include "interface/placement/hero_placement_circle_inner.h"
#include "platform/host/input.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/scene/schedule.h"
#include "platform/scene/transform.h"

namespace tamsel {

namespace {

// Rounds half to even, as the grid wants: 0.5 goes to 0 and 1.5 to 2.
float RoundHalfEven(float value) {
  float floor = std::floor(value);
  float rest = value - floor;
  if (rest > 0.5f) return floor + 1;
  if (rest < 0.5f) return floor;
  // fmod keeps the sign, so an odd negative floor gives -1 and still counts as odd: -2.5 has floor
  // -3 and goes to -2.
  return std::fmod(floor, 2.0f) == 0 ? floor : floor + 1;
}

}  // namespace

// Multiplying by two thirds makes grid steps of 1.5: a coordinate of 2 becomes 1.33, rounds to 1
// and lands on 1.5, while 4 becomes 2.67, rounds to 3 and lands on 4.5. Height is snapped like the
// other two axes.
Vec3 HeroPlacementCircle::Snap(const Vec3& ground) {
  Vec3 out;
  for (int i = 0; i < 3; ++i) out[i] = RoundHalfEven(ground[i] * RoundingFactor) / RoundingFactor;
  return out;
}

void HeroPlacementCircle::Created() {
  // Only one placement runs: the one before ends without summoning.
  if (_current && _current != this) _current->End();
  // Taken over before the older object is destroyed at the end of the frame, so its Destroyed sees
  // another owner and does not reset the modes set below.
  _current = this;
  _inner = GetObject().GetComponentInChildren<HeroPlacementCircleInner>();
  GetTransform().SetPosition(UIController::GroundPoint.point);
  GetTransform().SetLocalScale(Vec3(3, 3, 3));
  if (circle) {
    _circleParticle = circle->GetComponent<ParticleSystem>();
    if (_circleParticle) {
      _circleParticle->SetStartColor(goodColour);
      _circleParticle->Stop();
      _circleParticle->Play();
    }
  }
  if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) {
    pair->MoveTo(Input::PointerPosition());
  }
  UIController::State = UIController::Special;
  MainCamera::Mode = MainCamera::PanMode::Push;
  // The press began on the offer button; from the next frame the circle follows the pointer.
  _releasePress = Scheduler::Get().NextFrame([] { UIController::PressedOverUI = false; });
}

// A placement that has ended but is not yet destroyed must not subscribe again when it is enabled.
void HeroPlacementCircle::Enabled() {
  if (_ended) return;
  Subscribe();
}

void HeroPlacementCircle::Subscribe() {
  _subscriptions.Add(ConfirmCancelButtons::onConfirm.Add([this] { SummonHero(); }));
  _subscriptions.Add(ConfirmCancelButtons::onCancel.Add([this] { Cancel(); }));
}

void HeroPlacementCircle::Disabled() { _subscriptions.Dispose(); }

void HeroPlacementCircle::Destroyed() {
  _subscriptions.Dispose();
  if (_current != this) return;  // a newer placement has taken over the pair and the modes
  _current = nullptr;
  // At game over or on quitting, the pair, the UI state and the camera mode stay as they are.
  if (TamselGameController::IsGameOver || HMBehaviour::ApplicationQuiting) return;
  if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) pair->Configure(false, true);
  UIController::State = UIController::Normal;
  MainCamera::Mode = MainCamera::DefaultMode;
}

// Can be reached more than once in a frame, for example by a cancel after the offer lapsed; the
// flag makes later calls do nothing.
void HeroPlacementCircle::End() {
  if (_ended) return;
  _ended = true;
  // Unsubscribed at once: the object goes at the end of the frame, and a press meanwhile must not
  // reach it.
  _subscriptions.Dispose();
  GetObject().Destroy();
}

void HeroPlacementCircle::Cancel() { End(); }

bool HeroPlacementCircle::OfferStands() const {
  AvailableHeroButton* button = availableHeroButton.Get();
  // A button on its way out may still be reachable through the reference, so being destroyed or
  // having no parent also counts as gone.
  if (!button || button->GetObject().Destroying() || !button->GetObject().Parent()) return false;
  return button->HeroData() && button->Affordable();
}

void HeroPlacementCircle::Move(const ContextPtr&) {
  if (_ended) return;
  // Checked before the pointer, so gold spent elsewhere ends the placement even while the press is
  // over the UI.
  if (!OfferStands()) {
    End();
    return;
  }
  // Until the press leaves the UI, the last spot, grid point and replacement stay as they were,
  // ready for a confirm.
  if (UIController::PressedOverUI) return;
  Vec3 ground = UIController::GroundPoint.point;
  GetTransform().SetPosition(ground);
  GridPosition = Snap(ground);
  if (_inner) _inner->GetTransform().SetPosition(GridPosition);

  // Chosen afresh on each pass; SummonHero uses what the last pass left here and in GridPosition.
  HeroHMToReplace = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const MemberPtr& hero : _collidingHeroes) {
    // A hero being destroyed can still be in the contact list, so it is passed over here.
    if (!hero->HasLiveHost() || hero->GameObject().Destroying()) continue;
    // Measured from the raw ground point, not the snapped one, so snapping to the grid does not
    // change which hero is nearest.
    float distance = glm::distance(hero->GameObject().transform.Position(), ground);
    // Strictly nearer only, so that equal distances keep the order the heroes came in.
    if (distance <= HeroSnappingDistance && distance < best) {
      best = distance;
      HeroHMToReplace = hero;
    }
  }

  Vec3 spot = GridPosition;
  Vec4 colour = goodColour;
  bool canConfirm = true;
  // A hero in range wins over the obstacle check, so a replacement can be confirmed even while the
  // inner detector is colliding. A blocked spot shows the ring at the pointer instead of on the
  // grid.
  if (HeroHMToReplace) {
    spot = HeroHMToReplace->GameObject().transform.Position();
    colour = replaceColour;
  } else if (_inner && _inner->Colliding()) {
    spot = ground;
    colour = badColour;
    canConfirm = false;
  }
  MoveCircle(spot);

  // The colour stands for the state, so the three colours must differ or a change between them
  // goes unnoticed. Moving from one replaceable hero to another keeps the colour and needs no new
  // setup; _setup lets the first pass through.
  if (_setup && _colour == colour) return;
  _setup = true;
  _colour = colour;
  if (_circleParticle) _circleParticle->SetStartColor(colour);
  if (circle) {
    circle->SetActive(false);
    circle->SetActive(true);
  }
  if (ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance()) {
    bool replacing = colour == replaceColour;
    pair->Configure(true, canConfirm, replacing ? std::optional<Vec4>(replaceColour) : std::nullopt,
                    replacing ? &replaceSprite : nullptr);
  }
}

void HeroPlacementCircle::MoveCircle(const Vec3& spot) {
  if (circle) {
    Transform& ring = circle->transform;
    // Keeps the ring's own height, so uneven ground or a hero's position does not lift or sink it.
    ring.SetPosition(Vec3(spot.x, ring.Position().y, spot.z));
  }
  ConfirmCancelButtons* pair = ConfirmCancelButtons::Instance();
  tamsel::Camera* camera = MainCamera::Camera ? MainCamera::Camera.Get() : tamsel::Camera::Main();
  if (pair && camera) pair->MoveTo(camera->WorldToScreenPoint(spot));
}

void HeroPlacementCircle::ContactEnter(Collider& other) {
  if (!HeroPlacementCircleInner::Counts(other)) return;
  MemberPtr hero = TamselExtensions::GetHeroHM(Extensions::GetHM(&other.GetObject()));
  if (!hero) return;
  // A hero with several colliders is listed once.
  for (const MemberPtr& known : _collidingHeroes) {
    if (known == hero) return;
  }
  _collidingHeroes.push_back(hero);
}

void HeroPlacementCircle::ContactExit(Collider& other) {
  if (!HeroPlacementCircleInner::Counts(other)) return;
  MemberPtr hero = TamselExtensions::GetHeroHM(Extensions::GetHM(&other.GetObject()));
  if (!hero) return;
  for (auto it = _collidingHeroes.begin(); it != _collidingHeroes.end(); ++it) {
    if (*it == hero) {
      // Erasing in place keeps the others in order of arrival, which settles ties in Move.
      _collidingHeroes.erase(it);
      return;
    }
  }
}

void HeroPlacementCircle::Describe(Type<HeroPlacementCircle>& type) {
  type.Field("_circle", &HeroPlacementCircle::circle)
      .Field("_goodColour", &HeroPlacementCircle::goodColour)
      .Field("_replaceColour", &HeroPlacementCircle::replaceColour)
      .Field("_badColour", &HeroPlacementCircle::badColour)
      .Field("_replaceSprite", &HeroPlacementCircle::replaceSprite);
  type.Method("Move", &HeroPlacementCircle::Move)
      .Method("SummonHero", &HeroPlacementCircle::SummonHero)
      .Method("Cancel", &HeroPlacementCircle::Cancel);
}

}  // namespace tamsel
