// The first-play tutorial: the pile it drops, the arrow's steps from the coins to the flag,
// where a restarted game resumes, and the early attack and short target lists.
#include <gtest/gtest.h>

#include "TutorialTestScene.h"
#include "platform/core/Log.h"

namespace tutorials_test {
namespace {

using economy_test::DataFolder;
using shared::CurrencyType;

// The pile is requested while the tutorial is being added, but the arrow needs a frame to pass, so
// the checks before Run cover the pile and those after it cover the arrow.
TEST(BasicTutorial, FreshStartDropsOneTutorialPileAtThePointAndPointsAtIt) {
  DataFolder folder;
  TutorialScene scene(folder.path);
  scene.Start();
  scene.AddTutorial();

  // An assertion rather than an expectation, because the next line indexes the first request and
  // would read past an empty list.
  ASSERT_EQ(scene.spawns.size(), 1u);
  const shared::SpawnCurrencyModel& request = scene.spawns[0];
  EXPECT_EQ(request.Type, CurrencyType::Soft);
  EXPECT_EQ(request.Amount, scene.playerOptions->DefaultGoldAmount);
  EXPECT_TRUE(request.IsTutorial);
  EXPECT_EQ(request.SpawnPosition, scene.targets[0]->transform().position());
  // The request alone proves only that a signal was sent; a child in the container shows that it
  // was served and a real pile was made.
  ASSERT_EQ(scene.currenciesContainer->children().size(), 1u);
  auto* pile = scene.currenciesContainer->children()[0]->GetComponent<economy::CurrencyContainerView>();
  ASSERT_NE(pile, nullptr);
  EXPECT_TRUE(pile->IsTutorial());
  EXPECT_EQ(pile->CoinsCount(), scene.playerOptions->DefaultGoldAmount);
  EXPECT_TRUE(scene.hints.empty()) << "the arrow waits for the end of the frame";

  // Half a second is many frames, yet the list holds a single entry: the hint is sent once, not
  // again on each frame.
  scene.Run(0.5f);
  EXPECT_EQ(scene.HintIndices(), std::vector<int>{0});
  // Hard currency must not count as collecting the pile. Only a soft amount moves the arrow on to
  // target 1.
  scene.currencies().AddCurrency(CurrencyType::Hard, 3, false);
  EXPECT_EQ(scene.HintIndices(), std::vector<int>{0}) << "no coins banked yet";
  EXPECT_EQ(scene.spawns.size(), 1u);
}

TEST(BasicTutorial, StepsLeadFromTheCoinsToTheFlagAndEndOnTheWin) {
  DataFolder folder;
  TutorialScene scene(folder.path);
  platform::core::LogCapture log;
  scene.Start();
  tutorials::BasicTutorialEffectView& tutorial = scene.AddTutorial();
  scene.Run(0.1f);

  // The hint list is cumulative, so each check below repeats the earlier steps and also catches a
  // hint sent twice.
  scene.CollectPile();
  EXPECT_EQ(scene.Soft(), scene.playerOptions->DefaultGoldAmount);
  EXPECT_EQ(scene.HintIndices(), (std::vector<int>{0, 1})) << "one move for the whole pile";
  // The marks are read back from the data folder, not from memory, so this holds only if the step
  // has already been saved.
  EXPECT_TRUE(Contains(StoredTutorials(folder.path), TutorialType::Basic_CurrencyCollecting));

  scene.BuildTower();
  EXPECT_EQ(scene.HintIndices(), (std::vector<int>{0, 1, 2}));
  scene.BuildTower();
  EXPECT_EQ(scene.hints.size(), 3u) << "an upgrade after the first tower is no step";

  // The attack sends a null target, which HintIndices reports as -1: the arrow is hidden until the
  // flag may be captured.
  scene.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(scene.HintIndices(), (std::vector<int>{0, 1, 2, -1}));
  EXPECT_TRUE(Contains(StoredTutorials(folder.path), TutorialType::Basic)) << "written at once";
  // A second attack must not store the mark again, hence a count rather than a mere presence
  // check.
  scene.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(scene.CountDone(TutorialType::Basic), 1);

  // The Basic mark is already stored here, but the object has to stay active to hear this signal
  // and the win after it.
  scene.signal<shared::FlagCapturingAllowedSignal>().Dispatch();
  EXPECT_EQ(scene.HintIndices(), (std::vector<int>{0, 1, 2, -1, 3}));
  EXPECT_TRUE(tutorial.gameObject().activeSelf());

  scene.signal<shared::ProcessStateWinSignal>().Dispatch();
  EXPECT_EQ(scene.HintIndices(), (std::vector<int>{0, 1, 2, -1, 3, -1}));
  EXPECT_FALSE(tutorial.gameObject().activeSelf());

  // The total stays at the six hints of 0, 1, 2, -1, 3, -1, so any reaction to these three events
  // would show as a seventh.
  scene.signal<shared::FlagCapturingAllowedSignal>().Dispatch();
  scene.signal<shared::ProcessStateWinSignal>().Dispatch();
  scene.BuildTower();
  EXPECT_EQ(scene.hints.size(), 6u) << "the next state's flag and win are not the tutorial's";
  EXPECT_EQ(log.Errors(), 0);
}

TEST(BasicTutorial, RestartResumesFromTheMarksInTheSave) {
  struct Case {
    const char* name;
    std::vector<TutorialType> done;
    bool towerBuilt;
    bool dropsCoins;
    bool shown;
    // Both lists hold everything sent since the start, so {1} followed by {1, 2} means one new
    // hint, and two equal lists mean the tower changed nothing.
    std::vector<int> hintsAtStart;
    std::vector<int> hintsAfterATower;
  };
  // In the fresh game the tower adds no hint because the coins come first. The Basic mark alone is
  // enough to keep the tutorial hidden, even when the coins were not collected.
  const Case cases[] = {
      {"fresh game", {}, false, true, true, {0}, {0}},
      {"coins collected", {TutorialType::Basic_CurrencyCollecting}, false, false, true, {1}, {1, 2}},
      {"coins collected, tower built", {TutorialType::Basic_CurrencyCollecting}, true, false, true, {2}, {2}},
      {"quit during the attack",
       {TutorialType::Basic_CurrencyCollecting, TutorialType::Basic},
       true,
       false,
       false,
       {},
       {}},
      {"attacked before collecting", {TutorialType::Basic}, false, false, false, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder folder;
    TutorialScene scene(folder.path);
    // The marks and the tower have to be in place before the tutorial is added, since its first
    // step is chosen from them.
    scene.Start(c.done, c.towerBuilt);
    tutorials::BasicTutorialEffectView& tutorial = scene.AddTutorial();
    scene.Run(0.1f);
    EXPECT_EQ(scene.spawns.size(), c.dropsCoins ? 1u : 0u);
    EXPECT_EQ(scene.currenciesContainer->children().size(), c.dropsCoins ? 1u : 0u);
    EXPECT_EQ(tutorial.gameObject().activeSelf(), c.shown);
    EXPECT_EQ(scene.HintIndices(), c.hintsAtStart);
    scene.BuildTower();
    EXPECT_EQ(scene.HintIndices(), c.hintsAfterATower);
    // Both hidden cases begin with the Basic mark in the save, so a count of 1 is that same mark
    // and the attack has added none.
    if (!c.shown) {
      scene.signal<shared::StartAttackSignal>().Dispatch();
      EXPECT_EQ(scene.CountDone(TutorialType::Basic), 1) << "a finished tutorial stores nothing more";
    }
  }
}

TEST(BasicTutorial, AttackWithoutATowerStillLeadsToTheFlag) {
  struct Case {
    const char* name;
    std::vector<TutorialType> done;
    bool collectCoins;
  };
  // Before the attack the lists are {0, 1}, {1} and {0}, so the arrow is hidden from the tower
  // step twice and from the coin step once.
  const Case cases[] = {
      {"after collecting the coins", {}, true},
      {"resumed at the tower point", {TutorialType::Basic_CurrencyCollecting}, false},
      {"before collecting the coins", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataFolder folder;
    TutorialScene scene(folder.path);
    scene.Start(c.done);
    scene.AddTutorial();
    scene.Run(0.1f);
    if (c.collectCoins) scene.CollectPile();

    scene.signal<shared::StartAttackSignal>().Dispatch();
    // Calling back() on an empty vector is undefined, so the test stops here if no hint was sent.
    ASSERT_FALSE(scene.hints.empty());
    EXPECT_EQ(scene.hints.back(), nullptr);
    EXPECT_TRUE(Contains(StoredTutorials(folder.path), TutorialType::Basic));
    // Taken after the hiding hint, so the comparison below sees only what the coins and the tower
    // add. In the last case these are the first soft coins banked, which before an attack would
    // have moved the arrow to target 1.
    const size_t hidden = scene.hints.size();
    scene.currencies().AddCurrency(CurrencyType::Soft, 5, false);
    scene.BuildTower();
    EXPECT_EQ(scene.hints.size(), hidden) << "coins and towers during the attack are no step";

    scene.signal<shared::FlagCapturingAllowedSignal>().Dispatch();
    EXPECT_EQ(scene.HintIndices().back(), 3) << "the flag";
  }
}

TEST(BasicTutorial, MissingTargetsHideTheArrow) {
  struct Case {
    int targetCount;
    std::vector<int> hints;  // start, coins, tower, attack, flag, win
  };
  // A step whose target is absent still sends a hint, but a null one. With two targets, indices 0
  // and 1 exist, so the tower step, which wants 2, gives -1, and so does the flag step, which
  // wants 3. All rows therefore keep six entries.
  const Case cases[] = {
      {3, {0, 1, 2, -1, -1, -1}},
      {2, {0, 1, -1, -1, -1, -1}},
      {0, {-1, -1, -1, -1, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.targetCount);
    DataFolder folder;
    TutorialScene scene(folder.path);
    scene.Start();
    tutorials::BasicTutorialEffectView& tutorial = scene.AddTutorial(c.targetCount);
    scene.Run(0.1f);
    // Banked directly instead of through CollectPile, so the step does not depend on a pile having
    // been dropped in the case without targets.
    scene.currencies().AddCurrency(CurrencyType::Soft, 1, false);  // a first coin banked
    scene.BuildTower();
    scene.signal<shared::StartAttackSignal>().Dispatch();
    scene.signal<shared::FlagCapturingAllowedSignal>().Dispatch();
    scene.signal<shared::ProcessStateWinSignal>().Dispatch();
    EXPECT_EQ(scene.HintIndices(), c.hints);
    EXPECT_FALSE(tutorial.gameObject().activeSelf());
  }
}

TEST(BasicTutorial, RemovedTutorialNoLongerListens) {
  DataFolder folder;
  TutorialScene scene(folder.path);
  scene.Start();
  tutorials::BasicTutorialEffectView& tutorial = scene.AddTutorial();
  // Destroyed before any frame has run, while the first hint is still waiting; after a Run the
  // list would already hold it.
  scene.world.Destroy(tutorial.gameObject());
  scene.Run(0.1f);
  EXPECT_TRUE(scene.hints.empty()) << "the pending first hint went with the object";
  // Each of these would add a hint or a stored mark if a listener had outlived the object, so both
  // the list and the count must stay empty.
  scene.currencies().AddCurrency(CurrencyType::Soft, 1, false);
  scene.signal<shared::StartAttackSignal>().Dispatch();
  scene.signal<shared::FlagCapturingAllowedSignal>().Dispatch();
  EXPECT_TRUE(scene.hints.empty());
  EXPECT_EQ(scene.CountDone(TutorialType::Basic), 0);
}

}  // namespace
}  // namespace tutorials_test
