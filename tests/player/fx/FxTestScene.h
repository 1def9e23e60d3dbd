// A tiny main scene for effect tests: a world with routines, the real content folder (or
// another one), the effect components registered, and a context-like injector holding the
// template loader, the routine runner, CommonOptions with an effect container, and FxPool.
#pragma once

#include <filesystem>
#include <memory>

#include "app/GameComponents.h"
#include "data/CommonOptions.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/routines/RoutineRunner.h"
#include "player/fx/FxPool.h"
#include "shared/PrefabsManager.h"

namespace player::testing {

struct FxTestScene {
  static constexpr float kFrame = 1.f / 60.f;

  explicit FxTestScene(std::filesystem::path contentRoot = GAME_CONTENT_DIR)
      : registry(app::GameComponentRegistry()), loader(world, registry, std::move(contentRoot)) {
    runner.Install(world);
    world.SetFacility(&loader);
    container = &world.CreateGameObject("FxPoolContainer");
    auto& optionsObject = world.CreateGameObject("CommonOptions");
    options = optionsObject.AddComponent<data::CommonOptions>();
    options->FxPoolContainer = container;
    injector = std::make_unique<platform::ioc::Injector>();
    injector->BindValue(&loader);
    injector->BindValue(&runner);
    injector->BindValue<data::CommonOptions>(options);
    injector->Bind<shared::PrefabsManager>();
    injector->Bind<FxPool>();
    fxPool = injector->Get<FxPool>();
    fxPool->Init();
  }
  ~FxTestScene() { world.SetFacility<platform::content::ContentLoader>(nullptr); }

  // Runs frames until at least the given game time has passed.
  void Run(float seconds) {
    for (float t = 0.f; t < seconds; t += kFrame) world.Frame(kFrame);
  }

  platform::core::World world;
  platform::routines::RoutineRunner runner;
  platform::content::ComponentRegistry registry;
  platform::content::ContentLoader loader;
  std::unique_ptr<platform::ioc::Injector> injector;
  platform::core::GameObject* container = nullptr;
  data::CommonOptions* options = nullptr;
  FxPool* fxPool = nullptr;
};

}  // namespace player::testing
