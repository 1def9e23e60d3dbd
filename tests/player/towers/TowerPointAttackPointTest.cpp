// The attack point: shown only in the state where the camp stands; the soldier on it fills it
// over holdingTime, leaving empties it, and the full fill starts the attack exactly once and
// shrinks the point away.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "campaign/StateTestScene.h"
#include "campaign/TriggerEventsSender.h"
#include "data/RemoteConfigOptions.h"
#include "player/towers/AttackPointMediator.h"
#include "player/towers/AttackPointView.h"

namespace player {
namespace {

using platform::core::GameObject;

// Counts the attack signals, so a test can tell one start from none or from several. The
// constructor already calls Build(), so a test only has to add its points.
struct AttackPointScene : campaign_test::StateScene {
  int attacks = 0;

  AttackPointScene() {
    in.BindSignal<shared::LevelPlayStartSignal>();
    mediation.Bind<AttackPointView, AttackPointMediator>();
    signal<shared::StartAttackSignal>().AddListener([this] { ++attacks; });
    Build();
  }

  // The parent decides which state the point belongs to, and so whether it shows: the home state
  // holds the camp at first, the others do not.
  AttackPointView& AddPoint(platform::core::Transform* parent) {
    GameObject& object = world.CreateGameObject("AttackPoint", parent, nullptr, true);
    auto* view = object.AddComponent<AttackPointView>();
    // With one second to hold, the fill progress equals the seconds stood on the point, so 0.5 s
    // gives 0.5.
    view->holdingTime = 1;
    view->hidingTime = 0.2f;
    view->triggerEventsSender =
        world.CreateGameObject("Zone", &object.transform()).AddComponent<campaign::TriggerEventsSender>();
    world.FinishConstruction(object);
    return *view;
  }
};

TEST(TowerPointAttackPoint, FullFillStartsTheAttackOnce) {
  AttackPointScene f;
  AttackPointView& point = f.AddPoint(&f.home->transform());  // where the camp stands
  ASSERT_TRUE(point.gameObject().activeSelf());
  // The trigger callbacks are called directly, so no physics contact is needed. One enter counts
  // as standing there until the matching exit.
  point.triggerEventsSender->OnTriggerEnter(*f.player);
  f.Frames(0.5f);
  EXPECT_NEAR(point.FillProgress(), 0.5f, 0.03f);
  point.triggerEventsSender->OnTriggerExit(*f.player);
  EXPECT_EQ(point.FillProgress(), 0.f) << "leaving empties the fill";
  // Half a second was already held. Had the fill been kept or gone on growing after the exit, this
  // extra second would have completed it.
  f.Frames(1);
  EXPECT_EQ(f.attacks, 0);

  GameObject& stranger = f.world.CreateGameObject("Enemy");
  stranger.tag = "Enemy";
  point.triggerEventsSender->OnTriggerEnter(stranger);
  f.Frames(1.5f);
  EXPECT_EQ(f.attacks, 0) << "only the soldier fills it";

  point.triggerEventsSender->OnTriggerEnter(*f.player);
  // The earlier half second was lost on leaving, so the whole second is needed again; the extra
  // 0.1 s leaves room for frame steps.
  f.Frames(1.1f);
  EXPECT_EQ(f.attacks, 1);
  // The shrinking takes 0.2 s and began about 0.1 s ago, so the soldier steps off and on again
  // while the point is still there. The 1.5 s that follow would be enough for a second fill.
  point.triggerEventsSender->OnTriggerExit(*f.player);
  point.triggerEventsSender->OnTriggerEnter(*f.player);
  f.Frames(1.5f);
  EXPECT_EQ(f.attacks, 1) << "a spent point never starts another attack";
  EXPECT_FALSE(point.gameObject().activeSelf()) << "shrunk away";
}

// The attack starts with the level-start event already sent (the state's first wave logs its
// own start in the same dispatch), then asks for the "attack_start" interstitial at once when
// the remote switch allows it.
TEST(TowerPointAttackPoint, FullFillLogsTheLevelStartThenAsksForTheAttackInterstitial) {
  for (const bool interOnAttackStart : {true, false}) {
    SCOPED_TRACE(interOnAttackStart ? "interstitials on attack start" : "switched off");
    AttackPointScene f;
    // The switch is set before the point exists and long before the fill completes, so the attack
    // sees the value of this case.
    f.loader.ReadRecord(*f.in.Get<data::RemoteConfigOptions>(),
                        nlohmann::json{{"enableIntersOnAttackStart", interOnAttackStart}}, "test");
    std::vector<std::string> seenAtAttack;
    // A value that cannot pass the check for 0 below, so the test also fails if the listener never
    // runs.
    size_t requestsAtAttack = 99;
    // Takes its snapshot inside the dispatch. This separates what was logged or requested before
    // the attack signal from what comes after it.
    f.signal<shared::StartAttackSignal>().AddListener([&] {
      seenAtAttack = f.analytics().DesignTexts();
      requestsAtAttack = f.ads().requests.size();
    });
    AttackPointView& point = f.AddPoint(&f.home->transform());
    point.triggerEventsSender->OnTriggerEnter(*f.player);
    f.Frames(1.1f);
    ASSERT_EQ(f.attacks, 1);
    ASSERT_FALSE(seenAtAttack.empty());
    // rfind with position 0 can match only at the start of the text, so this is a prefix test; the
    // rest of the event text is left open.
    EXPECT_EQ(seenAtAttack.front().rfind("level_start:0:", 0), 0u) << seenAtAttack.front();
    EXPECT_EQ(requestsAtAttack, 0u);
    EXPECT_EQ(f.ads().requests,
              interOnAttackStart ? std::vector<std::string>{"inter attack_start now"} : std::vector<std::string>{});
    EXPECT_EQ(f.analytics().CountDesign("level_start:"), 1);
  }
}

// The trigger is called by hand although the point is inactive, and 2 s is twice the holding time.
// The point must therefore refuse to fill and not merely be out of sight.
TEST(TowerPointAttackPoint, PointOfAnotherStateIsNeverShown) {
  AttackPointScene f;
  AttackPointView& point = f.AddPoint(&f.nextState->transform());
  EXPECT_FALSE(point.gameObject().activeSelf());
  EXPECT_EQ(point.transform().localScale().x, 0.f);
  point.triggerEventsSender->OnTriggerEnter(*f.player);
  f.Frames(2);
  EXPECT_EQ(f.attacks, 0);
}

// Showing the point takes two things in order: the state has to be won, and then play has to
// begin. The signal alone and the win alone are each checked to leave it hidden.
TEST(TowerPointAttackPoint, NextStatesPointShowsWhenPlayBeginsAfterAWin) {
  AttackPointScene f;
  AttackPointView& next = f.AddPoint(&f.state->transform());  // North: the camp's state once won
  AttackPointView& later = f.AddPoint(&f.nextState->transform());
  ASSERT_FALSE(next.gameObject().activeSelf());
  f.signal<shared::LevelPlayStartSignal>().Dispatch();
  EXPECT_FALSE(next.gameObject().activeSelf()) << "nothing is won yet";

  f.states().ProcessCurrentStateWin();
  f.Frames(0.1f);
  EXPECT_FALSE(next.gameObject().activeSelf()) << "the win sequence plays first";
  f.signal<shared::LevelPlayStartSignal>().Dispatch();
  ASSERT_TRUE(next.gameObject().activeSelf());
  // No frame runs between the signal and this check, so the point gets its full size at once.
  EXPECT_EQ(next.transform().localScale().x, 1.f);
  EXPECT_FALSE(later.gameObject().activeSelf()) << "a state beyond the camp's keeps its point hidden";

  next.triggerEventsSender->OnTriggerEnter(*f.player);
  f.Frames(1.1f);
  EXPECT_EQ(f.attacks, 1);
  // Outlasts the 0.2 s of shrinking, so the next signal meets a point that is already gone.
  f.Frames(0.5f);
  f.signal<shared::LevelPlayStartSignal>().Dispatch();
  EXPECT_FALSE(next.gameObject().activeSelf()) << "a spent point does not come back";
}

}  // namespace
}  // namespace player
