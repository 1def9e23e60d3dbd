#include "platform/content/ContentLoader.h"

#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Log.h"

namespace platform::content {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// Templates may nest templates; a template that contains itself would never end.
constexpr int MaxTemplateDepth = 16;
const std::set<std::string> ObjectKeys = {"name",     "id",    "tag",    "layer",      "active",  "position",
                                          "rotation", "scale", "prefab", "components", "children"};
}  // namespace

ContentLoader::ContentLoader(core::World& world, const ComponentRegistry& registry, fs::path contentRoot)
    : world_(world), registry_(registry), root_(std::move(contentRoot)) {}

fs::path ContentLoader::FileOf(std::string_view resourcePath, std::string_view extension) const {
  const fs::path relative = fs::path(std::string(resourcePath)).lexically_normal();
  if (resourcePath.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") return {};
  fs::path file = root_ / relative;
  file += std::string(extension);
  return file;
}

bool ContentLoader::Exists(std::string_view resourcePath) const {
  const fs::path file = FileOf(resourcePath);
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

std::optional<std::string> ContentLoader::LoadText(std::string_view relativeFile) const {
  const fs::path file = FileOf(relativeFile, "");
  if (file.empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::shared_ptr<const json> ContentLoader::LoadJson(std::string_view resourcePath) {
  const std::string key(resourcePath);
  if (auto it = jsonCache.find(key); it != jsonCache.end()) return it->second;
  const fs::path file = FileOf(resourcePath);
  if (file.empty()) {
    core::Log::Error("content: invalid resource path '" + key + "'");
    return nullptr;
  }
  auto text = LoadText(key + ".json");
  if (!text) {
    core::Log::Error("content: missing file '" + key + "' (" + file.string() + ")");
    return nullptr;
  }
  json parsed;
  try {
    parsed = json::parse(*text);
  } catch (const json::parse_error& e) {
    core::Log::Error("content: " + key + ".json: not valid JSON: " + e.what());
    return nullptr;
  }
  auto shared = std::make_shared<const json>(std::move(parsed));
  jsonCache[key] = shared;
  return shared;
}

std::shared_ptr<void> ContentLoader::LoadAsset(std::string_view resourcePath, std::type_index type,
                                               FieldVisitor::AssetFactory factory) {
  const auto key = std::make_pair(std::string(resourcePath), type);
  if (auto it = assets.find(key); it != assets.end()) return it->second;
  auto doc = LoadJson(resourcePath);
  if (!doc) return nullptr;
  if (!doc->is_object()) {
    core::Log::Error("content: " + std::string(resourcePath) + ".json: expected an object");
    return nullptr;
  }
  JsonFieldReader reader(std::string(resourcePath) + ".json", "", *doc, this, nullptr);
  auto asset = factory(reader);
  reader.ReportUnknownMembers({});
  assets[key] = asset;
  return asset;
}

void ContentLoader::ReadObjectValues(core::GameObject& object, const json& j, const std::string& path, Build& build) {
  auto bad = [&](const char* field, const char* expected) {
    core::Log::Error(build.file + ": " + path + "." + field + ": expected " + expected);
  };
  if (auto it = j.find("name"); it != j.end()) {
    if (it->is_string())
      object.name = it->get<std::string>();
    else
      bad("name", "a string");
  }
  if (auto it = j.find("tag"); it != j.end()) {
    if (it->is_string())
      object.tag = it->get<std::string>();
    else
      bad("tag", "a string");
  }
  if (auto it = j.find("layer"); it != j.end()) {
    if (it->is_number_integer() && it->get<int>() >= 0 && it->get<int>() < 32)
      object.layer = it->get<int>();
    else
      bad("layer", "an integer from 0 to 31");
  }
  // Transform values go through the ordinary field reader for the same checks and messages.
  struct TransformRecord {
    glm::vec3 position, scale;
    glm::quat rotation;
    void Visit(FieldVisitor& v) {
      v.Field("position", position);
      v.Field("rotation", rotation);
      v.Field("scale", scale);
    }
  } t{object.transform().localPosition(), object.transform().localScale(), object.transform().localRotation()};
  JsonFieldReader reader(build.file, path, j, this, nullptr);
  t.Visit(reader);
  object.transform().SetLocalPosition(t.position);
  object.transform().SetLocalRotation(t.rotation);
  object.transform().SetLocalScale(t.scale);
  reader.ReportUnknownMembers(ObjectKeys);

  if (auto it = j.find("active"); it != j.end()) {
    if (it->is_boolean())
      object.SetActive(it->get<bool>());
    else
      bad("active", "true or false");
  }
  if (auto it = j.find("id"); it != j.end()) {
    if (!it->is_string()) {
      bad("id", "a string");
    } else if (!build.scope.emplace(it->get<std::string>(), &object).second) {
      core::Log::Error(build.file + ": " + path + ".id: the id '" + it->get<std::string>() + "' is used twice");
    }
  }

  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) {
      bad("components", "a list");
    } else {
      for (size_t i = 0; i < it->size(); ++i) {
        const json& c = (*it)[i];
        const std::string cpath = path + ".components[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          core::Log::Error(build.file + ": " + cpath + ": expected an object with a \"type\"");
          continue;
        }
        const std::string type = c["type"].get<std::string>();
        const auto* entry = registry_.Find(type);
        if (!entry) {
          core::Log::Error(build.file + ": " + cpath + ": unknown component type '" + type + "'");
          continue;
        }
        // On a template instance, a component of a type the template already has is an override.
        core::Component* component = nullptr;
        for (auto& existing : object.components())
          if (existing->TypeName() == type && j.contains("prefab")) component = existing.get();
        if (!component) component = registry_.Add(object, *entry, false);
        JsonFieldReader fields(build.file, cpath + "(" + type + ")", c, this, &build.references);
        component->Visit(fields);
        fields.ReportUnknownMembers({"type"});
      }
    }
  }
}

core::GameObject* ContentLoader::BuildObject(const json& j, const std::string& path, core::Transform* parent,
                                             core::Scene* scene, Build& build, int depth) {
  if (!j.is_object()) {
    core::Log::Error(build.file + ": " + path + ": expected an object");
    return nullptr;
  }
  core::GameObject* object = nullptr;
  if (auto it = j.find("prefab"); it != j.end()) {
    if (!it->is_string()) {
      core::Log::Error(build.file + ": " + path + ".prefab: expected a resource path");
      return nullptr;
    }
    if (depth >= MaxTemplateDepth) {
      core::Log::Error(build.file + ": " + path + ".prefab: templates nested too deeply (a template contains itself?)");
      return nullptr;
    }
    object = BuildTemplate(it->get<std::string>(), parent, scene, depth + 1);
    if (!object) return nullptr;
  } else {
    std::string name = "GameObject";
    if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
    object = &world_.CreateGameObject(name, parent, scene, true);
  }
  ReadObjectValues(*object, j, path, build);
  if (auto it = j.find("children"); it != j.end()) {
    if (!it->is_array()) {
      core::Log::Error(build.file + ": " + path + ".children: expected a list");
    } else {
      for (size_t i = 0; i < it->size(); ++i)
        BuildObject((*it)[i], path + ".children[" + std::to_string(i) + "]", &object->transform(), scene, build, depth);
    }
  }
  return object;
}

core::GameObject* ContentLoader::BuildTemplate(std::string_view resourcePath, core::Transform* parent,
                                               core::Scene* scene, int depth) {
  auto doc = LoadJson(resourcePath);
  if (!doc) return nullptr;
  Build build;
  build.file = std::string(resourcePath) + ".json";
  core::GameObject* root = BuildObject(*doc, "", parent, scene, build, depth);
  ResolveReferences(build);
  return root;
}

void ContentLoader::ResolveReferences(Build& build) {
  for (auto& r : build.references) {
    auto it = build.scope.find(r.id);
    if (it == build.scope.end()) {
      core::Log::Error(build.file + ": " + r.fieldPath + ": no object with id '" + r.id + "'");
      continue;
    }
    core::GameObject* target = it->second;
    if (!r.childPath.empty()) {
      core::Transform* child = target->transform().Find(r.childPath);
      if (!child) {
        core::Log::Error(build.file + ": " + r.fieldPath + ": object '" + r.id + "' has no child '" + r.childPath +
                         "'");
        continue;
      }
      target = &child->gameObject();
    }
    if (r.objectSlot) {
      *r.objectSlot = target;
    } else if (r.componentSlot) {
      core::Component* c = r.finder(*target);
      if (!c)
        core::Log::Error(build.file + ": " + r.fieldPath + ": object '" + r.id + "' has no " + r.componentType);
      else
        r.componentSlot(c);
    }
  }
  build.references.clear();
}

core::GameObject* ContentLoader::Instantiate(std::string_view resourcePath, core::Transform* parent,
                                             core::Scene* scene) {
  core::GameObject* root = BuildTemplate(resourcePath, parent, scene, 0);
  if (root) world_.FinishConstruction(*root);
  return root;
}

void ContentLoader::BuildScene(core::Scene& scene, const json& document, const std::string& fileName) {
  Build build;
  build.file = fileName;
  std::vector<core::GameObject*> roots;
  if (!document.is_object()) {
    core::Log::Error(fileName + ": expected an object with \"objects\"");
    return;
  }
  auto objects = document.find("objects");
  if (objects == document.end() || !objects->is_array()) {
    core::Log::Error(fileName + ": objects: expected a list");
    return;
  }
  for (size_t i = 0; i < objects->size(); ++i)
    if (auto* o = BuildObject((*objects)[i], "objects[" + std::to_string(i) + "]", nullptr, &scene, build, 0))
      roots.push_back(o);
  ResolveReferences(build);
  for (auto* o : roots) world_.FinishConstruction(*o);
}

}  // namespace platform::content
