#include "autopilot/Autopilot.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace autopilot {

namespace {
// The soldier's full speed is about 6 units/s; faster than this he is clearly walking.
constexpr float kSteadyWalkSpeed = 3.f;
// Real seconds between a lifted finger and the next tap on a popup.
constexpr float kTapGap = 0.3f;
// Real seconds a player spends looking at an offer or the shop before his first tap there.
constexpr float kOfferLook = 1.5f;
}  // namespace

Autopilot::Autopilot(platform::core::World& world, platform::input::ScriptedTouchSource& touches,
                     const platform::input::Input& input, const platform::ui::EventSystem& events, PilotHabits habits)
    : world_(world),
      touches_(touches),
      input_(input),
      events_(events),
      reader(world),
      walker(touches, steering_),
      habits_(habits),
      delay(habits.reactionDelay) {
  // A careful learner: bumps and slides along walls must not turn the steering much.
  steering_.learningRate = 0.05f;
  GoalChooser::Tuning tuning;
  tuning.upgradesCamp = habits.upgradesCamp;
  chooser = GoalChooser(tuning);
  shopper.buysUpgrades = habits.buysUpgrades;
}

app::PilotFactory Autopilot::Factory(PilotHabits habits) {
  return [habits](platform::core::World& world, platform::input::ScriptedTouchSource& touches,
                  const platform::input::Input& input, const platform::ui::EventSystem& events) {
    return std::unique_ptr<app::IPilot>(std::make_unique<Autopilot>(world, touches, input, events, habits));
  };
}

std::unique_ptr<app::IPilot> Autopilot::Create(platform::core::World& world,
                                               platform::input::ScriptedTouchSource& touches,
                                               const platform::input::Input& input,
                                               const platform::ui::EventSystem& events) {
  return std::make_unique<Autopilot>(world, touches, input, events);
}

Autopilot::~Autopilot() { walker.Release(); }

void Autopilot::Look(float time) {
  reader.Read(time, picture);
  if (!camera_) camera_ = platform::render::Camera::FindMain(world_);
  if (auto* camera = camera_.Get()) steering_.SetCameraForward(camera->transform().forward());
  // The finger lands afresh only with the finger up; look for a free spot now and then.
  if (!walker.IsPressed() && time >= nextPressCheck) {
    walker.SetPressPoint(pressPoint.Choose(&events_, glm::vec2(input_.screenSize()), walker.tuning.dragPixels));
    nextPressCheck = time + 0.5f;
  }

  if (!picture.valid) return;
  const float dt = time - lastTime;
  if (lastTime >= 0 && dt > 1e-5f) {
    const glm::vec2 v = (picture.soldier - lastSoldier) / dt;
    // Physics steps and frames do not line up: smooth over a few frames.
    velocity_ = glm::mix(velocity_, v, 0.5f);
  }
  if (dt > 1e-5f || lastTime < 0) {
    lastSoldier = picture.soldier;
    lastTime = time;
  }
}

void Autopilot::SetGoal(const Goal& goal, float time) {
  const bool changed = !goal.SameAs(goal_);
  const bool moved = glm::distance(goal.target, goal_.target) > 0.5f;
  goal_ = goal;
  if (changed) {
    status = Describe(goal_);
    stuckCount = 0;
    arrivedSince = -1;
    detourUntil = -1;
  }
  if (changed || moved) stuck.Reset(time, glm::distance(picture.soldier, goal_.target));
}

void Autopilot::Learn(float time) {
  const glm::vec2 held = walker.HeldDirection();
  if (glm::length(held) < 1e-6f) {
    learnSince = -1;
    return;
  }
  const glm::vec2 unit = glm::normalize(held);
  // Only a drag held steadily for a while, at walking speed, says how the game reads it.
  if (learnSince < 0 || glm::dot(unit, learnDirection) < 0.996f) {
    learnDirection = unit;
    learnSince = time;
    return;
  }
  if (time - learnSince < 0.3f || time < nextLearn || glm::length(velocity_) < kSteadyWalkSpeed) return;
  steering_.Observe(unit, velocity_);
  nextLearn = time + 0.2f;
}

void Autopilot::Walk(float time) {
  if (!goal_.Moves()) {
    walker.Release();
    return;
  }
  const float distance = glm::distance(picture.soldier, goal_.target);
  if (time < detourUntil) {
    walker.WalkAlong(detourDirection);
    return;
  }
  if (detourUntil >= 0) {
    detourUntil = -1;
    status = Describe(goal_);
  }
  const bool there = walker.WalkTo(picture.soldier, velocity_, goal_.target, goal_.radius);
  if (there) {
    if (arrivedSince < 0) arrivedSince = time;
    stuck.Reset(time, distance);
    // A pay spot or flag that takes nothing for this long will not: try something else.
    if (goal_.hold && goal_.kind != GoalKind::Guard && goal_.id != 0 && time - arrivedSince > holdPatience)
      chooser.Reject(goal_.id, time + rejectTime);
    return;
  }
  if (distance > goal_.radius * 2.f) arrivedSince = -1;
  if (!walker.IsPressed()) {
    stuck.Reset(time, distance);  // coasting in
    return;
  }
  if (!stuck.Update(time, distance)) return;
  // Stalled: lift the finger (a touch the game ignored is dropped too) and step aside; a
  // second stall on the same target gives up on it for a while.
  walker.Release();
  if (++stuckCount >= 2 && goal_.id != 0) {
    chooser.Reject(goal_.id, time + rejectTime);
    stuckCount = 0;
    return;
  }
  const glm::vec2 to = goal_.target - picture.soldier;
  const glm::vec2 side = glm::length(to) > 1e-4f ? glm::vec2(-to.y, to.x) / glm::length(to) : glm::vec2(1, 0);
  detourSide = -detourSide;
  detourDirection =
      side * static_cast<float>(detourSide) + (glm::length(to) > 1e-4f ? -to / glm::length(to) * 0.3f : glm::vec2(0.f));
  detourUntil = time + detourTime;
  status = Describe(goal_) + " (going round)";
}

bool Autopilot::HandlePopup(float realTime) {
  // A tap is a press on one frame and a release on the next, as a quick finger makes it.
  if (tapDown) {
    touches_.Release();
    tapDown = false;
    nextTap = realTime + kTapGap;
    return true;
  }
  if (!picture.popupOpen) offerRead = false;
  if (!picture.popupOpen) {
    // The chooser hears that the popup has gone, so the next one's video is tried again.
    popupChooser.Choose(picture);
    const ScenePicture::Button* open = nullptr;
    if (realTime >= nextTap) {
      if ((open = shopper.ChooseOpen(picture, world_.time().time)))
        status = "opening the upgrades";
      else if ((open = shopVisitor.ChooseOpen(picture, world_.time().time)))
        status = "pressing " + open->name;
    }
    if (!open) return false;
    walker.Release();
    touches_.Press(open->center);
    tapDown = true;
    return true;
  }
  if (walker.IsPressed()) {
    walker.Release();
    nextTap = std::max(nextTap, realTime + kTapGap);
    return true;
  }
  const bool offerUp = std::any_of(picture.buttons.begin(), picture.buttons.end(),
                                   [](const ScenePicture::Button& b) { return b.name == "BuyButton"; });
  if (offerUp && !offerRead) {
    offerRead = true;
    nextTap = std::max(nextTap, realTime + kOfferLook);
  }
  if (realTime < nextTap) return true;
  // Advertisements are answered first, whatever lies under them.
  const bool adUp = std::any_of(picture.buttons.begin(), picture.buttons.end(), [](const ScenePicture::Button& b) {
    return b.name == "AdCloseButton" || b.name == "AdSkipButton";
  });
  const ScenePicture::Button* button =
      picture.upgrade.open && !adUp ? shopper.Choose(picture, world_.time().time) : popupChooser.Choose(picture);
  if (!button) {
    status = "waiting on a popup";
    return true;
  }
  status = "tapping " + button->name;
  touches_.Press(button->center);
  tapDown = true;
  return true;
}

void Autopilot::ReadScreens() {
  PopupButtonReader::Clear(picture);
  UpgradeScreenReader::Clear(picture);
  for (platform::ui::Canvas* canvas : events_.ScreenCanvases())
    if (canvas) WalkScreen(canvas->gameObject(), true);
}

void Autopilot::WalkScreen(const platform::core::GameObject& object, bool upgrades) {
  // One walk for both readers: what is hidden is not seen, by either.
  if (!object.activeInHierarchy()) return;
  buttonReader.Visit(events_, object, picture);
  if (upgrades) upgrades = upgradeReader.Visit(events_, object, picture);
  for (const auto& child : object.children()) WalkScreen(*child, upgrades);
}

void Autopilot::Update(float) {
  const float time = world_.time().time;
  Look(time);
  ReadScreens();
  // Real time: the pause stops game time, and a popup must still be answered then.
  if (HandlePopup(world_.time().unscaledTime)) return;
  if (!picture.valid) {
    walker.Release();
    return;
  }
  SetGoal(chooser.Choose(delay.Seen(time, picture), time), time);
  Learn(time);
  Walk(time);
}

}  // namespace autopilot
