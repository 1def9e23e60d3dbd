/*
 * Writes small JSON files into a temporary directory, loads them as templates, scenes or assets,
 * and compares the resulting objects and the log with what is expected. The component and record
 * types below hand their fields to a visitor by name, which is how the loader fills them. Good
 * content must give no errors; broken, oversized, self-containing or very deep content must give a
 * fixed number of errors and leave the world in a known state. A test that rewrites a file under
 * the same path takes a fresh loader for it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/scenes/SceneManager.h"
#include "support/OddFiles.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Written as a number in content, so "team": 2 reads as Blue.
enum class Colour { Red = 0, Green = 1, Blue = 2 };

// A record stored by value inside a component. It has no file or identity of its own and is filled
// through Visit like the component around it.
struct Stage {
  int cost = 0;
  std::vector<float> values;
  // The strings are the keys in the JSON text; renaming one breaks the content that uses it, while
  // renaming the member doesn't.
  void Visit(content::FieldVisitor& v) {
    v.Field("cost", cost);
    v.Field("values", values);
  }
};

// Held through a shared pointer and named in content by path, so it lives in its own file and can
// be shared.
struct WeaponAsset {
  std::string id;
  int unlockLevel = 0;
  void Visit(content::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("unlockLevel", unlockLevel);
  }
};

// Has one member for each kind of field the loader handles. Speed and ammo have defaults other
// than 0, so a test can tell a default that was kept from a value that was cleared.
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
    // The next three fields are written as {"ref": id}. An id names an object; for a Gun pointer
    // the loader goes on to the Gun on that object.
    v.Field("target", target);
    v.Field("buddy", buddy);
    v.Field("others", others);
    v.Field("weapon", weapon);
  }
  // Records whether the reference was already there, as Awake must be able to use it. Checking the
  // pointer after loading couldn't show the order.
  void Awake() override { targetSeenInAwake = target != nullptr; }
};

// Record and asset types that hold themselves: a file may follow them down any depth.
struct Chain {
  int value = 0;
  std::vector<Chain> next;
  void Visit(content::FieldVisitor& v) {
    v.Field("value", value);
    v.Field("next", next);
  }
};

// Can be given either inline as an object or as a path to an asset file; the tests nest it both
// ways.
struct Link {
  std::shared_ptr<Link> next;
  void Visit(content::FieldVisitor& v) { v.Field("next", next); }
};

// Puts both self-holding types on a component, so that a template can reach them.
struct Chained : core::Component {
  Chain chain;
  std::shared_ptr<Link> link;
  void Visit(content::FieldVisitor& v) override {
    v.Field("chain", chain);
    v.Field("link", link);
  }
};

// Gives each test its own content directory, world, registry and loader. Tests that need other
// limits or an empty memory build further loaders on the same registry and directory.
class ContentFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests apart when they run in parallel processes.
    root_ = fs::temp_directory_path() / ("content_test_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an aborted earlier run with the same id may have left, since a stray file could
    // satisfy a path that should be missing.
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Components are looked up by type name, so they must be registered before content that names
    // them is instantiated.
    registry_.Register<Gun>();
    registry_.Register<Chained>();
    loader_ = std::make_unique<content::ContentLoader>(world_, registry_, root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  void Write(const std::string& file, const std::string& text) {
    // Creates the folders in the relative path first, because opening an output stream doesn't
    // create them.
    fs::create_directories((root_ / file).parent_path());
    std::ofstream(root_ / file) << text;
  }

  fs::path root_;
  core::World world_;
  content::ComponentRegistry registry_;
  // Declared last and so destroyed first, while the world and registry it was built from still
  // exist.
  std::unique_ptr<content::ContentLoader> loader_;
};

}  // namespace

TEST_F(ContentFixture, TemplateFieldsReferencesAndAssetsLoad) {
  Write("Weapons/Pistol.json", R"({"id": "pistol", "unlockLevel": 2})");
  // The component refers to ids of children that come later in the text, and to the root's own id,
  // so references can't be resolved in the order they are read.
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
  // A turn of 90 degrees about Y takes forward from +Z to +X, which shows that angles are read in
  // degrees.
  EXPECT_NEAR(a->transform().forward().x, 1.f, 1e-5f);
  Gun* gun = a->GetComponent<Gun>();
  ASSERT_TRUE(gun);
  EXPECT_FLOAT_EQ(gun->speed, 4.5f);
  EXPECT_EQ(gun->ammo, 7);
  EXPECT_TRUE(gun->automatic);
  EXPECT_EQ(gun->label, "big");
  // The hex pair 80 is 128, and channels are divided by 255.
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
  // The second entry names the id of the root, so a component may end up in its own list.
  EXPECT_EQ(gun->others[1], gun);
  // The second copy uses the same ids but must find its own barrel; a lookup across the whole
  // world could return the first copy's.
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
  // Several numbers are picked to pass a careless check. 4294967305 is 2^32 + 9, which would wrap
  // to the valid layer 9. 1e39 fits a double but not a float, whose limit is about 3.4e38. -3e9 is
  // whole but below the smallest int.
  const Case cases[] = {
      {"not json", R"({"name": "x", )", "Prefabs/Bad.json: not valid JSON"},
      {"unknown component", R"({"components": [{"type": "Nope"}]})", "components[0]: unknown component type 'Nope'"},
      {"wrong field type", R"({"components": [{"type": "Gun", "speed": "fast"}]})", "(Gun).speed: expected a number"},
      {"dangling reference", R"({"components": [{"type": "Gun", "target": {"ref": "ghost"}}]})",
       "(Gun).target: no object with id 'ghost'"},
      {"wrong list element", R"({"components": [{"type": "Gun", "stages": [{"cost": "x"}]}]})",
       "(Gun).stages[0].cost: expected an integer"},
      {"number beyond the double range", R"({"components": [{"type": "Gun", "speed": 1e400}]})",
       "Prefabs/Bad.json: can't be read"},
      {"negative number beyond the double range", R"({"position": [0, -1e400, 0]})", "Prefabs/Bad.json: can't be read"},
      {"truncated", R"({"components": [{"type": "Gu)", "Prefabs/Bad.json: not valid JSON"},
      {"wrong nesting", R"({"children": [{"name": "x"}}]})", "Prefabs/Bad.json: not valid JSON"},
      {"integer beyond int", R"({"components": [{"type": "Gun", "ammo": 3000000000}]})",
       "(Gun).ammo: expected an integer from -2147483648 to 2147483647"},
      {"whole number beyond int", R"({"components": [{"type": "Gun", "ammo": -3e9}]})",
       "(Gun).ammo: expected an integer"},
      {"number beyond float", R"({"components": [{"type": "Gun", "speed": 1e39}]})",
       "(Gun).speed: expected a number within the float range"},
      {"vector element beyond float", R"({"position": [0, 1e39, 0]})", "Prefabs/Bad.json: position: expected a list"},
      {"layer that wraps to a small int", R"({"layer": 4294967305})", "layer: expected an integer from 0 to 31"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write("Prefabs/Bad.json", c.json);
    // The path is the same for each case, so a loader that had kept the previous text would answer
    // with it.
    content::ContentLoader fresh(world_, registry_, root_);
    core::LogCapture log;
    core::GameObject* made = fresh.Instantiate("Prefabs/Bad");
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(c.expectedText)) << log.Text();
    // Text that can't be read gives no object, while a bad field may leave one with that field at
    // its default. Both outcomes are accepted here, and the defaults are checked where there is
    // something to check.
    if (made) {
      EXPECT_EQ(made->layer, 0);
      EXPECT_EQ(made->transform().localPosition(), glm::vec3(0.f));
      if (Gun* gun = made->GetComponent<Gun>()) {
        EXPECT_FLOAT_EQ(gun->speed, 1.5f);
        EXPECT_EQ(gun->ammo, 3);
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
  // One for each call: the missing file, the path that climbs out of the root, and the absolute
  // path.
  EXPECT_EQ(log.Errors(), 3);
}

TEST_F(ContentFixture, NestedTemplatesWithOverridesAndSelfNestingStops) {
  Write("Prefabs/Turret.json", R"({"name": "Turret", "components": [{"type": "Gun", "ammo": 5}]})");
  // The template is nothing but a reference to itself, so without a depth limit loading it would
  // not end.
  Write("Prefabs/Loop.json", R"({"prefab": "Prefabs/Loop"})");
  // The first object names a template and adds to it; the second refers to it by the id given here
  // in the scene.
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
  // An override of a type the template already has changes that component instead of adding a
  // second one. So ammo 5 comes from the template and speed 9 from the scene.
  ASSERT_EQ(roots[0]->GetComponents<Gun>().size(), 1u);
  EXPECT_EQ(roots[0]->GetComponent<Gun>()->ammo, 5);
  EXPECT_FLOAT_EQ(roots[0]->GetComponent<Gun>()->speed, 9.f);
  EXPECT_EQ(roots[1]->GetComponent<Gun>()->target, roots[0]);

  // The scene logged nothing, so the single error counted below comes from this call.
  EXPECT_EQ(loader_->Instantiate("Prefabs/Loop"), nullptr);
  EXPECT_TRUE(log.Contains("nested too deeply"));
  EXPECT_EQ(log.Errors(), 1) << log.Text();
}

TEST_F(ContentFixture, AsyncSceneLoadCompletesOnALaterFrameAndSingleReplaces) {
  Write("Scenes/A.json", R"({"objects": [{"name": "InA"}]})");
  Write("Scenes/B.json", R"({"objects": [{"name": "InB"}]})");
  scenes::SceneManager scenes(world_, *loader_);
  auto op = scenes.LoadSceneAsync("A", scenes::LoadSceneMode::Single);
  // Even a small scene isn't ready at once: the work is done in a later frame, and callers must
  // wait for the operation.
  EXPECT_FALSE(op->isDone());
  world_.Frame(1.f / 60);
  EXPECT_TRUE(op->isDone());
  EXPECT_NE(world_.Find("InA"), nullptr);
  auto add = scenes.LoadSceneAsync("B", scenes::LoadSceneMode::Additive);
  world_.Frame(1.f / 60);
  EXPECT_EQ(scenes.sceneCount(), 2);
  // An additive load leaves the active scene as it was.
  EXPECT_EQ(scenes.GetActiveScene()->name(), "A");
  auto unload = scenes.UnloadSceneAsync("B");
  world_.Frame(1.f / 60);
  EXPECT_TRUE(unload->isDone());
  EXPECT_EQ(world_.Find("InB"), nullptr);
  // The returned operation is dropped on purpose: the load must finish without anyone holding it.
  scenes.LoadSceneAsync("B", scenes::LoadSceneMode::Single);
  world_.Frame(1.f / 60);
  EXPECT_EQ(scenes.sceneCount(), 1);
  EXPECT_EQ(world_.Find("InA"), nullptr);
}

// What cannot be a content file is refused, naming the file, without blocking on a FIFO or
// reading an endless device; the loader goes on without it.
TEST_F(ContentFixture, WhatIsNotARegularFileOrTooLargeIsRefused) {
  for (const test_support::OddFile kind : test_support::AllOddFiles) {
    SCOPED_TRACE(test_support::NameOf(kind));
    // The loader's own size limit is passed in, so the oversized case follows it if the limit
    // changes.
    ASSERT_TRUE(test_support::MakeOddFile(root_ / "Prefabs/Odd.json", kind, content::ContentLoader::MaxFileBytes));
    content::ContentLoader fresh(world_, registry_, root_);
    core::LogCapture log;
    EXPECT_EQ(fresh.Instantiate("Prefabs/Odd"), nullptr);
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(std::string("Prefabs/Odd.json: ") + test_support::RefusalOf(kind))) << log.Text();
    // LoadText takes the file name with its extension, while Instantiate adds it. The call comes
    // after the error count, so what it logs isn't checked.
    EXPECT_FALSE(fresh.LoadText("Prefabs/Odd.json").has_value());
  }
}

namespace {
// Counts children as well as roots, so pieces of a tree that was given up show up wherever they
// hang.
int CountObjects(core::World& world) {
  int count = 0;
  world.ForEachObject([&](core::GameObject&) { ++count; });
  return count;
}

// {"name": "0", "children": [{"name": "1", "children": [... levels deep ...]}]}
std::string NestedChildren(int levels) {
  // The innermost object is an empty {}, so the text holds levels + 1 objects. Two levels give
  // {"name": "0", "children": [{"name": "1", "children": [{}]}]}. Openers and closers are written
  // in two loops, so building the text needs no recursion either.
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name": ")" + std::to_string(i) + R"(", "children": [)";
  text += "{}";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}
}  // namespace

// A template that contains itself twice would double at every level: it stops at the first
// repeat too deep, with one error naming it, and leaves nothing of itself behind; from then on
// it fails at once without another error, and what holds it keeps its other parts.
TEST_F(ContentFixture, ATemplateThatContainsItselfStopsWithOneErrorNamingIt) {
  Write("Prefabs/Twice.json",
        R"({"name": "Twice", "children": [{"prefab": "Prefabs/Twice"}, {"prefab": "Prefabs/Twice"}]})");
  Write("Prefabs/Holder.json", R"({"name": "Holder", "children": [{"name": "Before"}, {"prefab": "Prefabs/Twice"},
                                   {"name": "After", "children": [{"name": "Inner"}]}]})");
  struct Case {
    const char* name;
    const char* first;  // the template instantiated first
    int objectsLeft;
  };
  // The 4 objects left in the second case are Holder, Before, After and Inner.
  for (const Case& c : {Case{"alone", "Prefabs/Twice", 0}, Case{"held", "Prefabs/Holder", 4}}) {
    SCOPED_TRACE(c.name);
    // The world is new for each case, so its object count starts at 0 and the numbers are exact.
    core::World world;
    content::ContentLoader loader(world, registry_, root_);
    core::LogCapture log;
    core::GameObject* made = loader.Instantiate(c.first);
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains("nested too deeply")) << log.Text();
    EXPECT_TRUE(log.Contains("'Prefabs/Twice' contains itself")) << log.Text();
    EXPECT_EQ(CountObjects(world), c.objectsLeft);
    if (c.objectsLeft > 0) {
      ASSERT_TRUE(made);
      // The failed child leaves no empty slot, so After moves up to index 1.
      ASSERT_EQ(made->transform().childCount(), 2);
      EXPECT_EQ(made->transform().GetChild(0).gameObject().name, "Before");
      EXPECT_EQ(made->transform().GetChild(1).gameObject().name, "After");
      EXPECT_NE(made->transform().Find("After/Inner"), nullptr);
    } else {
      EXPECT_EQ(made, nullptr);
    }
    // In the held case the template was met just as a child before, yet asking for it directly
    // must fail quietly too: the failure belongs to the template, not to the call.
    EXPECT_EQ(loader.Instantiate("Prefabs/Twice"), nullptr);
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_EQ(CountObjects(world), c.objectsLeft);
  }
}

// Templates that each hold ten of the next multiply without repeating: the number of objects
// stops them, naming the template; nothing of the tree is left, and a scene keeps the objects
// before it (whose references must not reach the objects given up).
TEST_F(ContentFixture, TooManyObjectsFromOneCallStopWithOneError) {
  // Level 5 holds ten leaves and makes 11 objects. Each level above makes 1 + 10 times the one
  // below: 111, 1,111, 11,111 and 111,111. Just the top one passes the limit of 100,000.
  for (int level = 1; level <= 5; ++level) {
    std::string children;
    for (int i = 0; i < 10; ++i)
      children +=
          std::string(i ? ", " : "") +
          (level < 5 ? R"({"prefab": "Prefabs/L)" + std::to_string(level + 1) + R"("})" : R"({"name": "Leaf"})");
    Write("Prefabs/L" + std::to_string(level) + ".json", R"({"name": "L", "children": [)" + children + "]}");
  }
  {
    core::World world;
    content::ContentLoader loader(world, registry_, root_);
    core::LogCapture log;
    EXPECT_EQ(loader.Instantiate("Prefabs/L1"), nullptr);  // 111,111 objects
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains("Prefabs/L1.json: more than 100000 objects (from 'Prefabs/L1')")) << log.Text();
    EXPECT_EQ(CountObjects(world), 0);
    // The same loader is used after the failure. The count starts again for each call, and a
    // template that was part of the failed tree isn't marked as broken itself.
    EXPECT_NE(loader.Instantiate("Prefabs/L4"), nullptr);  // 111: well within
    EXPECT_EQ(CountObjects(world), 111);
  }
  // The object in the middle goes over the limit. The first refers to nothing, and the last refers
  // to the middle one, which will be gone.
  Write("Scenes/Wide.json", R"({"objects": [
      {"name": "A", "id": "a"},
      {"name": "Holder", "id": "h", "components": [{"type": "Gun", "target": {"ref": "a"}}],
       "children": [{"prefab": "Prefabs/L3"}]},
      {"name": "Later", "components": [{"type": "Gun", "target": {"ref": "h"}}]}]})");
  core::World world;
  content::ContentLoader loader(world, registry_, root_);
  content::ContentLoader::Limits limits;
  // A low limit keeps this part quick and shows that the limit set on the loader is the one
  // applied, also to scenes.
  limits.objects = 500;  // Prefabs/L3 alone makes 1,111
  loader.SetLimits(limits);
  scenes::SceneManager scenes(world, loader);
  core::LogCapture log;
  core::Scene* scene = scenes.LoadScene("Wide");
  ASSERT_TRUE(scene);
  EXPECT_EQ(log.Errors(), 1) << log.Text();
  EXPECT_TRUE(log.Contains("Scenes/Wide.json: objects[1]: more than 500 objects (from 'Prefabs/L3')")) << log.Text();
  const auto roots = scene->GetRootGameObjects();
  // The scene stops at the object that went over, so Later isn't built either. Its reference to
  // the lost Holder therefore adds no second error.
  ASSERT_EQ(roots.size(), 1u);
  EXPECT_EQ(roots[0]->name, "A");
  EXPECT_EQ(CountObjects(world), 1);
}

// Children nested 40,000 deep are built without recursion down to a depth the world's own
// tree walks can take; the deeper ones are left out with one short error.
TEST_F(ContentFixture, ChildrenNestedVeryDeepStopAtTheDepthLimit) {
  Write("Prefabs/Deep.json", NestedChildren(40000));
  Write("Scenes/Deep.json", R"({"objects": [{"name": "Before"}, )" + NestedChildren(40000) + "]}");
  // Read from the loader, so the expectations below follow the limit if it is changed.
  const int limit = loader_->limits().objectDepth;
  // Follows first children in a loop and counts the steps, so a root without children has depth 0.
  auto depthBelow = [](core::GameObject& root) {
    int levels = 0;
    for (core::Transform* t = &root.transform(); t->childCount() > 0; t = &t->GetChild(0)) ++levels;
    return levels;
  };
  {
    core::LogCapture log;
    core::GameObject* made = loader_->Instantiate("Prefabs/Deep");
    ASSERT_TRUE(made);
    // The log text is cut to 2000 characters so that a failure which names a very deep place
    // doesn't flood the test output.
    EXPECT_EQ(log.Errors(), 1) << log.Text().substr(0, 2000);
    EXPECT_TRUE(log.Contains("nested more than " + std::to_string(limit) + " levels deep"))
        << log.Text().substr(0, 2000);
    EXPECT_LT(log.Text().size(), 1000u);  // the place is named by its ends, not by 256 levels
    EXPECT_EQ(depthBelow(*made), limit);
    // The limit counts levels below the root, so the root comes on top.
    EXPECT_EQ(CountObjects(world_), limit + 1);
  }
  core::World world;
  content::ContentLoader loader(world, registry_, root_);
  scenes::SceneManager scenes(world, loader);
  core::LogCapture log;
  core::Scene* scene = scenes.LoadScene("Deep");
  ASSERT_TRUE(scene);
  EXPECT_EQ(log.Errors(), 1) << log.Text().substr(0, 2000);
  // The place starts at the second entry of the scene, which shows that the first one was passed
  // without complaint.
  EXPECT_TRUE(log.Contains("Scenes/Deep.json: objects[1].children[0]")) << log.Text();
  const auto roots = scene->GetRootGameObjects();
  // The deep object is cut at the limit but kept, unlike a tree with too many objects, which is
  // removed whole.
  ASSERT_EQ(roots.size(), 2u);
  EXPECT_EQ(depthBelow(*roots[1]), limit);
}

// Records of a type that holds itself stop 64 levels down, and an asset that names itself is
// read once: one error each, no endless recursion.
TEST_F(ContentFixture, SelfHoldingRecordsAndAssetsStop) {
  std::string deepChain, deepLink;
  for (int i = 0; i < 10000; ++i) {
    // A chain level opens an object and a list, a link level just an object, which is why the
    // closers below differ. The text is valid JSON, so what stops it is the depth of the records,
    // not the parser.
    deepChain += R"({"next": [)";
    deepLink += R"({"next": )";
  }
  deepChain += R"({"value": 1})";
  deepLink += "{}";
  for (int i = 0; i < 10000; ++i) {
    deepChain += "]}";
    deepLink += "}";
  }
  // The path in the file is its own, so resolving it asks for an asset that is still being read.
  Write("Assets/Loop.json", R"({"next": "Assets/Loop"})");
  struct Case {
    const char* name;
    std::string field;  // the member of the Chained component
    const char* expectedText;
    int errors;
  };
  const Case cases[] = {
      {"record nested 10,000 deep", R"("chain": )" + deepChain, "nested more than 64 deep", 1},
      {"inline asset nested 10,000 deep", R"("link": )" + deepLink, "nested more than 64 deep", 1},
      // The inner reference fails (its error and the missing asset), the outer one holds.
      {"asset that names itself", R"("link": "Assets/Loop")", "Assets/Loop.json: the asset refers to itself", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The field is pasted in as raw text after the type, so each case supplies its own key and
    // value.
    Write("Prefabs/Held.json", R"({"components": [{"type": "Chained", )" + c.field + "}]}");
    content::ContentLoader fresh(world_, registry_, root_);
    core::LogCapture log;
    core::GameObject* made = fresh.Instantiate("Prefabs/Held");
    // Even at the depth limit the failure stays within the field: the object itself is made.
    ASSERT_TRUE(made);
    EXPECT_EQ(log.Errors(), c.errors) << log.Text().substr(0, 2000);
    EXPECT_TRUE(log.Contains(c.expectedText)) << log.Text().substr(0, 2000);
    // Naming all 10,000 levels would take far more than this, so the error has to shorten the
    // place it reports.
    EXPECT_LT(log.Text().size(), 4000u);
  }
}
