// The shipped main scene keeps the soldier in sight: standing right behind the camp, as the
// camera looks, he is seen through it (it fades), and it comes back when he walks away.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/GameApplication.h"
#include "app/MainContextRoot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace fs = std::filesystem;

TEST(SoldierInSight, TheCampFadesWhileHeStandsBehindIt) {
  const fs::path dataDir = fs::temp_directory_path() / ("soldier_in_sight_" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  app::GameOptions options;
  options.headless = true;
  options.contentDir = GAME_CONTENT_DIR;
  options.dataDir = dataDir.string();
  platform::core::LogCapture log;
  app::GameApplication game(options);
  ASSERT_TRUE(game.Boot());
  for (int i = 0; i < 600 && !app::MainContextRoot::Find(game.world()); ++i) game.Frame(1 / 60.f);
  ASSERT_NE(app::MainContextRoot::Find(game.world()), nullptr);
  platform::core::GameObject* soldier = game.world().Find("Player");
  platform::core::GameObject* campBody = game.world().Find("CampBody");
  ASSERT_TRUE(soldier && campBody);
  auto* body = soldier->GetComponent<platform::physics::Rigidbody>();
  const auto* camp = campBody->GetComponent<platform::render::MeshRenderer>();
  ASSERT_TRUE(body && camp);
  auto standAt = [&](glm::vec3 at) {
    for (int i = 0; i < 120; ++i) {
      body->MovePosition(at);
      game.Frame(1 / 60.f);
    }
  };
  standAt({8, 0, 12});
  EXPECT_EQ(camp->material().color.a, 1.f) << "in the open nothing fades";
  standAt({0, 0, 4});  // just beyond the camp, the camera looking over it at him
  EXPECT_LT(camp->material().color.a, 0.5f);
  standAt({8, 0, 12});
  EXPECT_EQ(camp->material().color.a, 1.f);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  fs::remove_all(dataDir);
}
