// The campaign as the main scene file holds it, read as JSON: every object a state's code
// reaches through a designer field is there and inside that state, the states form one
// ordered campaign that the options list, the camp's stops move forward, tower points get
// distinct save ids, the difficulty climbs, and the shipped level data says the same as the
// scene.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ContentFiles.h"

namespace content_tests {
namespace {

// Dereferences the lookup unchecked, so it must be given a node that carries an EnemiesStateView.
// The nodes from EnemyStates() qualify, because that list keeps just the objects with this
// component.
const json& View(const SceneNode& state) { return *FindComponent(*state.object, "EnemiesStateView"); }

std::string StateId(const SceneNode& state) { return View(state).value("id", ""); }

// The FakeEnemy of a posed figure: its own, or its template's (the generated states pose
// the fake-enemy templates the level data builds from).
const json* FakeEnemyOf(const SceneNode& node) {
  // A component written on the scene object wins over the template's, so an instance can differ
  // from the template it names.
  if (const json* own = FindComponent(*node.object, "FakeEnemy")) return own;
  if (!node.object->contains("prefab")) return nullptr;
  // Each template file is read once per process and kept. The returned pointer leads into this
  // static map, whose entries stay in place as others are added, so callers may hold it.
  static std::map<std::string, json> templates;
  const std::string prefab = (*node.object)["prefab"].get<std::string>();
  // An unreadable or unparsable file yields JSON without components, so the lookup below returns
  // null and the caller has to check for it.
  if (!templates.count(prefab)) templates[prefab] = ReadContent(prefab + ".json");
  return FindComponent(templates[prefab], "FakeEnemy");
}

// Follows {"ref": id, "path": "A/B"} through scene children and, below a template instance,
// through the template's own children.
bool ResolvesPath(const SceneIndex& scene, const SceneNode& start, const std::string& path) {
  // For "A/B" the loop looks for A under the start node, then B under what it found. An empty path
  // has no parts and resolves to the start node itself.
  const SceneNode* node = &start;
  const json* templ = nullptr;  // once inside a template, walk its JSON
  std::stringstream parts(path);
  for (std::string part; std::getline(parts, part, '/');) {
    if (templ) {
      const json* next = nullptr;
      for (const json& c : templ->value("children", json::array()))
        if (c.value("name", "") == part) next = &c;
      if (!next) return false;
      templ = next;
      continue;
    }
    // Scene children are tried before the template's, so an object the scene adds below a template
    // instance is found here. With neither a scene child nor a template to search, the path is
    // broken.
    const SceneNode* child = scene.Child(*node, part);
    if (child) {
      node = child;
      continue;
    }
    if (!node->object->contains("prefab")) return false;
    static std::map<std::string, json> templates;
    const std::string prefab = (*node->object)["prefab"].get<std::string>();
    if (!templates.count(prefab)) templates[prefab] = ReadContent(prefab + ".json");
    const json* next = nullptr;
    for (const json& c : templates[prefab].value("children", json::array()))
      if (c.value("name", "") == part) next = &c;
    if (!next) return false;
    templ = next;
  }
  return true;
}

// Gathers references at any depth of nested objects and arrays. The pointers lead into the JSON
// passed in, so they are good just as long as that document lives.
void CollectRefs(const json& value, std::vector<const json*>& out) {
  if (value.is_object()) {
    if (value.contains("ref") && value["ref"].is_string()) {
      out.push_back(&value);
      // A reference is a leaf: its other keys, such as "path", belong to it and are read by the
      // caller, so they are not searched for further references.
      return;
    }
    for (const auto& [key, v] : value.items()) CollectRefs(v, out);
  } else if (value.is_array()) {
    for (const json& v : value) CollectRefs(v, out);
  }
}

// Google Test builds a new fixture for each test, so every test parses the scene afresh and none
// can disturb another's nodes.
class CampaignScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the scene
    // without checking again that it parsed.
    ASSERT_TRUE(scene.valid()) << "the main scene does not parse";
    states = scene.EnemyStates();
  }
  // The scene node a field of the state's view points at, inside that state.
  const SceneNode* Field(const SceneNode& state, const char* name) {
    // An unset field becomes null JSON, which Ref turns into a null node. Both failures here are
    // non-fatal, so the calling test goes on and must check the result before using it.
    const SceneNode* node = scene.Ref(View(state).value(name, json()));
    EXPECT_NE(node, nullptr) << StateId(state) << "." << name << " is not set or names no object";
    if (node) {
      // IsUnder starts at the node itself, so a field that points at the state's own object passes
      // too.
      EXPECT_TRUE(node->IsUnder(state)) << StateId(state) << "." << name << " points outside the state";
    }
    return node;
  }
  SceneIndex scene;
  // Sorted by order and pointing into the nodes owned by scene, so the two must live together.
  std::vector<const SceneNode*> states;
};

TEST_F(CampaignScene, ObjectIdsAreUniqueAndEveryReferenceResolves) {
  // The ids sit in a multimap, where duplicates survive. Jumping to upper_bound visits each
  // distinct id once: for a, b, b it checks a, then b with a count of 2, and reports b a single
  // time.
  for (auto it = scene.ids().begin(); it != scene.ids().end(); it = scene.ids().upper_bound(it->first))
    EXPECT_EQ(scene.ids().count(it->first), 1u) << "id used twice: " << it->first;
  int refs = 0;
  for (const SceneNode& node : scene.nodes()) {
    std::vector<const json*> found;
    if (node.object->contains("components")) CollectRefs((*node.object)["components"], found);
    for (const json* ref : found) {
      ++refs;
      const std::string id = (*ref)["ref"].get<std::string>();
      // Just the scene file's own objects are indexed by id. Something inside a template is
      // reached by the id of its instance plus a path.
      const SceneNode* target = scene.ById(id);
      ASSERT_NE(target, nullptr) << node.name() << " refers to the missing id " << id;
      if (ref->contains("path")) {
        EXPECT_TRUE(ResolvesPath(scene, *target, (*ref)["path"].get<std::string>()))
            << node.name() << " refers to " << id << "/" << (*ref)["path"];
      }
    }
  }
  // Guards against an empty pass: if the references were written in another form, the loops above
  // would find nothing and fail nothing.
  EXPECT_GT(refs, 100);
}

TEST_F(CampaignScene, StateIdsAndOrdersFormOneCampaignListedByTheOptions) {
  ASSERT_GE(states.size(), 12u);
  std::set<std::string> ids;
  for (size_t i = 0; i < states.size(); ++i) {
    const json& view = View(*states[i]);
    // The list is already sorted, so comparing with the index exposes both gaps and repeats:
    // orders 0, 1, 1, 3 fail at index 2. A missing order sorts as 0 but reads as -1 here, so it
    // fails as well.
    EXPECT_EQ(view.value("order", -1), static_cast<int>(i)) << "orders run 0..N-1 without gaps";
    // Ids count from 1 while orders count from 0: the state with order 0 is State_1.
    EXPECT_EQ(view.value("id", ""), "State_" + std::to_string(i + 1)) << "saves key the progress by id";
    EXPECT_TRUE(ids.insert(view.value("id", "")).second);
  }
  const json* options = scene.Options("StatesOptions");
  ASSERT_NE(options, nullptr);
  const json& listed = (*options)["EnemyStates"];
  ASSERT_EQ(listed.size(), states.size()) << "every enemy-held state is listed once";
  // Compares node addresses, so each entry must lead to the very object at that place in the
  // order, not to one that merely looks the same.
  for (size_t i = 0; i < states.size(); ++i) EXPECT_EQ(scene.Ref(listed[i]), states[i]) << "listed in play order";
  const SceneNode* home = scene.Ref((*options)["PlayerState"]);
  ASSERT_NE(home, nullptr);
  EXPECT_NE(FindComponent(*home->object, "PlayerStateView"), nullptr);
}

TEST_F(CampaignScene, EveryEnemyStateHasWhatItsPartsNeed) {
  for (const SceneNode* state : states) {
    SCOPED_TRACE(StateId(*state));
    const json& view = View(*state);
    // The result is dropped on purpose: Field itself reports an unset field or one that points
    // outside the state.
    for (const char* name : {"stateTransform", "stateRenderer", "borderRenderer", "attackGates", "attackPosition",
                             "attackingEnemiesContainer"})
      Field(*state, name);
    if (const SceneNode* floor = Field(*state, "stateRenderer")) {
      EXPECT_NE(FindComponent(*floor->object, "MeshRenderer"), nullptr) << "the floor is drawn";
    }
    if (const SceneNode* border = Field(*state, "borderRenderer")) {
      EXPECT_NE(FindComponent(*border->object, "MeshRenderer"), nullptr);
    }
    if (const SceneNode* flag = Field(*state, "flag")) {
      EXPECT_EQ(flag->object->value("prefab", ""), "Prefabs/Flag/StateFlag");
    }
    if (const SceneNode* camera = Field(*state, "winVirtualCamera")) {
      EXPECT_NE(FindComponent(*camera->object, "CameraRig"), nullptr);
      // A missing "active" counts as true, so the scene has to write false explicitly.
      EXPECT_FALSE(camera->object->value("active", true)) << "the win shot waits for the win";
    }
    // Waves: the first-wave container with its posed enemies, then 2-4 barracks.
    const json& waves = view["attackWaveObjects"];
    ASSERT_GE(waves.size(), 3u);
    EXPECT_LE(waves.size(), 5u);
    const SceneNode* firstWave = Field(*state, "firstWaveContainer");
    ASSERT_NE(firstWave, nullptr);
    EXPECT_EQ(scene.Ref(waves[0]), firstWave) << "wave 0 is the first-wave container";
    EXPECT_FALSE(firstWave->children.empty());
    for (const SceneNode* fake : firstWave->children) {
      const json* f = FakeEnemyOf(*fake);
      ASSERT_NE(f, nullptr) << "first-wave child without a FakeEnemy";
      // Bounds just the near side along z: in a state at z 100, a figure may stand at 81 or
      // beyond.
      EXPECT_GE(fake->position.z, state->position.z - 19) << "posed inside the state";
    }
    for (size_t w = 1; w < waves.size(); ++w) {
      const SceneNode* barrack = scene.Ref(waves[w]);
      ASSERT_NE(barrack, nullptr);
      EXPECT_TRUE(barrack->IsUnder(*state)) << "a barrack outside its state never joins the attack";
      const json* b = FindComponent(*barrack->object, "EnemyBarrackView");
      ASSERT_NE(b, nullptr) << barrack->name();
      const SceneNode* spawn = scene.Ref(b->value("spawnPoint", json()));
      ASSERT_NE(spawn, nullptr) << barrack->name() << " has no spawn point";
      EXPECT_TRUE(spawn->IsUnder(*barrack));
      ASSERT_FALSE((*b)["spawnStages"].empty()) << barrack->name();
      for (const json& stage : (*b)["spawnStages"]) {
        EXPECT_GT(stage.value("Count", 0), 0);
        // A missing rate reads as 0 and fails just like a written zero.
        EXPECT_GT(stage.value("SpawnRate", 0.f), 0.f) << "a zero rate waits forever";
      }
    }
    // Tower points and the attack point the soldier starts the next state from.
    ASSERT_GE(view["towerPoints"].size(), 2u);
    for (const json& ref : view["towerPoints"]) {
      const SceneNode* point = scene.Ref(ref);
      ASSERT_NE(point, nullptr);
      EXPECT_TRUE(point->IsUnder(*state));
      EXPECT_EQ(point->object->value("prefab", ""), "Prefabs/TowerPoint");
    }
    const SceneNode* attackPoint = scene.Child(*state, "AttackPoint");
    ASSERT_NE(attackPoint, nullptr);
    EXPECT_EQ(attackPoint->object->value("prefab", ""), "Prefabs/AttackPoint");
    // Measured along z from the state's origin: with the state at z 40, the point must lie beyond
    // 52.
    EXPECT_GT(attackPoint->position.z - state->position.z, 12.f) << "at the edge towards the next state";
    // Where the first wave joins the road: just inside the gates.
    const SceneNode* gates = Field(*state, "attackGates");
    const SceneNode* join = Field(*state, "attackPosition");
    if (gates && join) {
      EXPECT_LT(glm::length(gates->position - join->position), 4.f);
    }
  }
}

TEST_F(CampaignScene, TheCampStopsFurtherAlongItsRouteInEveryStateThatMovesIt) {
  // Holds the stop of the last state that moved the camp. Stops of 0.2 (moves), 0.2 (stays), 0.35
  // (moves) pass; a staying state with 0.3 in the middle would fail. Starting from 0 means the
  // first mover needs a stop above 0.
  double last = 0;
  int movers = 0;
  for (const SceneNode* state : states) {
    SCOPED_TRACE(StateId(*state));
    const json& view = View(*state);
    const double percent = view.value("campSplinePosition", 0.0);
    EXPECT_GE(percent, 0.0);
    EXPECT_LE(percent, 1.0);
    // A state without this field counts as one that moves the camp.
    if (view.value("changeCampPosition", true)) {
      EXPECT_GT(percent, last) << "the camp moves forward";
      last = percent;
      ++movers;
    } else {
      // Loading with this state as the last one won puts the camp back at its percent.
      EXPECT_DOUBLE_EQ(percent, last) << "a state that leaves the camp keeps the camp's stop";
    }
  }
  EXPECT_GE(movers, 3);
  EXPECT_LT(movers, static_cast<int>(states.size())) << "some states leave the camp where it is";
}

// The save keys a tower point by "<state order>_<index among its siblings>".
TEST_F(CampaignScene, TowerPointSaveIdsAreUnique) {
  std::set<std::string> saveIds;
  std::vector<const SceneNode*> all = states;
  if (const SceneNode* home = scene.ById("home")) all.push_back(home);
  for (const SceneNode* state : all) {
    const json* view = FindComponent(*state->object, "EnemiesStateView");
    if (!view) view = FindComponent(*state->object, "PlayerStateView");
    ASSERT_NE(view, nullptr);
    for (const json& ref : (*view)["towerPoints"]) {
      const SceneNode* point = scene.Ref(ref);
      ASSERT_NE(point, nullptr);
      // The index counts all children of the point's parent, not just tower points: order 3 and
      // sixth child give "3_5". A view without an order uses 0, so if the home state has none it
      // shares the prefix of the first enemy state and their indexes must differ.
      const std::string id = std::to_string(view->value("order", 0)) + "_" + std::to_string(point->siblingIndex);
      EXPECT_TRUE(saveIds.insert(id).second) << "two tower points save as " << id;
    }
  }
  EXPECT_GE(saveIds.size(), 2 * states.size());
}

// Each state a little harder than the one before: more enemies, more hit points in total,
// multipliers and rewards that never drop.
TEST_F(CampaignScene, DifficultyAndRewardRiseFromStateToState) {
  std::map<int, float> hitPoints;  // by enemy kind, from the templates
  for (const char* name : {"DefaultEnemy", "EnemyLvl2", "EnemyLvl3", "EnemyLvl4", "EnemyLvl5", "Spider_Lvl1",
                           "Spider_Lvl2", "EnemiesCar_Lvl1", "DefaultEnemy_Kami", "EnemyHeli", "EnemyPlane"}) {
    const json t = ReadContent(std::string("Prefabs/Enemies/") + name + ".json");
    // Enemy templates carry one of three view components, tried in turn. The kind comes from the
    // component's enemyType, not from the file name.
    const json* v = FindComponent(t, "EnemyView");
    if (!v) v = FindComponent(t, "SpiderEnemyView");
    if (!v) v = FindComponent(t, "PlaneEnemyView");
    ASSERT_NE(v, nullptr) << name;
    hitPoints[v->value("enemyType", -1)] = v->value("hitPoints", 0.f);
  }
  int lastCount = 0, lastReward = 0;
  float lastHp = 0, lastHpMul = 0, lastSpeedMul = 0;
  for (const SceneNode* state : states) {
    SCOPED_TRACE(StateId(*state));
    const json& view = View(*state);
    int count = 0;
    float total = 0;
    auto add = [&](int kind, int n) {
      // A fatal assertion inside a lambda leaves just the lambda. It still has to come before the
      // lookup below, because operator[] would insert an unknown kind with 0 hit points.
      ASSERT_TRUE(hitPoints.count(kind)) << "unknown enemy kind " << kind;
      count += n;
      total += hitPoints[kind] * n;
    };
    const json& waves = view["attackWaveObjects"];
    for (const SceneNode* fake : scene.Ref(waves[0])->children) add(FakeEnemyOf(*fake)->value("Type", 0), 1);
    for (size_t w = 1; w < waves.size(); ++w)
      for (const json& stage : (*FindComponent(*scene.Ref(waves[w])->object, "EnemyBarrackView"))["spawnStages"])
        add(stage.value("Type", 0), stage.value("Count", 0));
    const float hpMul = view.value("enemyHpMultiplier", 1.f), speedMul = view.value("enemySpeedMultiplier", 1.f);
    const int reward = view.value("winRewardAmount", 1000);
    EXPECT_GE(count, lastCount);
    // With 1000 scaled hit points in the previous state, this one needs more than 1050 and less
    // than 1600. The first state is compared with 0, so any positive total passes and the upper
    // limit is skipped.
    EXPECT_GT(total * hpMul, lastHp * 1.05f) << "noticeably more to kill than the state before";
    if (lastHp > 0) {
      EXPECT_LT(total * hpMul, lastHp * 1.6f) << "but no wall";
    }
    EXPECT_GE(hpMul, lastHpMul);
    EXPECT_GE(speedMul, lastSpeedMul);
    EXPECT_LE(speedMul, 1.5f) << "faster enemies are hard to hit at all";
    EXPECT_GE(reward, lastReward);
    lastCount = count;
    lastHp = total * hpMul;
    lastHpMul = hpMul;
    lastSpeedMul = speedMul;
    lastReward = reward;
  }
}

// The level data the loading scene applies must describe the same campaign as the scene, or
// applying it would re-balance or break the states.
TEST_F(CampaignScene, ShippedLevelDataMatchesTheScene) {
  const json levels = ReadContent("Levels/DefaultLevelConfig.json");
  ASSERT_TRUE(levels.is_array());
  // Equal sizes are required before the loop, because records and states are paired by index.
  ASSERT_EQ(levels.size(), states.size());
  for (size_t i = 0; i < states.size(); ++i) {
    const json& record = levels[i];
    const json& view = View(*states[i]);
    SCOPED_TRACE(StateId(*states[i]));
    EXPECT_EQ(record.value("Id", ""), view.value("id", ""));
    // The fallbacks differ on purpose of the comparison: a record without the field reads -1 and
    // fails, while a view without it takes 0. The level data must therefore spell the value out.
    EXPECT_EQ(record.value("StateNumber", -1), view.value("order", 0));
    EXPECT_EQ(record.value("WinReward", -1), view.value("winRewardAmount", 1000));
    EXPECT_FLOAT_EQ(record.value("HpMultiplier", 1.f), view.value("enemyHpMultiplier", 1.f));
    EXPECT_FLOAT_EQ(record.value("SpeedMultiplier", 1.f), view.value("enemySpeedMultiplier", 1.f));
    const json& waves = view["attackWaveObjects"];
    const SceneNode* firstWave = scene.Ref(waves[0]);
    // Enemies are paired by position in the list, so the record must keep the scene's child order
    // as well as the count.
    ASSERT_EQ(record["FirstWaveEnemies"].size(), firstWave->children.size());
    for (size_t k = 0; k < firstWave->children.size(); ++k) {
      const json& e = record["FirstWaveEnemies"][k];
      const SceneNode* fake = firstWave->children[k];
      EXPECT_EQ(e.value("Type", -1), FakeEnemyOf(*fake)->value("Type", 0));
      const glm::vec3 p(e["Position"].value("X", 0.f), e["Position"].value("Y", 0.f), e["Position"].value("Z", 0.f));
      EXPECT_LT(glm::length(p - fake->position), 1e-3f) << "posed where the scene poses it (world space)";
      // A missing flag reads as true and fails, so each record has to state false.
      EXPECT_FALSE(e.value("OverrideValues", true)) << "the templates' values";
    }
    ASSERT_TRUE(record["StateBarracks"].is_array());
    ASSERT_EQ(record["StateBarracks"].size(), waves.size() - 1);
    for (size_t w = 1; w < waves.size(); ++w) {
      const json& b = *FindComponent(*scene.Ref(waves[w])->object, "EnemyBarrackView");
      // Wave 0 is the posed first wave and has no barrack record, hence the shift by one: wave 1
      // pairs with StateBarracks[0], wave 2 with StateBarracks[1].
      const json& r = record["StateBarracks"][w - 1];
      EXPECT_FLOAT_EQ(r.value("StartDelay", -1.f), b.value("startDelay", 0.f));
      ASSERT_EQ(r["SpawnStages"].size(), b["spawnStages"].size());
      for (size_t s = 0; s < b["spawnStages"].size(); ++s) {
        const json& a = r["SpawnStages"][s];
        const json& c = b["spawnStages"][s];
        EXPECT_EQ(a.value("Type", -1), c.value("Type", 0));
        EXPECT_EQ(a.value("Count", -1), c.value("Count", 0));
        EXPECT_FLOAT_EQ(a.value("SpawnRate", -1.f), c.value("SpawnRate", 0.f));
        // Both sides fall back to false, so leaving either of these two flags out equals writing
        // false.
        EXPECT_EQ(a.value("IsFlagDefenders", false), c.value("IsFlagDefenders", false));
        EXPECT_EQ(a.value("SpawnFirstWithoutDelay", false), c.value("SpawnFirstWithoutDelay", false));
      }
    }
  }
}

}  // namespace
}  // namespace content_tests
