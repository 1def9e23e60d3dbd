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

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldVisitor.h"
#include "platform/content/JsonFieldReader.h"
#include "platform/core/World.h"

namespace platform::content {

class ContentLoader {
 public:
  ContentLoader(core::World& world, const ComponentRegistry& registry, std::filesystem::path contentRoot);

  const std::filesystem::path& root() const { return root_; }
  core::World& world() const { return world_; }
  const ComponentRegistry& registry() const { return registry_; }

  // The parsed JSON of a resource path, or null (error logged) when missing or not JSON.
  std::shared_ptr<const nlohmann::json> LoadJson(std::string_view resourcePath);
  bool Exists(std::string_view resourcePath) const;
  // Text of a file given with its extension ("Levels/Default.json", "Sounds/table.txt").
  std::optional<std::string> LoadText(std::string_view relativeFile) const;

  // Creates a copy of a template under parent (or as a root of the scene, the active one by
  // default). Null with one error logged when the template is missing or broken.
  core::GameObject* Instantiate(std::string_view resourcePath, core::Transform* parent = nullptr,
                                core::Scene* scene = nullptr);
  // Builds every object of a scene document into the scene (objects first, then references,
  // then Awake/OnEnable in tree order).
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
  struct Build {
    std::string file;
    Scope scope;
    std::vector<PendingReference> references;
  };
  core::GameObject* BuildObject(const nlohmann::json& j, const std::string& path, core::Transform* parent,
                                core::Scene* scene, Build& build, int depth);
  core::GameObject* BuildTemplate(std::string_view resourcePath, core::Transform* parent, core::Scene* scene,
                                  int depth);
  void ReadObjectValues(core::GameObject& object, const nlohmann::json& j, const std::string& path, Build& build);
  void ResolveReferences(Build& build);

  core::World& world_;
  const ComponentRegistry& registry_;
  std::filesystem::path root_;
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> jsonCache;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> assets;
};

}  // namespace platform::content
