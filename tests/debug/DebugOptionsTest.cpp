/*
 * Checks that a debug panel drives the game through a set of options and a global wrapper pointer.
 * The fixture registers the options with the panel and points the wrapper at a recorder, so a Run
 * or Set on the panel travels through the options to the recorder, which logs calls and holds the
 * values read back. Values held by the wrapper are taken in on Refresh. Each test begins with the
 * wrapper set, and two clear it midway to show that the options then do without it.
 */
#include "debug/DebugOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/debugpanel/DebugPanel.h"
#include "shared/Debugger.h"

namespace {

using platform::debugpanel::PanelValue;

// Records what the panel asks of the game.
class RecordingActions : public shared::IDebugActions {
 public:
  void LoadEnemyState(int stateNumber) override { calls.push_back("LoadEnemyState " + std::to_string(stateNumber)); }
  void WinLevel() override { calls.push_back("WinLevel"); }
  void LoseLevel() override { calls.push_back("LoseLevel"); }
  void Add50Coins() override { calls.push_back("Add50Coins"); }
  void Add100Xp() override { calls.push_back("Add100Xp"); }
  void DeleteSaves() override { calls.push_back("DeleteSaves"); }
  void ShowBanner() override { calls.push_back("ShowBanner"); }
  void HideBanner() override { calls.push_back("HideBanner"); }
  void ShowOffer() override { calls.push_back("ShowOffer"); }
  shared::DebugValues ReadValues() const override { return values; }
  // Writes into the same struct that ReadValues returns, so a scale set through the panel is also
  // what the next refresh reads.
  void SetTimeScale(float scale) override { values.TimeScale = scale; }

  std::vector<std::string> calls;
  shared::DebugValues values;
};

class DebugOptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel.Register(options);
    shared::Debugger::Wrapper = &actions;
  }
  // The wrapper is a global pointer to a fixture member, so it is cleared before the fixture dies
  // and no later test can reach a dead object.
  void TearDown() override { shared::Debugger::Wrapper = nullptr; }

  debug::DebugOptions options;
  platform::debugpanel::DebugPanel panel;
  RecordingActions actions;
};

TEST_F(DebugOptionsTest, EveryActionReachesTheWrapper) {
  const struct {
    const char* action;
    const char* call;
  } rows[] = {{"WinLevel", "WinLevel"},     {"LoseLevel", "LoseLevel"},     {"Add50Coins", "Add50Coins"},
              {"Add100Xp", "Add100Xp"},     {"DeleteSaves", "DeleteSaves"}, {"ShowBanner", "ShowBanner"},
              {"HideBanner", "HideBanner"}, {"ShowOffer", "ShowOffer"},     {"LoadEnemyState", "LoadEnemyState 0"}};
  for (const auto& row : rows) {
    actions.calls.clear();
    ASSERT_TRUE(panel.Run(row.action)) << row.action;
    EXPECT_EQ(actions.calls, std::vector<std::string>{row.call}) << row.action;
  }
  // Ties the table to the options: an action added without a row here fails the count.
  EXPECT_EQ(options.Actions().size(), std::size(rows));

  // Without a wrapper nothing is asked of anyone.
  shared::Debugger::Wrapper = nullptr;
  actions.calls.clear();
  for (const auto& row : rows) panel.Run(row.action);
  EXPECT_TRUE(actions.calls.empty());
}

TEST_F(DebugOptionsTest, TheStateToLoadIsEditedAndTold) {
  std::vector<std::string> changed;
  platform::ioc::Connection c =
      options.PropertyChanged.AddListener([&](const std::string& n) { changed.push_back(n); });
  ASSERT_TRUE(panel.Set("LoadedStateNumber", 9));
  // The -4 is stored as 0, so the values run 9, 0, 9, 9 and the last, being no change, sends no
  // notice: three in all.
  ASSERT_TRUE(panel.Set("LoadedStateNumber", -4));
  EXPECT_EQ(options.LoadedStateNumber(), 0) << "no state before the first";
  ASSERT_TRUE(panel.Set("LoadedStateNumber", 9));
  ASSERT_TRUE(panel.Set("LoadedStateNumber", 9));
  panel.Run("LoadEnemyState");
  EXPECT_EQ(actions.calls.back(), "LoadEnemyState 9");
  EXPECT_EQ(changed, (std::vector<std::string>{"LoadedStateNumber", "LoadedStateNumber", "LoadedStateNumber"}))
      << "told only of real changes";
}

TEST_F(DebugOptionsTest, ValuesAreTheWrappersOfTheLastRefreshOrNone) {
  actions.values.LiveEnemies = 7;
  actions.values.IsIntersCooldownReady = true;
  actions.values.CoinsButtonShowingDelay = 2.5f;
  panel.Refresh();
  EXPECT_EQ(std::get<int>(*panel.Get("LiveEnemies")), 7);
  EXPECT_TRUE(std::get<bool>(*panel.Get("IsIntersCooldownReady")));
  EXPECT_FLOAT_EQ(std::get<float>(*panel.Get("CoinsButtonShowingDelay")), 2.5f);

  ASSERT_TRUE(panel.Set("TimeScale", 3.f));
  EXPECT_FLOAT_EQ(actions.values.TimeScale, 3.f);
  EXPECT_FLOAT_EQ(std::get<float>(*panel.Get("TimeScale")), 3.f) << "shown before the next refresh";

  shared::Debugger::Wrapper = nullptr;
  panel.Refresh();
  // With no wrapper a refresh empties the properties, except the state number, which the options
  // hold themselves.
  for (const auto& p : options.Properties()) {
    if (p.name == "LoadedStateNumber") continue;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*panel.Get(p.name))) << p.name;
  }
  // Set still returns true here; the recorder's 3 shows that the 2 went nowhere.
  EXPECT_TRUE(panel.Set("TimeScale", 2.f));
  EXPECT_FLOAT_EQ(actions.values.TimeScale, 3.f) << "no wrapper, nothing to set";
}

}  // namespace
