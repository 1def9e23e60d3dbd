// A player made of code: each frame it looks at the scene as a player sees it (SceneReader),
// decides what to do (GoalChooser) and steers the soldier there with a finger on the scripted
// touch source (Walker, DragSteering). While a popup or an advertisement covers the screen it
// stands still and taps its buttons instead (PopupButtonReader, PopupButtonChooser). Touches
// are its only output: it never calls the game.
// Call Update once per frame before the frame runs; Status() says what it is doing.
#pragma once

#include <memory>
#include <string>

#include "app/IPilot.h"
#include "autopilot/DragSteering.h"
#include "autopilot/Goal.h"
#include "autopilot/GoalChooser.h"
#include "autopilot/PictureDelay.h"
#include "autopilot/PilotHabits.h"
#include "autopilot/PopupButtonChooser.h"
#include "autopilot/PopupButtonReader.h"
#include "autopilot/PressPoint.h"
#include "autopilot/ScenePicture.h"
#include "autopilot/SceneReader.h"
#include "autopilot/ShopVisitor.h"
#include "autopilot/StuckWatch.h"
#include "autopilot/UpgradeScreenReader.h"
#include "autopilot/UpgradeShopper.h"
#include "autopilot/Walker.h"
#include "platform/core/Object.h"

namespace platform::core {
class GameObject;
class World;
}  // namespace platform::core
namespace platform::input {
class Input;
class ScriptedTouchSource;
}  // namespace platform::input
namespace platform::ui {
class EventSystem;
}
namespace platform::render {
class Camera;
}

namespace autopilot {

class Autopilot : public app::IPilot {
 public:
  Autopilot(platform::core::World& world, platform::input::ScriptedTouchSource& touches,
            const platform::input::Input& input, const platform::ui::EventSystem& events,
            PilotHabits habits = PilotHabits());
  ~Autopilot();
  Autopilot(const Autopilot&) = delete;
  Autopilot& operator=(const Autopilot&) = delete;

  // What --autoplay runs with: the application makes its pilot through this.
  static std::unique_ptr<app::IPilot> Create(platform::core::World& world,
                                             platform::input::ScriptedTouchSource& touches,
                                             const platform::input::Input& input,
                                             const platform::ui::EventSystem& events);
  // The same with other habits (--pilot weak).
  static app::PilotFactory Factory(PilotHabits habits);

  // Looks, decides and moves the finger for the frame about to run.
  void Update(float deltaTime) override;
  // The current goal in words, for logs.
  const std::string& Status() const override { return status; }
  const Goal& CurrentGoal() const { return goal_; }
  const ScenePicture& Picture() const { return picture; }

  // Seconds standing on a pay spot or the flag without the goal changing before giving up.
  float holdPatience = 25.f;
  // Seconds a target the pilot got stuck on is left alone.
  float rejectTime = 10.f;
  // Seconds of one sidestep around an obstacle.
  float detourTime = 0.8f;

 private:
  // The screen's canvases, walked once a frame for both the popup and the upgrade readers.
  void ReadScreens();
  void WalkScreen(const platform::core::GameObject& object, bool upgrades);
  void Look(float time);
  void SetGoal(const Goal& goal, float time);
  void Walk(float time);
  void Learn(float time);
  // Taps through a popup or advertisement on screen; true while one is there (or a tap ends).
  bool HandlePopup(float realTime);

  platform::core::World& world_;
  platform::input::ScriptedTouchSource& touches_;
  const platform::input::Input& input_;
  const platform::ui::EventSystem& events_;
  SceneReader reader;
  GoalChooser chooser;
  DragSteering steering_;
  Walker walker;
  StuckWatch stuck;
  PressPoint pressPoint;
  PopupButtonReader buttonReader;
  PopupButtonChooser popupChooser;
  UpgradeScreenReader upgradeReader;
  UpgradeShopper shopper;
  ShopVisitor shopVisitor;
  bool tapDown = false;    // the finger is down on a popup button
  float nextTap = 0;       // real time of the next tap allowed
  bool offerRead = false;  // the offer or shop on screen has been looked at
  float nextPressCheck = -1;
  platform::core::WeakRef<platform::render::Camera> camera_;

  PilotHabits habits_;
  PictureDelay delay;  // what his decisions are made on
  ScenePicture picture;
  Goal goal_;
  std::string status = "idle";
  float lastTime = -1;
  glm::vec2 lastSoldier{0.f};
  glm::vec2 velocity_{0.f};
  float arrivedSince = -1;  // < 0: not standing at the goal
  int stuckCount = 0;
  float detourUntil = -1;
  glm::vec2 detourDirection{0.f};
  int detourSide = 1;
  // Steering check: the drag held since when, along which direction.
  glm::vec2 learnDirection{0.f};
  float learnSince = -1;
  float nextLearn = 0;
};

}  // namespace autopilot
