// The hint arrow points at the flag once the zone opens, hides while the soldier shoots and
// comes back after a pause in shooting; it shrinks as the soldier arrives, and the state win
// hides it for good.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "StateTestScene.h"
#include "shared/SpawnBulletModel.h"

using campaign_test::StateScene;
using platform::core::GameObject;

namespace {

// The command binding and the hiding time are set before Build, and the arrow is added after it,
// once the scene's signals and flag are in place.
struct ArrowScene : StateScene {
  campaign::HintDirectionArrowView* arrow = nullptr;
  shared::SpawnBulletModel playerShot, towerShot;

  ArrowScene() {
    commands.Bind<shared::ShowFlagDirectionSignal, campaign::ShowFlagDirectionCommand>(
        platform::ioc::CommandKind::Pooled);
    in.Get<data::PlayerOptions>()->FlagArrowShootHidingTime = 1;
    Build();
    // The object is created unfinished and completed by FinishConstruction below, so the view
    // starts with the scaling time and hiding distance of the test already in its fields.
    GameObject& object = world.CreateGameObject("HintArrow", nullptr, nullptr, true);
    object.transform().SetPosition({0, 0, 0});
    arrow = object.AddComponent<campaign::HintDirectionArrowView>();
    arrow->scalingTime = 0.2f;
    arrow->hidingDistance = 4;
    world.FinishConstruction(object);
    playerShot.SourceType = shared::DamageSourceType::Player;
    towerShot.SourceType = shared::DamageSourceType::Tower;
  }
  void Shoot(shared::SpawnBulletModel& shot) { signal<shared::SpawnBulletSignal>().Dispatch(&shot); }
  // Judges by the target, which changes at once, not by the scale, which needs frames to follow.
  bool Shown() const { return arrow->Target() != nullptr; }
};

TEST(FlagDirectionArrow, PointsAtItsTargetAndShrinksAsTheSoldierArrives) {
  ArrowScene f;
  EXPECT_EQ(f.arrow->transform().localScale().x, 0.f) << "registered hidden";
  GameObject& target = f.world.CreateGameObject("Target");
  target.transform().SetPosition({10, 5, 0});
  f.signal<shared::SetHintDirectionSignal>().Dispatch(&target);
  // Longer than the scaling time of 0.2 seconds, so the arrow has reached its full size.
  f.Frames(0.3f);
  const glm::vec3 forward = f.arrow->transform().forward();
  EXPECT_NEAR(forward.x, 1.f, 1e-3f) << "height difference ignored";
  EXPECT_NEAR(forward.y, 0.f, 1e-3f);
  EXPECT_NEAR(f.arrow->transform().localScale().x, 1.f, 1e-3f);

  // The target is now 2 units away on the ground, half of the hiding distance of 4, hence the
  // scale 0.5. Had its height of 5 counted, the distance would be about 5.4 and the arrow would
  // not shrink.
  f.arrow->transform().SetPosition({8, 0, 0});
  f.Frames(0.04f);
  EXPECT_NEAR(f.arrow->transform().localScale().x, 0.5f, 1e-3f);
  f.arrow->transform().SetPosition({-8, 0, 0});
  f.Frames(0.04f);
  EXPECT_NEAR(f.arrow->transform().localScale().x, 1.f, 1e-3f);

  f.signal<shared::SetHintDirectionSignal>().Dispatch(nullptr);
  f.Frames(0.3f);
  EXPECT_FALSE(f.arrow->gameObject().activeSelf());
  EXPECT_FALSE(f.Shown());
}

TEST(FlagDirectionArrow, PlayerShotsHideItUntilAPauseInShooting) {
  ArrowScene f;
  f.signal<shared::ShowFlagDirectionSignal>().Dispatch();
  EXPECT_EQ(f.arrow->Target(), &f.flag.flag->gameObject());

  // The loop lasts 2 seconds, twice the hiding time, so the arrow stays hidden only because each
  // shot starts the pause anew.
  for (int i = 0; i < 4; ++i) {
    f.Shoot(f.playerShot);
    EXPECT_FALSE(f.Shown());
    f.Frames(0.5f);
    EXPECT_FALSE(f.Shown()) << "shooting every 0.5 s keeps it hidden";
  }
  // The last shot was followed by 0.5 seconds in the loop. With 0.44 more the pause is 0.94
  // seconds, just short of one, and the next step takes it to 1.04.
  f.Frames(0.44f);
  EXPECT_FALSE(f.Shown());
  f.Frames(0.1f);
  EXPECT_EQ(f.arrow->Target(), &f.flag.flag->gameObject()) << "back one second after the last shot";

  f.Shoot(f.towerShot);
  EXPECT_TRUE(f.Shown()) << "tower bullets leave it alone";

  f.signal<shared::ProcessStateWinSignal>().Dispatch();
  EXPECT_FALSE(f.Shown());
  f.Shoot(f.playerShot);
  // Longer than the pause of one second, so a command that was still listening would have brought
  // the arrow back.
  f.Frames(1.5f);
  EXPECT_FALSE(f.Shown()) << "the command ended with the win";
}

}  // namespace
