// The shipped main scene keeps the soldier in sight: standing right behind the camp, as the
// camera looks, he is seen through it (it fades), and it comes back when he walks away.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "support/WholeGameTest.h"

namespace {

class SoldierInSight : public test_support::WholeGameTest {
 protected:
  platform::core::LogCapture log;  // from the start, the boot's messages too
  void SetUp() override {
    PrepareGame("soldier_in_sight");
    ASSERT_NO_FATAL_FAILURE(Boot());
  }
};

TEST_F(SoldierInSight, TheCampFadesWhileHeStandsBehindIt) {
  platform::core::GameObject* soldier = soldier_;
  platform::core::GameObject* campBody = game_->world().Find("CampBody");
  ASSERT_TRUE(soldier && campBody);
  auto* body = soldier->GetComponent<platform::physics::Rigidbody>();
  const auto* camp = campBody->GetComponent<platform::render::MeshRenderer>();
  ASSERT_TRUE(body && camp);
  auto standAt = [&](glm::vec3 at) {
    for (int i = 0; i < 120; ++i) {
      body->MovePosition(at);
      game_->Frame(kDt);
    }
  };
  standAt({8, 0, 12});
  EXPECT_EQ(camp->material().color.a, 1.f) << "in the open nothing fades";
  standAt({0, 0, 4});  // just beyond the camp, the camera looking over it at him
  EXPECT_LT(camp->material().color.a, 0.5f);
  standAt({8, 0, 12});
  EXPECT_EQ(camp->material().color.a, 1.f);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
