// The analytics events as the SDK receives them: the texts with their parameter groups read
// from the live save, the campaign and the XP level; the durations between a start and its
// end on a pinned clock; the SDK's structured level and progression events beside the texts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "support/SaveFacadeScene.h"

namespace {

using analytics::EventsManager;
using platform::sdk::ProgressionStatus;
using test_support::SaveFacadeScene;
using Steps = std::function<void(SaveFacadeScene&, EventsManager&)>;

// S = 3 (the fourth state, "State_4"), W = 2 (its saved waves), X = 5, T = 2 (two towers built,
// one point bought back to stage 0 does not count).
void PlayingTheFourthState(SaveFacadeScene& s) {
  s.campaign.stateNum = 3;
  s.xp.level = 5;
  s.Save().SavedStates = {{"State_1", 4}, {"State_2", 3}, {"State_3", 5}, {"State_4", 2}};
  // T counts towers and doesn't add up their stages: stages 1, 0 and 3 give 2, not 4.
  s.Save().SavedTowerInfos = {{"a", 1, 0}, {"b", 0, 40}, {"c", 3, 0}};
}

// Each case runs its steps on a new scene and compares the complete list of texts, so an extra,
// missing or reordered event fails it too. At sets the clock to an absolute second and doesn't
// advance it by that amount.
TEST(EventsManager, SendsEachTextAsADesignEventAndLogsIt) {
  struct Case {
    const char* what;
    Steps steps;
    std::vector<std::string> texts;
  };
  // Two parameter groups recur and are easy to mix up. L is S:X:T, here 3:5:2, while P is S:W:X,
  // here 3:2:5.
  const std::vector<Case> cases = {
      {"level start: L", [](auto&, EventsManager& e) { e.LogLevelStart(); }, {"level_start:3:5:2"}},
      {"level win: L and the whole seconds since the level's start",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogLevelStart();
         // Durations are cut to whole seconds, so 75.9 is sent as 75 and not rounded to 76.
         s.At(75.9);
         e.LogLevelWin();
       },
       {"level_start:3:5:2", "level_win:3:5:2:75"}},
      {"a second win has no start any more",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogLevelStart();
         s.At(10);
         e.LogLevelWin();
         s.At(20);
         // The first win used up the start, so this one reports 0 rather than 20.
         e.LogLevelWin();
       },
       {"level_start:3:5:2", "level_win:3:5:2:10", "level_win:3:5:2:0"}},
      {"a respawn reads the level's time and keeps it for the fail",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogLevelStart();
         s.At(30);
         e.LogPlayerRespawn();
         s.At(50.5);
         // The fail puts the wave number between L and the duration, hence 3:5:2, then 2, then 50.
         // Had the respawn used up or reset the start, the last number would not be 50.
         e.LogLevelFail();
       },
       {"level_start:3:5:2", "player_respawn:3:5:2:30", "level_fail:3:5:2:2:50"}},
      {"a restart of the level's time replaces the older start",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogLevelStart();
         s.At(100);
         e.LogLevelStart();
         s.At(104);
         // Measured from the second start, 104 less 100 gives 4.
         e.LogLevelWin();
       },
       {"level_start:3:5:2", "level_start:3:5:2", "level_win:3:5:2:4"}},
      {"wave start and complete with a duration",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogWaveEvent(ProgressionStatus::Start);
         s.At(12.7);
         // Wave texts carry only S and W, and the duration comes after the status.
         e.LogWaveEvent(ProgressionStatus::Complete);
       },
       {"wave:3:2:Start", "wave:3:2:Complete:12"}},
      {"the wave's start is kept: a fail after the complete still measures from it",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogWaveEvent(ProgressionStatus::Start);
         s.At(5);
         e.LogWaveEvent(ProgressionStatus::Complete);
         s.At(9);
         // Unlike a level win, a wave's complete leaves its start in place, so this fail reports 9
         // seconds from the start and not 4 from the complete.
         e.LogWaveEvent(ProgressionStatus::Fail);
       },
       {"wave:3:2:Start", "wave:3:2:Complete:5", "wave:3:2:Fail:9"}},
      {"a wave ended within its first second carries no duration",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogWaveEvent(ProgressionStatus::Start);
         s.At(0.9);
         // The 0.9 seconds are cut to 0, and a wave text drops a zero duration where a level win
         // would write it. The result reads the same as a complete that had no start.
         e.LogWaveEvent(ProgressionStatus::Complete);
       },
       {"wave:3:2:Start", "wave:3:2:Complete"}},
      {"a wave complete without a start in this context",
       [](auto&, EventsManager& e) { e.LogWaveEvent(ProgressionStatus::Complete); },
       {"wave:3:2:Complete"}},
      {"player, camp and level-up events: P",
       [](auto&, EventsManager& e) {
         e.LogPlayerDie();
         e.LogCampDestroyed();
         e.LogPlayerLevelup();
         e.LogPlayerUpgradePopupOpened();
       },
       {"player_die:3:2:5", "camp_destroy:3:2:5", "player_levelup:3:2:5", "upgrade_button:3:2:5"}},
      {"camp heal and upgrade, tower stage, capturing allowed",
       [](auto&, EventsManager& e) {
         // The call's own arguments follow P in the order they are passed. The tower text has no
         // group at all, and the capturing text uses L instead of P.
         e.LogCampHealed(180, 2);
         e.LogCampUpgraded(3);
         e.LogTowerUpgraded("North_Point_2", 1);
         e.LogFlagCapturingAllowed();
       },
       {"base_heal:3:2:5:180:2", "base_upgrade:3:2:5:3", "tower_buy:North_Point_2:1", "capturing_allowed:3:5:2"}},
      {"upgrades bought with coins and for videos",
       [](auto&, EventsManager& e) {
         // Coins and videos differ only in the event's name. The player's upgrades put the fixed
         // word Player where a weapon's id would stand.
         e.LogPlayerUpgradeBought(4);
         e.LogPlayerUpgradeRewardedBought(5);
         e.LogWeaponUpgradeBought("Shotgun", 2);
         e.LogWeaponUpgradeRewardedBought("Minigun", 1);
       },
       {"upgrade_buy:3:2:5:Player:4", "upgrade_ad:3:2:5:Player:5", "upgrade_buy:3:2:5:Shotgun:2",
        "upgrade_ad:3:2:5:Minigun:1"}},
      {"events without parameters",
       [](auto&, EventsManager& e) {
         e.LogInterStart();
         e.LogIAPBuy();
       },
       {"interstitial_show", "inapp_buy"}},
      {"revive: click, then the finished video with its duration",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogReviveButtonClick();
         s.At(31);
         // Here the duration stands before the status, the reverse of the wave texts.
         e.LogReviveFinished();
       },
       {"revive_button:3:2:Start", "revive_button:3:2:31:Complete"}},
      {"rewarded coins: a click that never finished is replaced by the next one",
       [](SaveFacadeScene& s, EventsManager& e) {
         e.LogRewardedCoinsClick(150);
         s.At(60);
         e.LogRewardedCoinsClick(300);
         s.At(65);
         // The time runs from the latest click, 65 less 60, and not from the first one at 0.
         e.LogRewardedCoinsDone(300);
       },
       {"add_money_button:3:2:5:150:Start", "add_money_button:3:2:5:300:Start",
        "add_money_button:3:2:5:300:5:Complete"}},
      {"app quit names the last event sent",
       [](auto&, EventsManager& e) {
         // Nothing has been sent yet, so the text ends in an empty name after the last colon. The
         // later quit names only the event, player_die, without its parameters.
         e.LogAppQuit();
         e.LogPlayerDie();
         e.LogAppQuit();
       },
       {"app_quit:3:2:", "player_die:3:2:5", "app_quit:3:2:player_die"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A shared scene would carry open starts and the last event's name over into the next case.
    SaveFacadeScene s;
    PlayingTheFourthState(s);
    platform::core::LogCapture log;
    c.steps(s, s.events());
    EXPECT_EQ(s.analytics.DesignTexts(), c.texts);
    for (const std::string& text : c.texts) EXPECT_TRUE(log.Contains("Logging event: " + text)) << text;
    // Every design event carries the value 0 (the recorder writes any other value out).
    for (const std::string& call : s.analytics.calls) EXPECT_EQ(call.find(" value "), std::string::npos) << call;
    // Some cases end an event that has no open start, so whatever is logged for that must stay
    // below error level.
    EXPECT_EQ(log.Errors(), 0) << log.Text();
  }
}

// With stateNum 1 the current state is "State_2", and W is the middle number of the text. It is 0
// unless the last saved entry bears that name; the final 1 is the scene's default XP level.
TEST(EventsManager, WaveNumberIsThatOfTheCurrentStateOnly) {
  struct Case {
    const char* what;
    std::vector<data::SavedStateInfo> saved;
    const char* text;
  };
  for (const Case& c : {
           Case{"nothing saved", {}, "player_die:1:0:1"},
           Case{"the last entry is the current state", {{"State_1", 3}, {"State_2", 1}}, "player_die:1:1:1"},
           Case{"the last entry is an earlier state", {{"State_1", 3}}, "player_die:1:0:1"},
           // Only the last entry is looked at, even when the current state's entry is earlier.
           Case{"the current state's entry is not the last", {{"State_2", 2}, {"State_1", 3}}, "player_die:1:0:1"},
       }) {
    SCOPED_TRACE(c.what);
    SaveFacadeScene s;
    s.campaign.stateNum = 1;
    s.Save().SavedStates = c.saved;
    s.events().LogPlayerDie();
    EXPECT_EQ(s.analytics.DesignTexts(), std::vector<std::string>{c.text});
  }
}

// Nothing is saved or set up here, so the level win reads state 0, XP level 1, no towers and a
// duration of 0. The logged id is the event's name, which a revive's click and finish share.
TEST(EventsManager, AnEndWithoutItsStartLogsTheMissingStartAndCountsZero) {
  SaveFacadeScene s;
  platform::core::LogCapture log;
  s.events().LogLevelWin();
  s.events().LogReviveFinished();
  EXPECT_TRUE(log.Contains("Trying to get progression event without event start date. Id: level_start")) << log.Text();
  EXPECT_TRUE(log.Contains("Trying to get progression event without event start date. Id: revive_button"));
  EXPECT_EQ(s.analytics.DesignTexts(), (std::vector<std::string>{"level_win:0:1:0:0", "revive_button:0:0:0:Complete"}));
}

// The clock never moves in this test, so each duration is 0 and only the order and the arguments
// are checked. With state 1, XP level 1 and no towers, L is 1:1:0.
TEST(EventsManager, StructuredEventsGoAroundTheTextsInTheirOrder) {
  SaveFacadeScene s;
  s.Save().SavedStates = {{"State_1", 4}, {"State_2", 1}};
  s.campaign.stateNum = 1;
  EventsManager& e = s.events();
  // Level calls reach the SDK before their text, whereas the progression calls of revives and
  // coins come after theirs.
  e.LogLevelStart();
  e.LogReviveButtonClick();
  e.LogReviveFinished();
  e.LogRewardedCoinsClick(250);
  // The coins' progression calls carry the amount, 250, where those of a revive carry 0.
  e.LogRewardedCoinsDone(250);
  e.LogLevelFail();
  e.LogLevelWin();
  // A suggested video makes only the structured call and sends no design text.
  e.LogSuggestedRewarded("revive_base");
  // The level number is the count of states with saved progress.
  EXPECT_EQ(s.analytics.calls, (std::vector<std::string>{
                                   "level started 2",
                                   "design level_start:1:1:0",
                                   "design revive_button:1:1:Start",
                                   "progression Start revive_button 0",
                                   "design revive_button:1:1:0:Complete",
                                   "progression Complete revive_button 0",
                                   "design add_money_button:1:1:1:250:Start",
                                   "progression Start add_money_button 250",
                                   "design add_money_button:1:1:1:250:0:Complete",
                                   "progression Complete add_money_button 250",
                                   "level failed 2",
                                   "design level_fail:1:1:0:1:0",
                                   "level completed 2",
                                   "design level_win:1:1:0:0",
                                   "suggested revive_base",
                               }));
}

// A level win sends the negative value as it is, 40 less 100 giving -60. The wave text adds a
// duration only when it is above zero, so its complete ends at the status.
TEST(EventsManager, AClockSetBackGivesANegativeDuration) {
  SaveFacadeScene s;
  s.At(100);
  s.events().LogLevelStart();
  s.events().LogWaveEvent(ProgressionStatus::Start);
  s.At(40);
  s.events().LogLevelWin();
  s.events().LogWaveEvent(ProgressionStatus::Complete);
  EXPECT_EQ(s.analytics.DesignTexts(), (std::vector<std::string>{"level_start:0:1:0", "wave:0:0:Start",
                                                                 "level_win:0:1:0:-60", "wave:0:0:Complete"}));
}

}  // namespace
