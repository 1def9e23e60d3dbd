// The camp's own tower points across restarts: the camp spawns two points wherever it stops
// (home, then each won state whose win drives it on). A tower the player buys on one of them
// must still stand after the camp has moved on and the game has been closed and opened again,
// on the same point (same state, same place, same id) and at the same stage and price, and the
// save written after the restart must still hold it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "campaign/EnemiesStateView.h"
#include "campaign/PlayerStateView.h"
#include "campaign/StatesManager.h"
#include "data/DataManager.h"
#include "platform/core/Log.h"
#include "player/towers/CampTowerPointView.h"
#include "support/WholeGameTest.h"

namespace fs = std::filesystem;

namespace {

// One camp point as the player sees it: in which state, which of that state's camp points,
// where, and what stands on it.
struct CampPoint {
  std::string state;
  int slot = 0;
  std::string id;
  glm::vec3 position{0.f};
  int stage = 0;
  int price = 0;
  bool shown = false;
};

std::ostream& operator<<(std::ostream& out, const CampPoint& p) {
  return out << p.state << "#" << p.slot << " " << p.id << " stage " << p.stage << " price " << p.price << " at ("
             << p.position.x << ", " << p.position.z << ")" << (p.shown ? "" : " hidden");
}

bool SamePoint(const CampPoint& a, const CampPoint& b) {
  return a.state == b.state && a.slot == b.slot && a.id == b.id && a.stage == b.stage && a.price == b.price &&
         glm::length(a.position - b.position) < 0.01f;
}

std::string ReadFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class CampTowersAcrossRuns : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("camp_towers"); }

  campaign::StatesManager& States() { return *context_->injector().Get<campaign::StatesManager>(); }
  data::DataManager& Data() { return *context_->injector().Get<data::DataManager>(); }
  fs::path SaveFile() const { return dataDir_ / "Saves" / "Save.txt"; }
  nlohmann::ordered_json SavedJson() {
    FlushSaves();
    return nlohmann::ordered_json::parse(ReadFile(SaveFile()));
  }

  // Starts on a save in which the first `won` states are won (their waves all done) and the
  // towers are `towers`, as a player's earlier sessions would have left it.
  void BootWithProgress(int won, const nlohmann::ordered_json& towers) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    auto save = SavedJson();
    save["SavedStates"] = nlohmann::ordered_json::array();
    for (int i = 0; i < won; ++i) {
      auto* state = dynamic_cast<campaign::EnemiesStateView*>(States().States()[static_cast<size_t>(i)]);
      ASSERT_NE(state, nullptr);
      save["SavedStates"].push_back({{"Id", state->id}, {"DoneWavesCount", state->WaveObjects().size()}});
    }
    save["SavedTowerInfos"] = towers;
    std::ofstream(SaveFile()) << save.dump();
    ASSERT_NO_FATAL_FAILURE(Boot());
    Frames(0.5f);
  }

  // Home first, then the enemy-held states by order.
  std::vector<const campaign::IState*> AllStates() {
    std::vector<const campaign::IState*> all;
    if (auto* home = game_->world().Find("Home")) all.push_back(home->GetComponent<campaign::PlayerStateView>());
    for (const campaign::IEnemyState* state : States().States()) all.push_back(state);
    return all;
  }

  // Every camp point in the scene, state by state, in the order the camp spawned them.
  std::vector<CampPoint> CampPoints() {
    std::vector<CampPoint> points;
    for (const campaign::IState* state : AllStates()) {
      int slot = 0;
      for (platform::core::GameObject* object : state->TowerPoints()) {
        const auto* point = object ? object->GetComponent<player::CampTowerPointView>() : nullptr;
        if (!point) continue;
        points.push_back({state->Id(), slot++, point->Id(), object->transform().position(),
                          point->CurrentUpgradingStageNum(), point->CurrentUpgradePrice(),
                          // its own flag: a won state far from the view is switched off whole
                          object->activeSelf()});
      }
    }
    return points;
  }
  player::CampTowerPointView* CampPointOf(const std::string& stateId, int slot) {
    for (const campaign::IState* state : AllStates()) {
      if (state->Id() != stateId) continue;
      int found = 0;
      for (platform::core::GameObject* object : state->TowerPoints())
        if (auto* point = object ? object->GetComponent<player::CampTowerPointView>() : nullptr)
          if (found++ == slot) return point;
    }
    return nullptr;
  }
  size_t CampPointsIn(const std::string& state) {
    const auto points = CampPoints();
    return static_cast<size_t>(
        std::count_if(points.begin(), points.end(), [&](const CampPoint& p) { return p.state == state; }));
  }

  // Wins the current target at once, as capturing its flag after its last wave would, and
  // lets the win sequence (the camp's drive when the state moves it) play out.
  void WinCurrentState(const std::string& movesCampInto = "") {
    auto* target = dynamic_cast<campaign::EnemiesStateView*>(States().CurrentEnemyState());
    ASSERT_NE(target, nullptr);
    for (platform::core::GameObject* wave : target->WaveObjects()) wave->SetActive(false);
    const int won = States().CurrentEnemyStateNum();
    States().ProcessCurrentStateWin();
    ASSERT_EQ(States().CurrentEnemyStateNum(), won + 1);
    if (movesCampInto.empty()) {
      DeclinePopups(12);
      return;
    }
    for (int i = 0; i < 60 && CampPointsIn(movesCampInto) == 0; ++i) Frames(0.5f);
    ASSERT_EQ(CampPointsIn(movesCampInto), 2u) << "the camp's drive into " << movesCampInto << " spawns its points";
    // The win popup, declined, hands play to the next state.
    ASSERT_TRUE(DeclinePopups(6));
  }

  // Points the camp has left behind without a tower are out of use; the others stay.
  void ExpectInUseOnlyAt(const std::string& campStop) {
    for (const CampPoint& p : CampPoints()) EXPECT_EQ(p.shown, p.stage > 0 || p.state == campStop) << p;
  }

  void ExpectSamePoints(const std::vector<CampPoint>& expected, const std::vector<CampPoint>& actual,
                        const std::string& when) {
    ASSERT_EQ(actual.size(), expected.size()) << when << ::testing::PrintToString(actual);
    for (size_t i = 0; i < expected.size(); ++i)
      EXPECT_TRUE(SamePoint(expected[i], actual[i])) << when << ": expected " << expected[i] << ", found " << actual[i];
  }
};

TEST_F(CampTowersAcrossRuns, TowersOnTheCampsPointsStayWhereTheyWereBoughtAfterTheCampMovesOnAndTheGameRestarts) {
  platform::core::LogCapture log;
  // A first game: the camp spawns its points at home, and State_1's win drives it on.
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  ASSERT_EQ(CampPointsIn("Home"), 2u);
  player::CampTowerPointView* home = CampPointOf("Home", 1);
  ASSERT_NE(home, nullptr);
  home->Upgrade();
  ASSERT_NO_FATAL_FAILURE(WinCurrentState("State_1"));
  player::CampTowerPointView* left = CampPointOf("State_1", 0);
  ASSERT_NE(left, nullptr);
  left->Upgrade();
  ASSERT_EQ(left->CurrentUpgradingStageNum(), 1);

  // State_2's win drives the camp on: State_1's points stay behind, the bought one with its tower.
  ASSERT_NO_FATAL_FAILURE(WinCurrentState("State_2"));
  player::CampTowerPointView* right = CampPointOf("State_2", 1);
  ASSERT_NE(right, nullptr);
  right->Upgrade();
  right->Upgrade();
  right->ProcessCoinPaid(7);  // part of the third stage's price, kept by the next save
  Data().SaveAll();
  const std::vector<CampPoint> played = CampPoints();
  ASSERT_EQ(played.size(), 6u) << "two at home, two in State_1, two in State_2";

  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  ExpectSamePoints(played, CampPoints(), "after a restart");
  ExpectInUseOnlyAt("State_2");

  // A save written now still holds every one of the towers.
  Data().SaveAll();
  const auto towers = SavedJson()["SavedTowerInfos"];
  for (const CampPoint& p : played) {
    const bool saved = std::any_of(towers.begin(), towers.end(), [&](const auto& t) {
      return t["Id"] == p.id && t["StageNumber"] == p.stage && t["SavedPrice"] == p.price;
    });
    EXPECT_EQ(saved, p.stage > 0) << p << " in " << towers.dump();
  }

  // State_3's win leaves the camp where it is: no new points, and none after a restart either.
  ASSERT_FALSE(States().CurrentEnemyState()->ChangeCampPosition()) << "State_3 leaves the camp in place";
  ASSERT_NO_FATAL_FAILURE(WinCurrentState());
  const std::vector<CampPoint> afterStill = CampPoints();
  ExpectSamePoints(played, afterStill, "after a win that leaves the camp in place");
  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(0.5f);
  ExpectSamePoints(afterStill, CampPoints(), "after a restart in a state the camp did not move into");
  ExpectInUseOnlyAt("State_2");
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// A save written before the camp's points had ids of their own keeps them under the state's
// order and their index among all the points of their parent; the states' own points have
// always been saved that way. Both load, and the next save writes each camp point under its
// own id while the states' points keep theirs.
TEST_F(CampTowersAcrossRuns, EarlierSavesLoadTheirTowersAndTheNextSaveKeepsTheStatesIds) {
  struct Case {
    const char* savedId;
    int stage, price;
    const char* state;  // where the point is
    bool camp;
    const char* writtenId;
  };
  const Case cases[] = {
      {"-1_0", 2, 33, "Home", false, "-1_0"},            // home's own first point
      {"0_1", 1, 80, "State_1", false, "0_1"},           // State_1's own second point
      {"0_2", 1, 80, "State_1", true, "Camp_0_0"},       // State_1's first camp point, earlier id
      {"-1_3", 1, 70, "Home", true, "Camp_-1_1"},        // home's second camp point, earlier id
      {"Camp_1_1", 2, 40, "State_2", true, "Camp_1_1"},  // State_2's second camp point
  };
  nlohmann::ordered_json towers = nlohmann::ordered_json::array();
  for (const Case& c : cases) towers.push_back({{"Id", c.savedId}, {"StageNumber", c.stage}, {"SavedPrice", c.price}});
  platform::core::LogCapture log;
  ASSERT_NO_FATAL_FAILURE(BootWithProgress(2, towers));

  for (const Case& c : cases) {
    SCOPED_TRACE(c.savedId);
    const player::BaseTowerPointView* found = nullptr;
    for (const campaign::IState* state : AllStates())
      for (platform::core::GameObject* object : state->TowerPoints())
        if (auto* point = object ? object->GetComponent<player::BaseTowerPointView>() : nullptr;
            point && point->Id() == c.writtenId) {
          EXPECT_EQ(state->Id(), c.state);
          found = point;
        }
    ASSERT_NE(found, nullptr) << "no point " << c.writtenId;
    EXPECT_EQ(dynamic_cast<const player::CampTowerPointView*>(found) != nullptr, c.camp);
    EXPECT_EQ(found->CurrentUpgradingStageNum(), c.stage);
    EXPECT_EQ(found->CurrentUpgradePrice(), c.price);
  }

  Data().SaveAll();
  const auto save = SavedJson();
  std::vector<std::string> written;
  for (const auto& t : save["SavedTowerInfos"]) written.push_back(t["Id"]);
  std::vector<std::string> expected;
  for (const Case& c : cases) expected.push_back(c.writtenId);
  std::sort(written.begin(), written.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(written, expected);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
