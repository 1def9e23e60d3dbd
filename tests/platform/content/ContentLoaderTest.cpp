#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/scenes/SceneManager.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

enum class Colour { Red = 0, Green = 1, Blue = 2 };

struct Stage {
  int cost = 0;
  std::vector<float> values;
  void Visit(content::FieldVisitor& v) {
    v.Field("cost", cost);
    v.Field("values", values);
  }
};

struct WeaponAsset {
  std::string id;
  int unlockLevel = 0;
  void Visit(content::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("unlockLevel", unlockLevel);
  }
};

struct Gun : core::Component {
  float speed = 1.5f;
  int ammo = 3;
  bool automatic = false;
  std::string label = "gun";
  glm::vec3 offset{0.f};
  glm::vec4 colour{1.f};
  Colour team = Colour::Red;
  std::vector<Stage> stages;
  core::GameObject* target = nullptr;
  Gun* buddy = nullptr;
  std::vector<Gun*> others;
  std::shared_ptr<WeaponAsset> weapon;
  bool targetSeenInAwake = false;
  void Visit(content::FieldVisitor& v) override {
    v.Field("speed", speed);
    v.Field("ammo", ammo);
    v.Field("automatic", automatic);
    v.Field("label", label);
    v.Field("offset", offset);
    v.Field("colour", colour);
    v.Field("team", team);
    v.Field("stages", stages);
    v.Field("target", target);
    v.Field("buddy", buddy);
    v.Field("others", others);
    v.Field("weapon", weapon);
  }
  void Awake() override { targetSeenInAwake = target != nullptr; }
};

class ContentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("content_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    registry_.Register<Gun>();
    loader_ = std::make_unique<content::ContentLoader>(world_, registry_, root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& file, const std::string& text) {
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }

  fs::path root_;
  core::World world_;
  content::ComponentRegistry registry_;
  std::unique_ptr<content::ContentLoader> loader_;
};

}  // namespace

TEST_F(ContentFixture, TemplateFieldsReferencesAndAssetsLoad) {
  Write("Weapons/Pistol.json", R"({"id": "pistol", "unlockLevel": 2})");
  Write("Prefabs/Turret.json", R"({
    "name": "Turret", "tag": "Tower", "layer": 9, "position": [1, 2, 3], "rotation": [0, 90, 0],
    "components": [{"type": "Gun", "speed": 4.5, "ammo": 7, "automatic": true, "label": "big",
                    "offset": [0, 1, 0], "colour": "#FF8000", "team": 2,
                    "stages": [{"cost": 10, "values": [1, 2]}, {"cost": 20, "values": [3]}],
                    "target": {"ref": "barrel"}, "buddy": {"ref": "second"},
                    "others": [{"ref": "second"}, {"ref": "Turret"}], "weapon": "Weapons/Pistol"}],
    "id": "Turret",
    "children": [{"name": "Barrel", "id": "barrel"},
                 {"name": "Second", "id": "second", "components": [{"type": "Gun"}]}]
  })");
  core::LogCapture log;
  core::GameObject* a = loader_->Instantiate("Prefabs/Turret");
  core::GameObject* b = loader_->Instantiate("Prefabs/Turret");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  EXPECT_EQ(a->tag, "Tower");
  EXPECT_EQ(a->layer, 9);
  EXPECT_NEAR(a->transform().position().y, 2.f, 1e-5f);
  EXPECT_NEAR(a->transform().forward().x, 1.f, 1e-5f);
  Gun* gun = a->GetComponent<Gun>();
  ASSERT_TRUE(gun);
  EXPECT_FLOAT_EQ(gun->speed, 4.5f);
  EXPECT_EQ(gun->ammo, 7);
  EXPECT_TRUE(gun->automatic);
  EXPECT_EQ(gun->label, "big");
  EXPECT_NEAR(gun->colour.g, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(gun->team, Colour::Blue);
  ASSERT_EQ(gun->stages.size(), 2u);
  EXPECT_EQ(gun->stages[1].cost, 20);
  EXPECT_EQ(gun->stages[0].values, (std::vector<float>{1, 2}));
  // References point inside the same copy, and are set before Awake.
  EXPECT_EQ(gun->target, &a->transform().GetChild(0).gameObject());
  EXPECT_TRUE(gun->targetSeenInAwake);
  EXPECT_EQ(gun->buddy, a->transform().GetChild(1).gameObject().GetComponent<Gun>());
  ASSERT_EQ(gun->others.size(), 2u);
  EXPECT_EQ(gun->others[1], gun);
  EXPECT_EQ(b->GetComponent<Gun>()->target, &b->transform().GetChild(0).gameObject());
  // Assets are shared between copies.
  ASSERT_TRUE(gun->weapon);
  EXPECT_EQ(gun->weapon->id, "pistol");
  EXPECT_EQ(gun->weapon, b->GetComponent<Gun>()->weapon);
}

// Each kind of broken content logs one error naming the file and the field, and the game goes on.
TEST_F(ContentFixture, BadContentLogsOneErrorAndKeepsDefaults) {
  struct Case {
    const char* name;
    const char* json;  // the template's text
    const char* expectedText;
  };
  const Case cases[] = {
      {"not json", R"({"name": "x", )", "Prefabs/Bad.json: not valid JSON"},
      {"unknown component", R"({"components": [{"type": "Nope"}]})", "components[0]: unknown component type 'Nope'"},
      {"wrong field type", R"({"components": [{"type": "Gun", "speed": "fast"}]})", "(Gun).speed: expected a number"},
      {"dangling reference", R"({"components": [{"type": "Gun", "target": {"ref": "ghost"}}]})",
       "(Gun).target: no object with id 'ghost'"},
      {"wrong list element", R"({"components": [{"type": "Gun", "stages": [{"cost": "x"}]}]})",
       "(Gun).stages[0].cost: expected an integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("Prefabs/Bad.json", c.json);
    content::ContentLoader fresh(world_, registry_, root_);
    core::LogCapture log;
    core::GameObject* made = fresh.Instantiate("Prefabs/Bad");
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(c.expectedText)) << log.Text();
    if (made) {
      if (Gun* gun = made->GetComponent<Gun>()) {
        EXPECT_FLOAT_EQ(gun->speed, 1.5f);
        EXPECT_EQ(gun->target, nullptr);
      }
    }
  }
}

TEST_F(ContentFixture, MissingTemplateAndEscapingPathsAreErrors) {
  core::LogCapture log;
  EXPECT_EQ(loader_->Instantiate("Prefabs/Missing"), nullptr);
  EXPECT_TRUE(log.Contains("missing file 'Prefabs/Missing'"));
  EXPECT_EQ(loader_->Instantiate("../outside"), nullptr);
  EXPECT_EQ(loader_->Instantiate("/etc/passwd"), nullptr);
  EXPECT_EQ(log.Errors(), 3);
}

TEST_F(ContentFixture, NestedTemplatesWithOverridesAndSelfNestingStops) {
  Write("Prefabs/Turret.json", R"({"name": "Turret", "components": [{"type": "Gun", "ammo": 5}]})");
  Write("Prefabs/Loop.json", R"({"prefab": "Prefabs/Loop"})");
  Write("Scenes/Test.json", R"({"name": "Test", "objects": [
      {"prefab": "Prefabs/Turret", "name": "Left", "id": "left", "components": [{"type": "Gun", "speed": 9}]},
      {"name": "Holder", "components": [{"type": "Gun", "target": {"ref": "left"}}]}]})");
  core::LogCapture log;
  scenes::SceneManager scenes(world_, *loader_);
  core::Scene* scene = scenes.LoadScene("Test");
  ASSERT_TRUE(scene);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
  auto roots = scene->GetRootGameObjects();
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(roots[0]->name, "Left");
  ASSERT_EQ(roots[0]->GetComponents<Gun>().size(), 1u);
  EXPECT_EQ(roots[0]->GetComponent<Gun>()->ammo, 5);
  EXPECT_FLOAT_EQ(roots[0]->GetComponent<Gun>()->speed, 9.f);
  EXPECT_EQ(roots[1]->GetComponent<Gun>()->target, roots[0]);

  EXPECT_EQ(loader_->Instantiate("Prefabs/Loop"), nullptr);
  EXPECT_TRUE(log.Contains("nested too deeply"));
}

TEST_F(ContentFixture, AsyncSceneLoadCompletesOnALaterFrameAndSingleReplaces) {
  Write("Scenes/A.json", R"({"objects": [{"name": "InA"}]})");
  Write("Scenes/B.json", R"({"objects": [{"name": "InB"}]})");
  scenes::SceneManager scenes(world_, *loader_);
  auto op = scenes.LoadSceneAsync("A", scenes::LoadSceneMode::Single);
  EXPECT_FALSE(op->isDone());
  world_.Frame(1.f / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(world_.Find("InA"), nullptr);
  auto add = scenes.LoadSceneAsync("B", scenes::LoadSceneMode::Additive);
  world_.Frame(1.f / 60);
  EXPECT_EQ(scenes.sceneCount(), 2);
  EXPECT_EQ(scenes.GetActiveScene()->name(), "A");
  auto unload = scenes.UnloadSceneAsync("B");
  world_.Frame(1.f / 60);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(world_.Find("InB"), nullptr);
  scenes.LoadSceneAsync("B", scenes::LoadSceneMode::Single);
  world_.Frame(1.f / 60);
  EXPECT_EQ(scenes.sceneCount(), 1);
  EXPECT_EQ(world_.Find("InA"), nullptr);
}
