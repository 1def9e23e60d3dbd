// The content loader reading a template or a scene document ("objects" at the top) into a
// world, with components that have a field of every kind the loader reads: values, vectors,
// colours, records, lists, references to objects and components, assets in files and inline,
// and record and asset types that hold themselves. Every path the document names resolves to
// the document itself, so templates and assets may contain themselves.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Component.h"
#include "platform/core/World.h"

using namespace platform;

namespace {
fuzz::ScratchFolder* folder = nullptr;
content::ComponentRegistry* registry = nullptr;

enum class Mode { Off = 0, On = 1, Auto = 2 };

struct Stage {
  int cost = 0;
  std::vector<float> values;
  std::string label;
  void Visit(content::FieldVisitor& v) {
    v.Field("cost", cost);
    v.Field("values", values);
    v.Field("label", label);
  }
};

struct Node {
  int value = 0;
  std::vector<Node> next;
  void Visit(content::FieldVisitor& v) {
    v.Field("value", value);
    v.Field("next", next);
  }
};

struct Link {
  std::string id;
  std::shared_ptr<Link> next;
  std::shared_ptr<Stage> stage;
  void Visit(content::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("next", next);
    v.Field("stage", stage);
  }
};

struct Probe : core::Component {
  bool flag = false;
  int count = 0;
  float speed = 1;
  std::string label;
  glm::vec2 v2{0};
  glm::vec3 v3{0};
  glm::vec4 colour{1};
  glm::ivec2 i2{0};
  glm::ivec3 i3{0};
  glm::quat turn{1, 0, 0, 0};
  Mode mode = Mode::Off;
  Stage stage;
  std::vector<Stage> stages;
  std::vector<int> ints;
  std::vector<bool> flags;
  std::vector<std::string> names;
  std::vector<std::vector<int>> grid;
  Node node;
  core::GameObject* target = nullptr;
  Probe* buddy = nullptr;
  std::vector<Probe*> others;
  std::shared_ptr<Link> link;
  std::shared_ptr<Stage> shared;
  void Visit(content::FieldVisitor& v) override {
    v.Field("flag", flag);
    v.Field("count", count);
    v.Field("speed", speed);
    v.Field("label", label);
    v.Field("v2", v2);
    v.Field("v3", v3);
    v.Field("colour", colour);
    v.Field("i2", i2);
    v.Field("i3", i3);
    v.Field("turn", turn);
    v.Field("mode", mode);
    v.Field("stage", stage);
    v.Field("stages", stages);
    v.Field("ints", ints);
    v.Field("flags", flags);
    v.Field("names", names);
    v.Field("grid", grid);
    v.Field("node", node);
    v.Field("target", target);
    v.Field("buddy", buddy);
    v.Field("others", others);
    v.Field("link", link);
    v.Field("shared", shared);
  }
  // References are set before Awake: reading through them finds any that points at an object
  // already given up.
  void Awake() override {
    if (target) sum += static_cast<int>(target->name.size());
    if (buddy) sum += buddy->count;
    for (Probe* other : others)
      if (other) sum += other->count;
  }
  int sum = 0;
};

struct Marker : core::Component {
  int order = 0;
  void Visit(content::FieldVisitor& v) override { v.Field("order", order); }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  folder = new fuzz::ScratchFolder();
  registry = new content::ComponentRegistry();
  registry->Register<Probe>();
  registry->Register<Marker>();
  std::atexit([] {
    delete registry;
    delete folder;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One file under the names the seeds use for templates and assets.
  for (const char* name : {"Fuzz.json", "Prefabs/Fuzz.json", "Assets/Fuzz.json"})
    fuzz::WriteFile(folder->Path() / name, data, size);
  core::World world;
  content::ContentLoader loader(world, *registry, folder->Path());
  // Fewer objects than the game allows, so that each input stays quick.
  content::ContentLoader::Limits limits;
  limits.objects = 5000;
  loader.SetLimits(limits);
  const auto document = loader.LoadJson("Fuzz");
  if (!document) return 0;
  if (document->is_object() && document->contains("objects")) {
    core::Scene& scene = world.CreateScene("Fuzz");
    world.SetActiveScene(&scene);
    loader.BuildScene(scene, *document, "Fuzz.json");
  } else {
    loader.Instantiate("Fuzz");
    loader.Instantiate("Prefabs/Fuzz");
  }
  world.Frame(1.f / 60);
  return 0;
}
