// Reads scenes, object templates and assets from the JSON files of the content folder.
// A resource path names a file: "Prefabs/Enemies/DefaultEnemy" is
// <content>/Prefabs/Enemies/DefaultEnemy.json. Parsed files and assets are cached for the run.
//
// Object format: {"name", "id", "tag", "layer", "active", "position", "rotation" (Euler
// degrees), "scale", "prefab" (instantiate a template here, then apply this object's values
// and components as overrides), "components": [{"type": "Name", <fields>...}], "children": [...]}.
// A scene file is {"name": ..., "objects": [...]}; a template file is one object.
// References inside a file: {"ref": "<id>"} or {"ref": "<id>", "path": "Child/Sub"}.
#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldVisitor.h"
#include "platform/content/JsonFieldReader.h"
#include "platform/core/World.h"
#include "platform/storage/FileRead.h"

namespace platform::content {

class ContentLoader {
 public:
  // The largest content file is some hundred kilobytes; one beyond this is not ours.
  static constexpr std::size_t MaxFileBytes = 64 * 1024 * 1024;

  // Bounds of one Instantiate or BuildScene, so that a template that contains itself or
  // objects nested without end stop with one error instead of taking the memory or the stack.
  struct Limits {
    int templateDepth = 16;   // templates inside templates
    int objectDepth = 256;    // levels of children below the object being built
    size_t objects = 100000;  // objects made by one call
  };

  ContentLoader(core::World& world, const ComponentRegistry& registry, std::filesystem::path contentRoot);

  const std::filesystem::path& root() const { return root_; }
  core::World& world() const { return world_; }
  const ComponentRegistry& registry() const { return registry_; }

  const Limits& limits() const { return limits_; }
  void SetLimits(const Limits& limits) { limits_ = limits; }

  // The parsed JSON of a resource path, or null (error logged) when missing or not JSON.
  std::shared_ptr<const nlohmann::json> LoadJson(std::string_view resourcePath);
  bool Exists(std::string_view resourcePath) const;
  // Text of a file given with its extension ("Levels/Default.json", "Sounds/table.txt"). None
  // when missing; also none, with an error naming the file, for what is not a regular file
  // (a FIFO, a folder, a link to a device) or is larger than MaxFileBytes.
  std::optional<std::string> LoadText(std::string_view relativeFile) const;

  // Creates a copy of a template under parent (or as a root of the scene, the active one by
  // default). Null with one error logged when the template is missing or broken, and when it
  // goes beyond the limits (nothing of it is left then; a template found to contain itself
  // fails at once from then on, without another error).
  core::GameObject* Instantiate(std::string_view resourcePath, core::Transform* parent = nullptr,
                                core::Scene* scene = nullptr);
  // Builds every object of a scene document into the scene (objects first, then references,
  // then Awake/OnEnable in tree order). A root object that goes beyond the limits is left out.
  void BuildScene(core::Scene& scene, const nlohmann::json& document, const std::string& fileName);

  // A shared asset read from its own file, made by factory, cached per path and type.
  std::shared_ptr<void> LoadAsset(std::string_view resourcePath, std::type_index type,
                                  FieldVisitor::AssetFactory factory);
  template <VisitableRecord A>
  std::shared_ptr<A> LoadAsset(std::string_view resourcePath) {
    return std::static_pointer_cast<A>(LoadAsset(resourcePath, std::type_index(typeid(A)), [](FieldVisitor& v) {
      auto made = std::make_shared<A>();
      made->Visit(v);
      return std::shared_ptr<void>(made);
    }));
  }

  // Reads a record's fields from a JSON object (no references allowed).
  template <VisitableRecord R>
  void ReadRecord(R& record, const nlohmann::json& object, const std::string& fileName) {
    JsonFieldReader reader(fileName, "", object, this, nullptr);
    record.Visit(reader);
    reader.ReportUnknownMembers({});
  }

  // Maps a resource path to its file; empty when the path tries to leave the content folder.
  std::filesystem::path FileOf(std::string_view resourcePath, std::string_view extension = ".json") const;

 private:
  using Scope = std::map<std::string, core::GameObject*>;
  // An object's place in its file: a scene's objects[index] (no parent), a template's root
  // (no parent, index -1) or children[index] of another entry.
  struct ObjectName {
    int parent;
    int index;
  };
  struct Build {
    std::string file;
    Scope scope;
    std::vector<std::string> ids;  // of scope, in the order they came
    std::vector<PendingReference> references;
    std::vector<ObjectName> names;
  };
  struct Task;
  struct Session;

  storage::FileText ReadFile(std::string_view relativeFile) const;
  // Builds the tree that `work` starts, with an explicit stack: the file's nesting never
  // becomes the program's. Null when nothing came of it.
  core::GameObject* Expand(std::vector<Task>& work, Session& session, const std::string& where);
  void StartTemplate(std::vector<Task>& work, const std::string& resourcePath,
                     std::shared_ptr<const nlohmann::json> document, const Task& from, int innerDepth);
  void StartChildren(std::vector<Task>& work, const Task& task, core::GameObject& object, Session& session);
  void ReadObjectValues(core::GameObject& object, const nlohmann::json& j, Build& build, int name);
  void ResolveReferences(Build& build);
  static std::string ObjectPath(const Build& build, int name);

  core::World& world_;
  const ComponentRegistry& registry_;
  std::filesystem::path root_;
  Limits limits_;
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> jsonCache;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> assets;
  std::set<std::pair<std::string, std::type_index>> assetsLoading;
  // Templates found to contain themselves: they fail at once, their error already logged.
  std::set<std::string, std::less<>> selfContaining;
};

}  // namespace platform::content
