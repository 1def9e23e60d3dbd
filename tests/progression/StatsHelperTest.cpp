/*
 * Checks the rules for XP levels, upgrading stages, camp stats and weapons on small hand-built
 * tables, without an injector or a save on disk. The static queries take a bare table or an
 * options and save pair, so a case changes a field or two and asks again. Error counts separate
 * two kinds of zero: data that is merely absent gives zero silently, while an index outside a
 * table gives zero and logs an error. XP levels, stages and weapon levels count from 0, but a
 * weapon's unlock level counts from 1 as displayed. The last test asks a helper that has nothing
 * injected.
 */
#include "progression/StatsHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/core/Log.h"

using progression::StatsHelper;
using shared::CampStatsType;
using shared::PlayerStatsType;
using shared::WeaponStatType;

namespace {

// The XP is the span of this level alone; the helper adds the spans up, so a second level of 150
// after one of 100 ends at 250.
data::PlayerLevelInfo Level(int nextXp, int cost, std::vector<data::PlayerStatInfo> stats = {}) {
  data::PlayerLevelInfo l;
  l.NextLevelXp = nextXp;
  l.NextLevelCost = cost;
  l.StatInfos = std::move(stats);
  return l;
}

// Three levels with thresholds 100, 150, 200 (cumulative 100, 250, 450). Recovery is absent
// from the first level on purpose.
StatsHelper::Levels ThreeLevels() {
  return {
      Level(100, 10, {{PlayerStatsType::HP, 100}, {PlayerStatsType::Speed, 5}}),
      Level(150, 20, {{PlayerStatsType::HP, 120}, {PlayerStatsType::Speed, 5.5f}, {PlayerStatsType::Recovery, 1}}),
      Level(200, 30, {{PlayerStatsType::HP, 150}, {PlayerStatsType::Speed, 6}, {PlayerStatsType::Recovery, 2}}),
  };
}

// Three levels, so index 2 is the maximum. Its price of 0 is never a real offer, as there is no
// level to buy after it.
std::shared_ptr<data::WeaponInfo> Weapon(const std::string& id, int unlockLevel) {
  auto w = std::make_shared<data::WeaponInfo>();
  w->Id = id;
  w->UnlockLevel = unlockLevel;
  w->Levels = {
      {50, {{WeaponStatType::Damage, 10}, {WeaponStatType::ShootingRate, 2}}},
      {80, {{WeaponStatType::Damage, 15}, {WeaponStatType::ShootingRate, 2.5f}}},
      {0, {{WeaponStatType::Damage, 20}, {WeaponStatType::ShootingRate, 3}}},
  };
  return w;
}

// Options with the three levels, a camp table of two prices and three values, and weapons
// unlocked at displayed levels 1 and 3.
struct Records {
  Records() {
    options.PlayerLevelInfos = ThreeLevels();
    options.CampStatsUpgradingStages = {{CampStatsType::HitPoints, {500, 700, 900}, {100, 200}}};
    options.Weapons = {Weapon("rifle", 1), Weapon("shotgun", 3)};
    // The camp starts at stage 0. Tests that index element 0 of this list rely on the entry being
    // there.
    save.CampStatsInfos = std::vector<data::CurrentCampStatsInfo>{{CampStatsType::HitPoints, 0, 0}};
    // "pistol" has a record but is missing from the options, and "shotgun" is the reverse, so a
    // test can tell which of the two sources an answer came from.
    save.SavedWeaponInfos = std::vector<data::SavedWeaponInfo>{{"rifle", 2, true}, {"pistol", 1, false}};
  }
  data::PlayerOptions options;
  data::SaveInfo save;
};

TEST(StatsHelperXp, LevelCountsThresholdsStrictlyExceeded) {
  const auto levels = ThreeLevels();
  struct Case {
    float xp;
    int level;
  };
  // A total equal to a threshold has not passed it: 100 stays at level 0 and 100.5 gives 1. Above
  // 450 the level is 3, one past the last index, so it cannot be used to index the table
  // unchecked.
  const Case cases[] = {{0, 0}, {100, 0}, {100.5f, 1}, {120, 1}, {250, 1}, {251, 2}, {450, 2}, {451, 3}, {1e6f, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xp);
    EXPECT_EQ(StatsHelper::XpLevel(levels, c.xp), c.level);
  }
}

TEST(StatsHelperXp, WalkCoversTheWholeList) {
  struct Case {
    const char* name;
    std::vector<int> thresholds;
    float xp;
    int level;
  };
  // The spans {100, 0, 50} add up to 100, 100 and 150. A total of 101 exceeds the first two and
  // gives level 2, while 100 exceeds none, so the zero entry does not count either.
  const Case cases[] = {
      {"a first threshold of 0 is not passed by 0 xp", {0, 100}, 0, 0},
      {"a first threshold of 0 is passed by any xp", {0, 100}, 0.1f, 1},
      {"zero-xp entries after a passed one count too", {100, 0, 50}, 101, 2},
      {"zero-xp entries after a missed one do not", {100, 0, 50}, 100, 0},
      {"no levels", {}, 500, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StatsHelper::Levels levels;
    for (int t : c.thresholds) levels.push_back(Level(t, 0));
    EXPECT_EQ(StatsHelper::XpLevel(levels, c.xp), c.level);
  }
}

TEST(StatsHelperXp, CumulativeThresholdsClampAtBothEnds) {
  const auto levels = ThreeLevels();
  struct Case {
    int level;
    float xp;
  };
  // Level -1 gives 0, which is what the threshold before level 0 has to be. From the last index
  // onwards the answer stays at the full sum of 450, so levels past the table need no special
  // case.
  const Case cases[] = {{-5, 0}, {-1, 0}, {0, 100}, {1, 250}, {2, 450}, {3, 450}, {99, 450}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_FLOAT_EQ(StatsHelper::LevelTargetXp(levels, c.level), c.xp);
  }
  // With no levels the sum is empty, and even level 0 gives 0.
  EXPECT_FLOAT_EQ(StatsHelper::LevelTargetXp({}, 0), 0);
}

TEST(StatsHelperXp, PreviousNextAndStageThresholdsFollowTheRecords) {
  struct Case {
    float xp;
    int stage;
    int level;
    // The first two follow the XP level and the third follows the upgrading stage. With 120 XP at
    // stage 0 the next level is at 250, but the stage still asks for 100.
    float previous, next, stageXp;
  };
  const Case cases[] = {
      {0, 0, 0, 0, 100, 100},
      {120, 0, 1, 100, 250, 100},  // the worked example: between 100 and 250
      {120, 1, 1, 100, 250, 250},
      {300, 2, 2, 250, 450, 450},
      // Beyond every threshold the level is n; both neighbours are then the whole sum.
      {1000, 2, 3, 450, 450, 450},
      // A stage past the table asks the last threshold.
      {0, 7, 0, 0, 100, 450},
  };
  // One pair of records serves all cases; both fields are overwritten in each round, so nothing
  // carries over.
  Records r;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "xp " << c.xp << " stage " << c.stage);
    r.save.PlayerXp = c.xp;
    r.save.PlayerUpgradingStage = c.stage;
    EXPECT_EQ(StatsHelper::GetCurrentPlayerXpLevel(r.options, r.save), c.level);
    EXPECT_FLOAT_EQ(StatsHelper::GetPreviousLevelXpValue(r.options, r.save), c.previous);
    EXPECT_FLOAT_EQ(StatsHelper::GetNextPlayerLevelXpValue(r.options, r.save), c.next);
    EXPECT_FLOAT_EQ(StatsHelper::GetNextPlayerUpgradingStageXpValue(r.options, r.save), c.stageXp);
  }
}

TEST(StatsHelperPlayer, StatsUpgradesAndPricesByStage) {
  struct Case {
    int stage;
    PlayerStatsType type;
    // The upgraded value is the same stat one stage further on, so Recovery goes from an absent 0
    // to 1 at stage 0.
    float value, upgraded;
    bool max;
    int cost;
  };
  const Case cases[] = {
      {0, PlayerStatsType::HP, 100, 120, false, 10},
      {0, PlayerStatsType::Speed, 5, 5.5f, false, 10},
      {0, PlayerStatsType::Recovery, 0, 1, false, 10},  // absent at this stage: 0, no error
      {1, PlayerStatsType::Recovery, 1, 2, false, 20},
      // Last stage: max, nothing to upgrade to, the price still read from the last entry.
      {2, PlayerStatsType::HP, 150, 0, true, 30},
      {2, PlayerStatsType::Speed, 6, 0, true, 30},
  };
  Records r;
  // Covers the whole loop: neither a stat missing from a stage nor an upgrade asked for at the
  // last stage may count as an error.
  platform::core::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " stat " << static_cast<int>(c.type));
    r.save.PlayerUpgradingStage = c.stage;
    EXPECT_FLOAT_EQ(StatsHelper::GetCurrentPlayerStatValue(r.options, r.save, c.type), c.value);
    EXPECT_FLOAT_EQ(StatsHelper::GetCurrentPlayerUpgradedValue(r.options, r.save, c.type), c.upgraded);
    EXPECT_EQ(StatsHelper::IsPlayerLevelMax(r.options, r.save), c.max);
    EXPECT_EQ(StatsHelper::GetCurrentPlayerLevelUpgradeCost(r.options, r.save), c.cost);
  }
  EXPECT_EQ(log.Errors(), 0);
}

TEST(StatsHelperPlayer, StageOutsideTheTableIsLoggedAndGivesZero) {
  const auto levels = ThreeLevels();
  // One index before the table, the first one past its end, and one far beyond.
  for (int stage : {-1, 3, 10}) {
    SCOPED_TRACE(stage);
    platform::core::LogCapture log;
    EXPECT_FLOAT_EQ(StatsHelper::PlayerStatValue(levels, stage, PlayerStatsType::HP), 0);
    EXPECT_EQ(StatsHelper::PlayerStageUpgradeCost(levels, stage), 0);
    // One error from each of the two queries above; the capture is new in each round, so the count
    // does not build up.
    EXPECT_EQ(log.Errors(), 2);
  }
  // Past the end counts as max, so no next-stage lookup is attempted.
  platform::core::LogCapture log;
  EXPECT_TRUE(StatsHelper::IsPlayerStageMax(levels, 5));
  EXPECT_FLOAT_EQ(StatsHelper::PlayerUpgradedValue(levels, 5, PlayerStatsType::HP), 0);
  // With no stages there is nothing to upgrade to, so an empty table counts as max even at stage
  // 0.
  EXPECT_TRUE(StatsHelper::IsPlayerStageMax({}, 0));
  EXPECT_EQ(log.Errors(), 0);
}

TEST(StatsHelperCamp, ValueIsBoundedByThePriceList) {
  struct Case {
    int stage;
    float value;
    int cost;
    bool max;
  };
  // Costs [100, 200], Values [500, 700, 900]: the third value is never reached.
  const Case cases[] = {{0, 500, 100, false}, {1, 700, 200, false}, {2, 700, 0, true}, {5, 700, 0, true}};
  Records r;
  platform::core::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    (*r.save.CampStatsInfos)[0].StageNum = c.stage;
    EXPECT_FLOAT_EQ(StatsHelper::GetCurrentCampStatValue(r.options, r.save, CampStatsType::HitPoints), c.value);
    EXPECT_EQ(StatsHelper::GetCurrentCampStatUpgradeCost(r.options, r.save, CampStatsType::HitPoints), c.cost);
    EXPECT_EQ(StatsHelper::IsCampStatUpgradedToMax(r.options, r.save, CampStatsType::HitPoints), c.max);
  }
  // A camp stage past the price list is a normal finished state and logs nothing, unlike a player
  // stage past its table.
  EXPECT_EQ(log.Errors(), 0);
}

TEST(StatsHelperCamp, MissingRecordOrTableGivesNothing) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each one damages the
    // records it is handed.
    void (*breakIt)(Records&);
  };
  const Case cases[] = {
      {"no saved camp stats", [](Records& r) { r.save.CampStatsInfos.reset(); }},
      {"empty saved camp stats", [](Records& r) { r.save.CampStatsInfos->clear(); }},
      {"no table", [](Records& r) { r.options.CampStatsUpgradingStages.clear(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since the damage done by one must not reach the next.
    Records r;
    (*r.save.CampStatsInfos)[0].StageNum = 1;
    // Runs after the stage is set, because a missing or empty list has no element to write to.
    // Intact records at stage 1 would give 700 and 200, so the zeros below come from the damage.
    c.breakIt(r);
    EXPECT_FLOAT_EQ(StatsHelper::GetCurrentCampStatValue(r.options, r.save, CampStatsType::HitPoints), 0);
    EXPECT_EQ(StatsHelper::GetCurrentCampStatUpgradeCost(r.options, r.save, CampStatsType::HitPoints), 0);
    // Missing data is not reported as max, in contrast to the empty player table, which is.
    EXPECT_FALSE(StatsHelper::IsCampStatUpgradedToMax(r.options, r.save, CampStatsType::HitPoints));
  }
}

TEST(StatsHelperCamp, BrokenTablesAreLoggedNotRead) {
  platform::core::LogCapture log;
  // One value for two prices: stage 1 is within the price list, yet there is no value to read at
  // that index.
  const data::CampStatsUpgradingStages fewValues{CampStatsType::HitPoints, {500}, {100, 200}};
  EXPECT_FLOAT_EQ(StatsHelper::CampStatValue(fewValues, 1), 0);
  // A negative stage is an error for the price, while the value query below treats it as stage 0.
  EXPECT_EQ(StatsHelper::CampStatUpgradeCost(fewValues, -1), 0);
  EXPECT_FLOAT_EQ(StatsHelper::CampStatValue(fewValues, -1), 500);  // clamped up to stage 0
  // From the value at stage 1 and the price at stage -1; the clamped call adds none.
  EXPECT_EQ(log.Errors(), 2);
}

TEST(StatsHelperWeapons, AvailabilityBySavedRecordOrLevel) {
  struct Case {
    const char* name;
    const char* id;
    float xp;
    bool unlocked;
  };
  // Without a record the displayed level decides, which is the XP level plus one. With 251 XP the
  // level is 2, displayed as 3, and that meets the unlock level of "shotgun".
  const Case cases[] = {
      {"unlock level 1 is open from the start", "rifle", 0, true},
      {"unlock level 3 is closed at level 1", "shotgun", 120, false},
      {"unlock level 3 opens at level 2 (the third shown)", "shotgun", 251, true},
      {"a saved record opens it whatever the level", "pistol", 0, true},
      {"an id the options lack is locked", "laser", 1e6f, false},
      // Unlock levels at int's limits (a damaged asset) must not overflow on the way.
      {"the lowest unlock level is open", "lowest", 0, true},
      {"the highest unlock level stays closed", "highest", 1e6f, false},
  };
  Records r;
  // Subtracting 1 from this value would overflow a signed int, which is undefined behaviour, so
  // the comparison has to avoid that step.
  r.options.Weapons.push_back(Weapon("lowest", std::numeric_limits<int>::min()));
  r.options.Weapons.push_back(Weapon("highest", std::numeric_limits<int>::max()));
  // Replaces the default list so that "rifle" has no record and must open by level. The "pistol"
  // record at level 0 shows that its presence matters and not its level.
  r.save.SavedWeaponInfos = std::vector<data::SavedWeaponInfo>{{"pistol", 0, false}};
  platform::core::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    r.save.PlayerXp = c.xp;
    EXPECT_EQ(StatsHelper::IsWeaponUnlocked(r.options, r.save, c.id), c.unlocked);
  }
  // Asking about the unknown id "laser" is a plain no here and not an error.
  EXPECT_EQ(log.Errors(), 0);
}

TEST(StatsHelperWeapons, SavedLevelAndSelection) {
  struct Case {
    const char* id;
    int level;
    bool selected;
  };
  // "shotgun" has no record and gives 0, the same answer as a weapon saved at level 0, so the
  // level alone does not tell whether a weapon is owned.
  const Case cases[] = {{"rifle", 2, true}, {"pistol", 1, false}, {"shotgun", 0, false}};
  Records r;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(StatsHelper::GetSavedWeaponLevel(r.save, c.id), c.level);
    EXPECT_EQ(StatsHelper::WasSelected(r.save, c.id), c.selected);
  }
  // Drops the whole optional list, which must read the same as a list without the weapon.
  r.save.SavedWeaponInfos.reset();
  EXPECT_EQ(StatsHelper::GetSavedWeaponLevel(r.save, "rifle"), 0);
  EXPECT_FALSE(StatsHelper::WasSelected(r.save, "rifle"));
}

TEST(StatsHelperWeapons, StatsAndPricesByLevel) {
  struct Case {
    int level;
    WeaponStatType type;
    float value, next;
    int cost;
    bool max;
  };
  // The next value is read one level further on: Damage at level 0 goes from 10 to 15. At level 2,
  // the last one, there is no next value and no price, so both are 0.
  const Case cases[] = {
      {0, WeaponStatType::Damage, 10, 15, 50, false},
      {1, WeaponStatType::ShootingRate, 2.5f, 3, 80, false},
      {0, WeaponStatType::Distance, 0, 0, 50, false},  // not listed: 0
      {2, WeaponStatType::Damage, 20, 0, 0, true},
  };
  const auto weapon = Weapon("rifle", 1);
  platform::core::LogCapture log;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_FLOAT_EQ(StatsHelper::WeaponStatValue(*weapon, c.level, c.type), c.value);
    EXPECT_FLOAT_EQ(StatsHelper::WeaponNextStatValue(*weapon, c.level, c.type), c.next);
    EXPECT_EQ(StatsHelper::WeaponUpgradeCost(*weapon, c.level), c.cost);
    EXPECT_EQ(StatsHelper::IsWeaponLevelMax(*weapon, c.level), c.max);
  }
  EXPECT_EQ(log.Errors(), 0);
}

TEST(StatsHelperWeapons, LevelBeyondTheTableIsLoggedAndGivesZero) {
  const auto weapon = Weapon("rifle", 1);
  platform::core::LogCapture log;
  EXPECT_FLOAT_EQ(StatsHelper::WeaponStatValue(*weapon, 3, WeaponStatType::Damage), 0);
  EXPECT_EQ(StatsHelper::WeaponUpgradeCost(*weapon, -1), 0);
  EXPECT_TRUE(StatsHelper::IsWeaponLevelMax(*weapon, 3));
  // Level 3 already counts as max, so the next level is not looked up and no error is added.
  EXPECT_FLOAT_EQ(StatsHelper::WeaponNextStatValue(*weapon, 3, WeaponStatType::Damage), 0);
  // One from the value at level 3 and one from the price at level -1.
  EXPECT_EQ(log.Errors(), 2);
}

TEST(StatsHelperUnwired, EveryQueryIsEmptyWithoutRecords) {
  StatsHelper helper;  // nothing injected: no options, no data facade
  platform::core::LogCapture log;
  EXPECT_EQ(helper.GetCurrentPlayerXpLevel(), 0);
  EXPECT_FLOAT_EQ(helper.GetLevelTartgetXpValue(3), 0);
  EXPECT_FLOAT_EQ(helper.GetCurrentPlayerStatValue(PlayerStatsType::HP), 0);
  // False here, although an empty table on its own counts as max: without options there is no
  // table to judge by.
  EXPECT_FALSE(helper.IsPlayerLevelMax());
  EXPECT_FLOAT_EQ(helper.GetCurrentCampStatValue(CampStatsType::HitPoints), 0);
  EXPECT_FALSE(helper.IsWeaponUnlocked("rifle"));
  EXPECT_EQ(helper.GetSavedWeaponLevel("rifle"), 0);
  // Having no records at all is a quiet state for the queries above, including the one that asks
  // about a weapon by id.
  EXPECT_EQ(log.Errors(), 0);
  // Looking a weapon up directly does log when it finds nothing, so the same capture moves from 0
  // to 1.
  EXPECT_EQ(helper.FindWeaponInfo("rifle"), nullptr);
  EXPECT_EQ(log.Errors(), 1);
}

}  // namespace
