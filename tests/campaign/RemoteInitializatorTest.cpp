// The level data applied to a state: its balance numbers, a first wave posed again from the
// fake-enemy templates (replacing the scene's own figures, and marched by the state), and
// the barracks' schedules; each fault of a record is logged and the rest still applies.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "StateTestScene.h"
#include "campaign/FakeEnemy.h"
#include "campaign/RemoteInitializator.h"
#include "data/StateRemoteInfo.h"
#include "platform/core/Log.h"

using campaign_test::StateScene;
using platform::core::GameObject;

namespace {

// Builds a scene of two states and a barrack plus an initializator that knows both states. The
// scene's own numbers differ from those in Record, so a check can tell an applied value from one
// left alone: reward 1000 against 321, barrack delay 0.5 against 2.5, stage count 2 against 4.
class LevelDataScene : public StateScene {
 public:
  campaign::RemoteInitializator* init = nullptr;

  LevelDataScene() {
    // The templates below name their component "FakeEnemy", so that type has to be registered
    // before one of them is instantiated.
    registry.Register<campaign::FakeEnemy>();
    // Each template says which it is by its hit points; one has no FakeEnemy at all.
    Template("Fake_DefaultEnemy", R"({"type": "FakeEnemy", "HitPoints": 77, "AttackDistance": 3})");
    // Distinct hit points (77, 88, 99) let a check name the template used without looking at the
    // figure's Type, which the record sets separately.
    Template("Fake_EnemyLvl2", R"({"type": "FakeEnemy", "HitPoints": 88})");
    Template("Fake_DefaultEnemy_Kami", R"({"type": "FakeEnemy", "HitPoints": 99})");
    Template("Fake_EnemyLvl3", "");
    const std::vector<data::BarrackSpawnStage> stages = {campaign_test::Stage(2, 1, true)};
    // The three numbers pose three scene figures, so a wave of one figure after a record proves
    // replacement.
    Build({}, {6, 2, 4}, false, &stages);
    // Set after Build, which supplies the barrack. Cases that expect the old schedule look for
    // this 0.5.
    barrack->startDelay = 0.5f;
    GameObject& object = world.CreateGameObject("LevelData");
    init = object.AddComponent<campaign::RemoteInitializator>();
    // A record finds its state here by Id: "North" is state and "South" is nextState. An Id that
    // matches neither is the unknown-id case.
    init->enemyStates = {state, nextState};
    in.InjectInto(*init);
  }

  // Writes one template file into the scene's content folder under the fake enemies' path. The
  // component text goes between the brackets unchanged, so it must be a valid JSON object or
  // nothing.
  void Template(const std::string& name, const std::string& component) {
    const auto file = folder.path / "content/Prefabs/Enemies/FakeEnemies" / (name + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and can be read straight away.
    std::ofstream(file) << R"({"name": ")" << name << R"(", "components": [)" << component << "]}";
  }

  // Lists the direct children of the state's first wave object, whether or not they carry a
  // FakeEnemy. AttackingFakeEnemies counts only usable fakes, so the two sizes can differ. A state
  // without a wave object must not be passed, because front() needs one.
  std::vector<GameObject*> Posed(campaign::EnemiesStateView& view) const {
    std::vector<GameObject*> out;
    platform::core::Transform& wave = view.attackWaveObjects.front()->transform();
    for (int i = 0; i < wave.childCount(); ++i) out.push_back(&wave.GetChild(i).gameObject());
    return out;
  }
};

// Makes one first-wave entry of a record. Only type, position and rotation are filled in; the
// other fields keep their defaults, so a test that wants the record's numbers used must set
// OverrideValues itself.
data::FakeEnemyRemoteInfo Posed(shared::EnemyType type, glm::vec3 at, glm::vec3 euler = {0, 180, 0}) {
  data::FakeEnemyRemoteInfo e;
  e.Type = type;
  e.Position = data::SimpleVector3(at);
  e.Rotation = data::SimpleVector3(euler);
  return e;
}

// The base record that the tests apply or edit. Each part of it (reward, multipliers, wave,
// barracks) can be checked on its own, and the table test changes one part at a time.
data::StateRemoteInfo Record(const std::string& id) {
  data::StateRemoteInfo info;
  info.Id = id;
  info.WinReward = 321;
  info.HpMultiplier = 1.4f;
  info.SpeedMultiplier = 1.2f;
  info.FirstWaveEnemies = {Posed(shared::EnemyType::Lvl_2, {1, 0, -3}, {0, 90, 0})};
  data::BarrackSpawnStage stage = campaign_test::Stage(4, 2);
  stage.Type = shared::EnemyType::Lvl_2;
  // StateBarracks is optional: no value and an empty list are different inputs, and the table
  // below tries both. The single entry here goes to the state's first barrack.
  info.StateBarracks = std::vector<data::BarrackRemoteInfo>{{2.5f, {stage}}};
  return info;
}

// Applies the record, reads back each part of it, then starts the attack to show that the state
// marches the replaced wave and not the figures it collected earlier.
TEST(RemoteInitializator, AppliesARecordToItsStateWhichMarchesTheNewFigures) {
  LevelDataScene f;
  platform::core::LogCapture log;
  // Without three fakes at the start, the single one found later would not prove that the old ones
  // were dropped.
  ASSERT_EQ(f.state->AttackingFakeEnemies().size(), 3u) << "collected when the state registered";
  f.init->InitRemoteStateInfo(Record("North"));

  EXPECT_EQ(f.state->winRewardAmount, 321);
  EXPECT_FLOAT_EQ(f.state->enemyHpMultiplier, 1.4f);
  EXPECT_FLOAT_EQ(f.state->enemySpeedMultiplier, 1.2f);
  const std::vector<GameObject*> posed = f.Posed(*f.state);
  ASSERT_EQ(posed.size(), 1u) << "the scene's figures are replaced, not added to";
  auto* fake = posed[0]->GetComponent<campaign::FakeEnemy>();
  ASSERT_NE(fake, nullptr);
  EXPECT_EQ(fake->Type, shared::EnemyType::Lvl_2);
  EXPECT_FLOAT_EQ(fake->HitPoints, 88) << "the Lvl_2 figure's template";
  EXPECT_LT(glm::length(posed[0]->transform().position() - glm::vec3(1, 0, -3)), 1e-4f);
  // An unturned figure faces +Z, so a yaw of 90 degrees turns its forward vector to +X, which is
  // (1, 0, 0).
  EXPECT_LT(glm::length(posed[0]->transform().forward() - glm::vec3(1, 0, 0)), 1e-4f) << "turned 90 degrees";
  ASSERT_EQ(f.state->AttackingFakeEnemies().size(), 1u);
  // The state's list must hold the very component that hangs under the wave object, not a stale
  // pointer to a scene figure.
  EXPECT_EQ(f.state->AttackingFakeEnemies()[0], fake);
  EXPECT_FLOAT_EQ(f.barrack->StartDelay(), 2.5f);
  ASSERT_EQ(f.barrack->Stages().size(), 1u);
  EXPECT_EQ(f.barrack->Stages()[0].Count, 4);
  EXPECT_EQ(f.barrack->Stages()[0].Type, shared::EnemyType::Lvl_2);

  // One posed figure gives a wave of one marcher; the scene's own figures would have given three.
  f.signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(f.waveStarted, 1);
  EXPECT_EQ(f.Alive().size(), 1u);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST(RemoteInitializator, EachRecordChangesWhatItSaysAndAFaultOnlyItsPart) {
  using shared::EnemyType;
  // Each row edits a fresh copy of the record, and its check looks at the scene afterwards. A null
  // error means that nothing at all may be logged as an error.
  const struct {
    const char* name;
    std::function<void(data::StateRemoteInfo&)> edit;  // of Record("North")
    const char* error;                                 // logged, or null
    std::function<void(LevelDataScene&)> check;
  } cases[] = {
      {"an unknown id changes nothing", [](auto& r) { r.Id = "Nowhere"; },
       "RemoteInitializator -> No remote state data for Id: Nowhere",
       [](LevelDataScene& f) {
         // 1000 is the reward the scene starts with, so nothing of the record got through.
         EXPECT_EQ(f.state->winRewardAmount, 1000);
         EXPECT_EQ(f.Posed(*f.state).size(), 3u);
         EXPECT_EQ(f.barrack->Stages()[0].Count, 2);
       }},
      {"null barracks keep their schedule", [](auto& r) { r.StateBarracks.reset(); }, nullptr,
       [](LevelDataScene& f) {
         EXPECT_EQ(f.state->winRewardAmount, 321);
         EXPECT_EQ(f.Posed(*f.state).size(), 1u);
         EXPECT_FLOAT_EQ(f.barrack->StartDelay(), 0.5f);
         EXPECT_EQ(f.barrack->Stages()[0].Count, 2);
       }},
      {"barracks beyond the list keep theirs", [](auto& r) { r.StateBarracks->clear(); }, nullptr,
       [](LevelDataScene& f) {
         // The list exists but has no entry for barrack 0, so that barrack is skipped without an
         // error and keeps its 0.5 delay.
         EXPECT_FLOAT_EQ(f.barrack->StartDelay(), 0.5f);
         EXPECT_EQ(f.barrack->Stages()[0].Count, 2);
       }},
      {"a plane is posed as the default figure and stays a plane",
       [](auto& r) {
         r.FirstWaveEnemies = {Posed(EnemyType::Plane, {0, 0, 0})};
       },
       nullptr,
       [](LevelDataScene& f) {
         auto* fake = f.Posed(*f.state).at(0)->GetComponent<campaign::FakeEnemy>();
         // The template's look and the enemy's type are separate: the figure comes from the
         // default template (77 hit points), while Type is taken from the record.
         EXPECT_EQ(fake->Type, EnemyType::Plane);
         EXPECT_FLOAT_EQ(fake->HitPoints, 77);
       }},
      {"a kamikaze has its own figure",
       [](auto& r) {
         r.FirstWaveEnemies = {Posed(EnemyType::Kami, {0, 0, 0})};
       },
       nullptr,
       [](LevelDataScene& f) {
         auto* fake = f.Posed(*f.state).at(0)->GetComponent<campaign::FakeEnemy>();
         EXPECT_EQ(fake->Type, EnemyType::Kami);
         EXPECT_FLOAT_EQ(fake->HitPoints, 99);
       }},
      {"without OverrideValues the template's numbers stand",
       [](auto& r) {
         r.FirstWaveEnemies = {Posed(EnemyType::Default, {0, 0, 0})};
         // This 5 must be ignored because OverrideValues stays false; the check finds the
         // template's 77.
         r.FirstWaveEnemies[0].HitPoints = 5;
       },
       nullptr,
       [](LevelDataScene& f) {
         auto* fake = f.Posed(*f.state).at(0)->GetComponent<campaign::FakeEnemy>();
         EXPECT_FALSE(fake->OverrideValues);
         EXPECT_FLOAT_EQ(fake->HitPoints, 77);
       }},
      {"with OverrideValues the record's numbers, but not the attack distance",
       [](auto& r) {
         data::FakeEnemyRemoteInfo e = Posed(EnemyType::Default, {0, 0, 0});
         e.OverrideValues = true;
         e.HitPoints = 5;
         e.RewardAmount = 6;
         e.MinMaxHardAmount = {1, 2};
         // The record carries three components but the figure keeps two, so the 9 is dropped and
         // the check expects (3, 4).
         e.MinMaxMovingSpeed = {3, 4, 9};
         // Ignored even with OverrideValues set: the figure keeps the 3 from its template.
         e.AttackDistance = 50;
         r.FirstWaveEnemies = {e};
       },
       nullptr,
       [](LevelDataScene& f) {
         auto* fake = f.Posed(*f.state).at(0)->GetComponent<campaign::FakeEnemy>();
         EXPECT_TRUE(fake->OverrideValues);
         EXPECT_FLOAT_EQ(fake->HitPoints, 5);
         EXPECT_EQ(fake->RewardAmount, 6);
         EXPECT_EQ(fake->MinMaxHardAmount, glm::ivec2(1, 2));
         EXPECT_EQ(fake->MinMaxMovingSpeed, glm::vec2(3, 4));
         EXPECT_FLOAT_EQ(fake->AttackDistance, 3);
       }},
      {"a template without a FakeEnemy is logged and the others are posed",
       [](auto& r) {
         // The faulty entry comes first, to show that the loop goes on to the next one after
         // logging.
         r.FirstWaveEnemies = {Posed(EnemyType::Lvl_3, {0, 0, 0}), Posed(EnemyType::Lvl_2, {2, 0, 0})};
       },
       "RemoteInitializator -> the fake enemy template for type 2 has no FakeEnemy",
       [](LevelDataScene& f) {
         // The object without a FakeEnemy still stands in the wave, which makes two children, but
         // only the Lvl_2 figure can join the attack.
         EXPECT_EQ(f.Posed(*f.state).size(), 2u);
         EXPECT_EQ(f.state->AttackingFakeEnemies().size(), 1u);
       }},
      {"an empty first wave clears the scene's", [](auto& r) { r.FirstWaveEnemies.clear(); }, nullptr,
       [](LevelDataScene& f) {
         EXPECT_TRUE(f.Posed(*f.state).empty());
         EXPECT_TRUE(f.state->AttackingFakeEnemies().empty());
       }},
      {"a state with one wave object takes no barracks", [](auto& r) { r.Id = "South"; }, nullptr,
       [](LevelDataScene& f) {
         // The record still carries barracks, yet only the reward and the wave reach South. The
         // barrack keeps its count of 2 and North keeps its 1000.
         EXPECT_EQ(f.nextState->winRewardAmount, 321);
         EXPECT_EQ(f.Posed(*f.nextState).size(), 1u);
         EXPECT_EQ(f.barrack->Stages()[0].Count, 2);
         EXPECT_EQ(f.state->winRewardAmount, 1000);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scene per row, since applying a record changes the state and its wave for good.
    LevelDataScene f;
    // Created after the scene, so only what applying the record logs is counted.
    platform::core::LogCapture log;
    data::StateRemoteInfo record = Record("North");
    c.edit(record);
    f.init->InitRemoteStateInfo(record);
    c.check(f);
    if (c.error) {
      EXPECT_TRUE(log.Contains(c.error)) << log.Text();
    } else {
      EXPECT_EQ(log.Errors(), 0) << log.Text();
    }
  }
}

// Objects that must appear only once the loading is over wait for the loading scene to go.
TEST(RemoteInitializator, HoldsBackItsObjectsUntilTheLoadingSceneIsGone) {
  // No record is applied here: showing the held-back objects depends only on the loading scene.
  LevelDataScene f;
  GameObject& hud = f.world.CreateGameObject("LateHud");
  hud.SetActive(false);
  f.init->initActivatingObjects = {&hud};
  f.sceneManager.LoadScene("LoadingScene", platform::scenes::LoadSceneMode::Additive);
  // A frame passes with the loading scene present, so the object is seen to be held back and not
  // merely untouched.
  f.world.Frame(0.02f);
  EXPECT_FALSE(hud.activeSelf());
  f.sceneManager.UnloadSceneAsync("LoadingScene");
  // The unload is asynchronous, so the test allows two frames for it to finish and for the
  // initializator to notice.
  f.world.Frame(0.02f);
  f.world.Frame(0.02f);
  EXPECT_TRUE(hud.activeSelf());
  EXPECT_TRUE(f.init->InitObjectsActivated());
}

}  // namespace
