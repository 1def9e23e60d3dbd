// The debug panel's actions on the real game, headless: each is run by name through the panel,
// as its buttons do, and reaches the game through the Debugger's wrapper of the current
// context. The restarting actions go through the loading scene, which builds a new context.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "data/ICurrencyBalances.h"
#include "data/IGameModel.h"
#include "debug/DebugOptions.h"
#include "debug/DebuggerWrapper.h"
#include "platform/core/Log.h"
#include "platform/sdk/NullSdk.h"
#include "shared/Debugger.h"
#include "shared/IPlayerCamp.h"
#include "shared/Signals.h"
#include "support/WholeGameTest.h"

namespace fs = std::filesystem;
using platform::debugpanel::PanelValue;

namespace {

// Each test starts the whole game and then works it through the panel that the game owns. The
// inherited context_ and soldier_ point into the running game, so whatever rebuilds the main
// context must fetch them again before they are used: WaitForRestart does so after a restart from
// the panel, and the banner test, which builds its own game, sets context_ itself.
class DebugPanelActions : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("debug_panel_actions");
    // DebugOptions::Current outlives the games, so a number chosen by one test (8 or 2 below)
    // would carry over into the next. It is therefore put back to 0 both before and after each
    // test.
    debug::DebugOptions::Current.SetLoadedStateNumber(0);
  }
  void TearDown() override {
    WholeGameTest::TearDown();
    debug::DebugOptions::Current.SetLoadedStateNumber(0);
  }

  platform::debugpanel::DebugPanel& Panel() { return game_->debugPanel(); }
  template <class T>
  T Value(const char* property) {
    // Refreshing first makes the value that of the game as it is now, not of an earlier reading.
    Panel().Refresh();
    const std::optional<PanelValue> v = Panel().Get(property);
    // The held type must match T exactly, with no conversion between int and float. A missing
    // property or another type fails the test without stopping it, and the caller goes on with
    // T{}, such as 0 or false.
    EXPECT_TRUE(v && std::holds_alternative<T>(*v)) << property;
    return v && std::holds_alternative<T>(*v) ? std::get<T>(*v) : T{};
  }
  template <class T>
  T* Get() {
    return context_->injector().Get<T>();
  }
  // Reads what is on disk at this moment, without asking for a pending save to be written, so the
  // tests can tell whether an action wrote the file at once. A missing file reads as "" just as an
  // empty one does.
  std::string SaveText() const {
    std::ifstream in(dataDir_ / "Saves" / "Save.txt");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Frames until a new main context has started (the restart goes through the loading scene).
  void WaitForRestart() {
    // The new context may well be allocated where the old one was: watch for the gap between
    // them (the loading scene) rather than for a new address.
    app::MainContext* old = context_;
    bool wentAway = false;
    // At most 900 frames, which is 15 seconds at 60 frames a second.
    for (int i = 0; i < 60 * 15; ++i) {
      app::MainContext* now = FindContext();
      if (!now) wentAway = true;
      // Either sign is enough: a frame without any context, or a context at another address. If
      // the new one lands on the old address, only wentAway tells them apart.
      if (now && (wentAway || now != old)) break;
      game_->Frame(kDt);
    }
    context_ = FindContext();
    // By now old may point to a destroyed context, so it is only compared and never dereferenced.
    ASSERT_TRUE(wentAway || context_ != old) << "the game did not start again";
    ASSERT_NE(context_, nullptr);
    ASSERT_FALSE(context_->failed());
    Frames(1);
    // The soldier found earlier went with the previous scene, so he is looked up again in the new
    // one.
    soldier_ = game_->world().Find("Player");
    ASSERT_NE(soldier_, nullptr);
  }
  // Starts the attack as a player would, by walking the soldier to the camp's attack point. A
  // failed ASSERT returns from this helper only, which is why callers wrap it in
  // ASSERT_NO_FATAL_FAILURE.
  void StartTheAttack() {
    platform::core::Transform* attackPoint = game_->world().Find("Home")->transform().Find("AttackPoint");
    ASSERT_NE(attackPoint, nullptr);
    int starts = 0;
    platform::ioc::Connections listen;
    // Listening begins before the walk, so a signal sent on the way is counted too. The
    // connections are declared after the counter and so are destroyed before it.
    listen.Listen(Get<shared::StartAttackSignal>(), [&] { ++starts; });
    ASSERT_TRUE(WalkTo(attackPoint->position()));
    for (int i = 0; i < 5 * 60 && starts == 0; ++i) game_->Frame(kDt);
    ASSERT_EQ(starts, 1);
  }
};

TEST_F(DebugPanelActions, EachContextRegistersItsWrapperAndTakesItAwayWhenItGoes) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  EXPECT_EQ(Panel().options(), &debug::DebugOptions::Current);
  EXPECT_EQ(shared::Debugger::Wrapper, Get<debug::DebuggerWrapper>());
  game_.reset();
  // The context was destroyed with the game, so the pointer must not be left dangling.
  context_ = nullptr;
  EXPECT_EQ(shared::Debugger::Wrapper, nullptr) << "no action may reach a context that is gone";
  // Without a wrapper the values read as none and the actions do nothing.
  debug::DebugOptions::Current.Refresh();
  EXPECT_FALSE(debug::DebugOptions::Current.Values());
  // The panel went with the game, so these are called on the options directly. The check is simply
  // that they return with no wrapper to act on.
  debug::DebugOptions::Current.WinLevel();
  debug::DebugOptions::Current.DeleteSaves();
}

TEST_F(DebugPanelActions, LiveValuesFollowThePlayAndTheTimeScaleIsEditable) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(1);
  EXPECT_EQ(Value<int>("LiveEnemies"), 0) << "nothing attacks before the attack";
  EXPECT_NEAR(Value<float>("FrameTimeMs"), 1000.f / 60, 0.01f);
  EXPECT_TRUE(Value<bool>("IsConfigInitialized")) << "the local configuration is ready after half a second";

  ASSERT_NO_FATAL_FAILURE(StartTheAttack());
  int enemies = 0, bullets = 0;
  // The highest counts are kept, so an enemy and a bullet need not be alive in the same frame. The
  // loop ends once both have been seen, or after 1200 frames.
  for (int i = 0; i < 20 * 60 && (enemies == 0 || bullets == 0); ++i) {
    game_->Frame(kDt);
    enemies = std::max(enemies, Value<int>("LiveEnemies"));
    bullets = std::max(bullets, Value<int>("LiveBullets"));
  }
  EXPECT_GT(enemies, 0);
  EXPECT_GT(bullets, 0) << "he shoots at what comes";

  EXPECT_TRUE(Panel().Set("TimeScale", 2.5f));
  EXPECT_FLOAT_EQ(game_->world().time().timeScale, 2.5f);
  EXPECT_FLOAT_EQ(Value<float>("TimeScale"), 2.5f);
  const double before = game_->world().time().time;
  Frames(1);
  // Sixty frames of 1/60 s, scaled by 2.5, make 2.5 s. The tolerance of 0.05 leaves room for one
  // scaled frame, about 0.042 s.
  EXPECT_NEAR(game_->world().time().time - before, 2.5, 0.05) << "a second of real time is 2.5 of game time";
  // A value above the range is accepted and limited to the maximum, so Set still returns true;
  // only the read-only property below is refused.
  EXPECT_TRUE(Panel().Set("TimeScale", 1000.f));
  EXPECT_FLOAT_EQ(game_->world().time().timeScale, debug::DebugOptions::MaxTimeScale);
  EXPECT_FALSE(Panel().Set("LiveEnemies", 3)) << "a read-only value";
}

TEST_F(DebugPanelActions, WinLevelEndsTheStatesWavesSoItsFlagCanBeTaken) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  ASSERT_NO_FATAL_FAILURE(StartTheAttack());
  Frames(3);
  auto* states = Get<campaign::StatesManager>();
  auto* model = Get<data::IGameModel>();
  int flagOpenings = 0;
  platform::ioc::Connections listen;
  listen.Listen(Get<shared::FlagCapturingAllowedSignal>(), [&] { ++flagOpenings; });
  platform::core::LogCapture log;

  ASSERT_TRUE(Panel().Run("WinLevel"));
  Frames(3);
  EXPECT_EQ(flagOpenings, 1);
  EXPECT_TRUE(model->AttackingEnemies().empty());
  EXPECT_TRUE(model->EnemySpawningBarracks().empty());
  // Five more seconds give a barrack that still had a spawn pending the time to show it.
  Frames(5);
  EXPECT_EQ(Value<int>("LiveEnemies"), 0) << "no barrack spawns after the win";

  // Popups may follow one another, so they are declined until a call finds none, and only then
  // does the soldier walk to the flag.
  while (DeclinePopups(1)) {}
  platform::core::Transform* flag = game_->world().Find("State_1")->transform().Find("Flag");
  ASSERT_TRUE(WalkTo(flag->position(), 0.8f, 30));
  // WinLevel only opens the flag. The state number moves from 0 to 1 once the soldier has stood
  // there long enough to take it, for which he gets up to 20 seconds.
  for (int second = 0; second < 20 && states->CurrentEnemyStateNum() == 0; ++second) Frames(1);
  EXPECT_EQ(states->CurrentEnemyStateNum(), 1) << "the state is won";
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(DebugPanelActions, LoseLevelDestroysTheCamp) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  ASSERT_NO_FATAL_FAILURE(StartTheAttack());
  shared::IPlayerCamp* camp = Get<data::IGameModel>()->PlayerCamp();
  ASSERT_NE(camp, nullptr);
  ASSERT_FALSE(camp->IsDestroyed());
  int loseEffects = 0;
  platform::ioc::Connections listen;
  listen.Listen(Get<shared::StartStateLoseEffectSignal>(), [&] { ++loseEffects; });

  ASSERT_TRUE(Panel().Run("LoseLevel"));
  Frames(1);
  EXPECT_TRUE(camp->IsDestroyed());
  // Exactly one: a camp destroyed by the panel must not announce the loss twice.
  EXPECT_EQ(loseEffects, 1);
  EXPECT_TRUE(Get<data::IGameModel>()->IsLevelLose());
}

TEST_F(DebugPanelActions, CoinsAndExperienceAreAdded) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  auto* balances = Get<data::ICurrencyBalances>();
  auto* facade = Get<data::DataManager>();
  const int coins = balances->GetCurrency(shared::CurrencyType::Soft);
  const float xp = facade->SaveInfo()->PlayerXp;

  // Kept apart from the balance above, because the two can differ while the tutorial's pile is
  // untaken. After the restart, save is compared with save.
  const int savedCoins = facade->SaveInfo()->SoftCount;
  ASSERT_TRUE(Panel().Run("Add50Coins"));
  EXPECT_EQ(balances->GetCurrency(shared::CurrencyType::Soft), coins + 50);
  // Written at once: a game closed now keeps them (shown once the tutorial's pile is taken).
  ASSERT_NO_FATAL_FAILURE(Boot());
  // Fetched anew, since facade and balances belong to the context from before the restart.
  EXPECT_EQ(Get<data::DataManager>()->SaveInfo()->SoftCount, savedCoins + 50);

  ASSERT_TRUE(Panel().Run("Add100Xp"));
  EXPECT_FLOAT_EQ(Get<data::DataManager>()->SaveInfo()->PlayerXp, xp + 100);
}

TEST_F(DebugPanelActions, LoadEnemyStateStartsTheGameOnTheTenthState) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  // Orders count from 0: eight and every state before it are played, the tenth is the target.
  ASSERT_TRUE(Panel().Set("LoadedStateNumber", 8));
  EXPECT_EQ(debug::DebugOptions::Current.LoadedStateNumber(), 8);
  platform::core::LogCapture log;
  ASSERT_TRUE(Panel().Run("LoadEnemyState"));
  // No frame has run since the action, so the file must have been written within Run itself.
  EXPECT_NE(SaveText().find("State_9"), std::string::npos) << "written before the restart";

  ASSERT_NO_FATAL_FAILURE(WaitForRestart());
  auto* states = Get<campaign::StatesManager>();
  // Orders 0 to 8 make nine played states, so the next order is 9. Ids count from 1, which makes
  // that state State_10 and the last saved one State_9.
  EXPECT_EQ(states->CurrentEnemyStateNum(), 9);
  EXPECT_EQ(states->CurrentEnemyStateId(), "State_10");
  const auto& saved = Get<data::DataManager>()->SaveInfo()->SavedStates;
  ASSERT_EQ(saved.size(), 9u);
  EXPECT_EQ(saved.back().Id, "State_9");
  EXPECT_EQ(saved.back().DoneWavesCount, 5) << "every wave of a played state is done";
  EXPECT_EQ(shared::Debugger::Wrapper, Get<debug::DebuggerWrapper>()) << "the new context's wrapper took over";
  Frames(2);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(DebugPanelActions, DeleteSavesEmptiesTheSaveAndTheGameStartsFresh) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  // Some progress to forget: coins and three states played.
  ASSERT_TRUE(Panel().Run("Add50Coins"));
  // Orders 0, 1 and 2 are played, so the game restarts with state number 3 as its target.
  ASSERT_TRUE(Panel().Set("LoadedStateNumber", 2));
  ASSERT_TRUE(Panel().Run("LoadEnemyState"));
  ASSERT_NO_FATAL_FAILURE(WaitForRestart());
  ASSERT_EQ(Get<campaign::StatesManager>()->CurrentEnemyStateNum(), 3);
  Frames(0.5f);
  const int freshCoins = 0;

  platform::core::LogCapture log;
  ASSERT_TRUE(Panel().Run("DeleteSaves"));
  // This has to be read before any frame runs, because the restarted game writes a fresh save into
  // the same file, as checked further down.
  EXPECT_EQ(SaveText(), "") << "the save file is emptied at once";

  ASSERT_NO_FATAL_FAILURE(WaitForRestart());
  EXPECT_EQ(Get<campaign::StatesManager>()->CurrentEnemyStateNum(), 0);
  EXPECT_EQ(Get<data::ICurrencyBalances>()->GetCurrency(shared::CurrencyType::Soft), freshCoins);
  const data::SaveInfo* save = Get<data::DataManager>()->SaveInfo();
  ASSERT_NE(save, nullptr);
  EXPECT_TRUE(save->SavedStates.empty());
  EXPECT_NE(game_->world().Find("Tutorial"), nullptr) << "a first start shows the tutorial again";
  EXPECT_FALSE(SaveText().empty()) << "the fresh save is written";
  Frames(2);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// Advertisements that record the banner calls; everything else stays empty.
class BannerRecordingSdk : public platform::sdk::NullSdk {
 public:
  bool IsInitialized() const override { return true; }
  void LoadBanner() override { calls.push_back("load"); }
  void ShowBanner() override { calls.push_back("show"); }
  void HideBanner() override { calls.push_back("hide"); }
  // The calls in the order they came, so a test can check both their order and their number.
  std::vector<std::string> calls;
};

TEST_F(DebugPanelActions, TheBannerIsShownAndHiddenAndAnOfferAsked) {
  BannerRecordingSdk sdk;
  options_.noAds = false;
  game_.reset();
  // Built by hand because the SDK has to be handed over between construction and Boot.
  game_ = std::make_unique<app::GameApplication>(options_);
  game_->UseSdk(&sdk, &sdk);
  ASSERT_TRUE(game_->Boot());
  context_ = FindContext();
  ASSERT_NE(context_, nullptr);
  Frames(1);  // the remote configuration is ready

  // The game asks for its banner at start; once it has loaded, the panel shows and hides it.
  ASSERT_FALSE(sdk.calls.empty());
  EXPECT_EQ(sdk.calls.front(), "load");
  // The recording SDK loads nothing, so the test itself reports the banner as loaded.
  sdk.OnBannerLoaded().Dispatch();
  // Forgets the calls made during the start, leaving only those caused by the panel.
  sdk.calls.clear();
  ASSERT_TRUE(Panel().Run("HideBanner"));
  ASSERT_TRUE(Panel().Run("ShowBanner"));
  EXPECT_EQ(sdk.calls, (std::vector<std::string>{"hide", "show"}));

  std::vector<shared::ShowingOrderPopupCase> asked;
  platform::ioc::Connections listen;
  listen.Listen(Get<shared::TryShowOfferPopupSignal>(), [&](shared::ShowingOrderPopupCase c) { asked.push_back(c); });
  ASSERT_TRUE(Panel().Run("ShowOffer"));
  EXPECT_EQ(asked, (std::vector<shared::ShowingOrderPopupCase>{shared::ShowingOrderPopupCase::OnGameEntered}));
  // The game holds pointers to the local sdk, so it must be gone before sdk leaves scope; TearDown
  // would come too late.
  game_.reset();
}

}  // namespace
