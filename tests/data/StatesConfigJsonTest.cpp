// The level data's document: what the authoring tool writes reads back as the same records,
// in the member order the remote value uses; and a text from outside (remote or shipped)
// never stops the reading: each fault is logged with its place and only its part is lost.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "data/StatesConfigJson.h"
#include "platform/core/Log.h"

namespace {

using data::StateRemoteInfo;
using data::StatesConfigJson;

// Builds one state that takes both paths of the writer: an enemy without overrides next to one
// with them, and a barrack with stages next to one without. Each call returns a fresh copy, so
// tests can change theirs freely.
StateRemoteInfo SampleState() {
  StateRemoteInfo s;
  s.Id = "State_3";
  s.HpMultiplier = 1.06f;
  s.SpeedMultiplier = 1.02f;
  s.StateNumber = 2;
  s.WinReward = 90;
  // OverrideValues keeps its default here, so only the type, position and rotation of this enemy
  // are written.
  data::FakeEnemyRemoteInfo plain;
  plain.Type = shared::EnemyType::Lvl_2;
  plain.Position = {-3.45f, 0, 105.5f};
  plain.Rotation = {0, 180, 0};
  data::FakeEnemyRemoteInfo tuned;
  tuned.Type = shared::EnemyType::Plane;
  tuned.Position = {1, 2, 3};
  tuned.Rotation = {10, 20, 30};
  // This flag decides whether the numbers below are written at all. Without it they would be left
  // out and the round trip would not compare equal.
  tuned.OverrideValues = true;
  tuned.HitPoints = 120.5f;
  tuned.XpPoints = 7;
  tuned.DamageAmount = 12;
  tuned.DamageHitRadius = 0.3f;
  tuned.RewardAmount = 9;
  tuned.HardDropChances = 0.1f;
  tuned.MinMaxHardAmount = {1, 4};
  tuned.PlayerAttackDamage = 5;
  tuned.MinMaxMovingSpeed = {2.2f, 2.8f, 0};
  tuned.UnfollowDistance = 14;
  // The key order test relies on these positions: index 0 has no overrides, index 1 has them.
  s.FirstWaveEnemies = {plain, tuned};
  data::BarrackSpawnStage stage;
  stage.Type = shared::EnemyType::Kami;
  stage.Count = 3;
  stage.SpawnRate = 0.7f;
  stage.IsFlagDefenders = true;
  stage.SpawnFirstWithoutDelay = true;
  // The first barrack waits 1.5 and holds one filled and one default stage; the second has a delay
  // of 0 and an empty stage list, which must come back as empty.
  s.StateBarracks = std::vector<data::BarrackRemoteInfo>{{1.5f, {stage, data::BarrackSpawnStage{}}}, {0, {}}};
  return s;
}

TEST(StatesConfigJson, WhatIsWrittenReadsBackTheSame) {
  StateRemoteInfo noBarracks = SampleState();
  noBarracks.Id = "State_4";
  // An absent barrack list is not equal to an empty one, so the reader has to keep the two apart.
  // The empty enemy list below covers the other case.
  noBarracks.StateBarracks.reset();
  noBarracks.FirstWaveEnemies.clear();
  const std::vector<StateRemoteInfo> states = {SampleState(), noBarracks};

  platform::core::LogCapture log;
  const std::string text = StatesConfigJson::Write(states);
  const auto read = StatesConfigJson::Read(text, "test");
  ASSERT_TRUE(read.has_value()) << log.Text();
  EXPECT_EQ(*read, states);
  // Writing the read records again must give the same text, which also catches differences in form
  // that comparing records can't show.
  EXPECT_EQ(StatesConfigJson::Write(*read), text);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST(StatesConfigJson, WritesTheMembersInTheirOrderAndLeavesOutWhatIsNotOverridden) {
  // ordered_json keeps the members in document order; plain nlohmann::json would sort the keys and
  // hide a wrong order.
  const auto doc = nlohmann::ordered_json::parse(StatesConfigJson::Write({SampleState()}));
  auto keys = [](const nlohmann::ordered_json& j) {
    std::vector<std::string> out;
    for (auto it = j.begin(); it != j.end(); ++it) out.push_back(it.key());
    return out;
  };
  const auto& state = doc[0];
  EXPECT_EQ(keys(state), (std::vector<std::string>{"Id", "HpMultiplier", "SpeedMultiplier", "StateNumber", "WinReward",
                                                   "FirstWaveEnemies", "StateBarracks"}));
  EXPECT_EQ(keys(state["FirstWaveEnemies"][0]),
            (std::vector<std::string>{"Type", "Position", "Rotation", "OverrideValues"}));
  // AttackDistance is expected although SampleState never sets it: the flag brings out the whole
  // group of numbers, including those still at their defaults.
  EXPECT_EQ(keys(state["FirstWaveEnemies"][1]),
            (std::vector<std::string>{"Type", "Position", "Rotation", "OverrideValues", "HitPoints", "XpPoints",
                                      "DamageAmount", "DamageHitRadius", "RewardAmount", "HardDropChances",
                                      "MinMaxHardAmount", "AttackDistance", "PlayerAttackDamage", "MinMaxMovingSpeed",
                                      "UnfollowDistance"}));
  EXPECT_EQ(keys(state["FirstWaveEnemies"][0]["Position"]), (std::vector<std::string>{"X", "Y", "Z"}));
  EXPECT_EQ(keys(state["StateBarracks"][0]), (std::vector<std::string>{"StartDelay", "SpawnStages"}));
  EXPECT_EQ(keys(state["StateBarracks"][0]["SpawnStages"][0]),
            (std::vector<std::string>{"Type", "Count", "SpawnRate", "IsFlagDefenders", "SpawnFirstWithoutDelay"}));
  // Floats are written in their shortest form, so the file shows what the designer typed.
  EXPECT_EQ(state["HpMultiplier"].dump(), "1.06");

  StateRemoteInfo none = SampleState();
  none.StateBarracks.reset();
  EXPECT_TRUE(nlohmann::json::parse(StatesConfigJson::Write({none}))[0]["StateBarracks"].is_null());
}

// Texts that give no records at all: the caller then keeps the scene's values.
TEST(StatesConfigJson, ATextWithoutRecordsGivesNothing) {
  // Three ways to end with nothing: text that isn't complete JSON, JSON whose root is not a list,
  // and a list that yields no state. In the last case each bad element is dropped, and the empty
  // remainder counts as no value rather than as an empty list.
  const struct {
    const char* text;
    // Null means that the log is not checked for this case.
    const char* message;
  } cases[] = {
      {"", "test can't be parsed"},
      {"[{\"Id\": \"State_1\"", "test can't be parsed"},
      {"\"\"", "test: expected a list of states"},
      {"{\"Id\": \"State_1\"}", "test: expected a list of states"},
      {"[]", nullptr},
      {"[1, \"x\"]", "test: [1]: expected an object; state left out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    platform::core::LogCapture log;
    EXPECT_FALSE(StatesConfigJson::Read(c.text, "test").has_value());
    if (c.message) {
      EXPECT_TRUE(log.Contains(std::string("StatesConfigJson -> ") + c.message)) << log.Text();
    }
  }
}

// One wrong part loses only that part; every fault names its place.
TEST(StatesConfigJson, AWrongPartIsLoggedWithItsPlaceAndOnlyItIsLost) {
  // Each record is valid JSON with a fault in its content, so parsing succeeds and the fault must
  // be handled member by member. For example, 1e300 fits a double but not a float, so HpMultiplier
  // stays at its default of 1.
  const struct {
    const char* record;
    const char* message;  // after "StatesConfigJson -> test: "
    // Receives the first record that was read, to show both what was lost and what survived.
    std::function<void(const StateRemoteInfo&)> check;
  } cases[] = {
      {R"({"Id": 4, "WinReward": 70})", "[0].Id: expected a text",
       [](const StateRemoteInfo& s) {
         EXPECT_EQ(s.Id, "");
         EXPECT_EQ(s.WinReward, 70);
       }},
      {R"({"Id": "A", "WinReward": 1.5, "HpMultiplier": 2})", "[0].WinReward: expected an integer",
       [](const StateRemoteInfo& s) {
         // A fractional number is refused rather than cut to 1, so the default of 0 stays.
         EXPECT_EQ(s.WinReward, 0);
         // An integer is accepted where a float is wanted, and this member is read although
         // WinReward before it failed.
         EXPECT_FLOAT_EQ(s.HpMultiplier, 2);
       }},
      {R"({"Id": "A", "HpMultiplier": 1e300})", "[0].HpMultiplier: expected a number within the float range",
       [](const StateRemoteInfo& s) { EXPECT_FLOAT_EQ(s.HpMultiplier, 1); }},
      {R"({"Id": "A", "FirstWaveEnemies": [7, {"Type": 2, "Position": [1, 2, 3]}]})",
       "[0].FirstWaveEnemies[0]: expected an object; entry left out",
       [](const StateRemoteInfo& s) {
         // The 7 is left out and the object after it moves from index 1 to 0, while the message
         // gives the place in the source text. A failed ASSERT here leaves only this lambda, not
         // the whole test.
         ASSERT_EQ(s.FirstWaveEnemies.size(), 1u);
         // Type is stored as a number, and 2 reads as Lvl_3. The enemy is kept even though its
         // Position is an array and can't be read.
         EXPECT_EQ(s.FirstWaveEnemies[0].Type, shared::EnemyType::Lvl_3);
       }},
      {R"({"Id": "A", "FirstWaveEnemies": [{"Type": 2, "Position": [1, 2, 3]}]})",
       "[0].FirstWaveEnemies[0].Position: expected an object with X, Y and Z",
       [](const StateRemoteInfo& s) { EXPECT_EQ(s.FirstWaveEnemies.at(0).Position, data::SimpleVector3()); }},
      {R"({"Id": "A", "FirstWaveEnemies": {"Type": 2}})", "[0].FirstWaveEnemies: expected a list",
       [](const StateRemoteInfo& s) { EXPECT_TRUE(s.FirstWaveEnemies.empty()); }},
      {R"({"Id": "A", "StateBarracks": {"StartDelay": 1}})", "[0].StateBarracks: expected a list or null",
       [](const StateRemoteInfo& s) { EXPECT_FALSE(s.StateBarracks.has_value()); }},
      {R"({"Id": "A", "StateBarracks": [{"StartDelay": "soon", "SpawnStages": [{"Count": "3", "SpawnRate": 2}]}]})",
       "[0].StateBarracks[0].StartDelay: expected a number",
       [](const StateRemoteInfo& s) {
         // The barrack stays in the list despite two faults inside it, the delay and the stage's
         // count; only the message for the delay is checked.
         ASSERT_EQ(s.StateBarracks->size(), 1u);
         EXPECT_FLOAT_EQ((*s.StateBarracks)[0].StartDelay, 0);
         ASSERT_EQ((*s.StateBarracks)[0].SpawnStages.size(), 1u);
         // The quoted "3" is not converted to a number, so Count keeps its default, while
         // SpawnRate beside it is still read.
         EXPECT_EQ((*s.StateBarracks)[0].SpawnStages[0].Count, 0);
         EXPECT_FLOAT_EQ((*s.StateBarracks)[0].SpawnStages[0].SpawnRate, 2);
       }},
      // Without OverrideValues the template's numbers stand, whatever the members say.
      {R"({"Id": "A", "FirstWaveEnemies": [{"Type": 0, "OverrideValues": false, "HitPoints": 999}]})", nullptr,
       [](const StateRemoteInfo& s) { EXPECT_FLOAT_EQ(s.FirstWaveEnemies.at(0).HitPoints, 0); }},
      {R"({"Id": "A", "FirstWaveEnemies": [{"Type": 0, "OverrideValues": "yes", "HitPoints": 999}]})",
       "[0].FirstWaveEnemies[0].OverrideValues: expected true or false",
       [](const StateRemoteInfo& s) { EXPECT_FALSE(s.FirstWaveEnemies.at(0).OverrideValues); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    platform::core::LogCapture log;
    // The record goes first in a list of two, which is why the expected places start with [0]. The
    // good record after it shows that a fault does not end the reading.
    const auto read = StatesConfigJson::Read(std::string("[") + c.record + ", {\"Id\": \"Next\"}]", "test");
    ASSERT_TRUE(read.has_value()) << log.Text();
    // Must hold before the two elements are indexed below, as a shorter list would be read past
    // its end.
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[1].Id, "Next") << "the next record is read all the same";
    c.check((*read)[0]);
    if (c.message) {
      EXPECT_TRUE(log.Contains(std::string("StatesConfigJson -> test: ") + c.message)) << log.Text();
    } else {
      // Here a null message is a claim of its own: the record must be read without a single error.
      EXPECT_EQ(log.Errors(), 0) << log.Text();
    }
  }
}

// The remote value is outside input: its lists are cut where no campaign goes.
TEST(StatesConfigJson, ListsAreCutAtTheirLimits) {
  // Goes past each limit by its own amount: 5 enemies, 1 barrack, 2 stages in the first barrack
  // and 1 state.
  StateRemoteInfo big;
  big.Id = "Big";
  big.FirstWaveEnemies.resize(StatesConfigJson::MaxFirstWaveEnemies + 5);
  big.StateBarracks = std::vector<data::BarrackRemoteInfo>(StatesConfigJson::MaxBarracks + 1);
  (*big.StateBarracks)[0].SpawnStages.resize(StatesConfigJson::MaxStages + 2);
  std::vector<StateRemoteInfo> many(StatesConfigJson::MaxStates + 1);
  many[0] = big;

  platform::core::LogCapture log;
  // The oversized lists pass through Write first, so the sizes checked below show the cut made on
  // reading.
  const auto read = StatesConfigJson::Read(StatesConfigJson::Write(many), "test");
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->size(), StatesConfigJson::MaxStates);
  EXPECT_EQ((*read)[0].FirstWaveEnemies.size(), StatesConfigJson::MaxFirstWaveEnemies);
  EXPECT_EQ((*read)[0].StateBarracks->size(), StatesConfigJson::MaxBarracks);
  EXPECT_EQ((*read)[0].StateBarracks->at(0).SpawnStages.size(), StatesConfigJson::MaxStages);
  // The expected texts carry the limits as literal numbers, whereas the size checks above use the
  // constants.
  EXPECT_TRUE(log.Contains("more than 1000 states; the rest are left out")) << log.Text();
  EXPECT_TRUE(log.Contains("test: [0].FirstWaveEnemies: more than 500 entries")) << log.Text();
  EXPECT_TRUE(log.Contains("test: [0].StateBarracks[0].SpawnStages: more than 256 entries")) << log.Text();
  // One error for each list that was cut, not for each entry: 1 + 5 + 1 + 2 = 9 entries are left
  // out, but only four lists are too long.
  EXPECT_EQ(log.Errors(), 4);
}

}  // namespace
