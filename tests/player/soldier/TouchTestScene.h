// A headless world with touch input and the interface event system, a container holding the
// touch service with what it reads (touches, event system, a flat main camera) and its
// signals, and a stand-in for the player character: it applies the drag rule to a movement
// model on the touch signals, and steps the model every physics step the way the soldier
// does, recording the velocity it sets.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "FlatProjector.h"
#include "data/GameModel.h"
#include "data/IGameModel.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/soldier/DragRule.h"
#include "player/soldier/MovementModel.h"
#include "player/soldier/TouchManager.h"
#include "shared/Signals.h"

namespace player::testing {

constexpr float kStep = 0.02f;  // one physics step per frame
constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

struct TouchTestScene {
  TouchTestScene() {
    world.time().fixedDeltaTime = kStep;
    input.Install(world);
    events.Install(world);
    input.SetScreenSize(kScreenWidth, kScreenHeight);

    in.BindValue<platform::core::World>(&world);
    in.BindValue(&input);
    in.BindValue(&events);
    in.BindValue<platform::ui::IScreenProjector>(&camera);
    in.Bind<data::IGameModel, data::GameModel>();
    in.Bind<TouchManager>();
    in.BindSignal<shared::OnTouchBeganSignal>();
    in.BindSignal<shared::OnTouchMovedSignal>();
    in.BindSignal<shared::OnTouchEndSignal>();
    gameModel = in.Get<data::IGameModel>();
    gameModel->SetIsGameGoing(true);

    canvas = &world.CreateGameObject("Canvas");
    canvas->AddComponent<platform::ui::RectTransform>();
    canvas->AddComponent<platform::ui::Canvas>();
  }

  ~TouchTestScene() {
    events.Uninstall();
    input.Uninstall();
  }

  // Creates the service (as the container does on first request) and the soldier stand-in.
  TouchManager& StartTouches(float minMovingTouchShift = 0.1f) {
    touchManager = in.Get<TouchManager>();
    connections.Listen(*in.Get<shared::OnTouchBeganSignal>(), [this] { log.push_back("began"); });
    connections.Listen(*in.Get<shared::OnTouchMovedSignal>(), [this] {
      log.push_back("moved");
      const auto move = drag.OnTouchMoved(touchManager->StartTouchPosition(), touchManager->ScreenTouchPosition());
      if (move.startMoving && model.StartAccelerationIfNeed() && rampStartStep < 0) rampStartStep = physicsSteps;
      model.UpdateMovingDirection(move.targetDirection);
    });
    connections.Listen(*in.Get<shared::OnTouchEndSignal>(), [this] {
      log.push_back("end");
      model.StopMoving();
      drag.StopMoving();
      stopStep = physicsSteps;
    });
    drag.SetThreshold(minMovingTouchShift, static_cast<float>(touchManager->ScreenWidth()));
    stepHook = world.AddPhaseHook(platform::core::World::Phase::PhysicsStep, [this] {
      ++physicsSteps;
      if (auto v = model.Step(world.time().fixedDeltaTime)) velocity = *v;
      speeds.push_back(model.CurrentSpeed());
    });
    return *touchManager;
  }

  // A box of the interface at a screen point; locking when tagged so.
  platform::core::GameObject& MakeWidget(const std::string& name, glm::vec2 center, glm::vec2 size,
                                         const std::string& tag = "Untagged", int layer = 5) {
    auto& o = world.CreateGameObject(name, &canvas->transform());
    auto* rt = o.AddComponent<platform::ui::RectTransform>();
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition(center);
    rt->SetSizeDelta(size);
    o.AddComponent<platform::ui::Image>();
    o.tag = tag;
    o.layer = layer;
    return o;
  }

  void Frame() { world.Frame(kStep); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& e : log) n += e == what;
    return n;
  }

  platform::core::World world;
  platform::input::Input input;
  platform::ui::EventSystem events;
  FlatProjector camera;
  platform::input::ScriptedTouchSource touches{input};
  platform::ioc::Injector in;
  data::IGameModel* gameModel = nullptr;
  platform::core::GameObject* canvas = nullptr;
  TouchManager* touchManager = nullptr;

  // The soldier stand-in.
  DragRule drag;
  MovementModel model;
  platform::ioc::Connections connections;
  std::vector<std::string> log;
  std::vector<float> speeds;  // speed after each physics step
  glm::vec3 velocity{0.f};
  int physicsSteps = 0;
  int rampStartStep = -1;  // physics steps done when the first ramp up began
  int stopStep = -1;
  int stepHook = 0;
};

}  // namespace player::testing
