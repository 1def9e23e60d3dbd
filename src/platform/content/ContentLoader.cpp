/*
 * Reads JSON files into cached documents and assets, and builds trees of game objects from them.
 * Instantiate and BuildScene put steps on an explicit stack that Expand works off, so nested
 * templates and children don't use up the call stack. Objects are created and given their values
 * first; references between them wait in the file's Build until its objects exist, and
 * ResolveReferences then sets them by id. FinishConstruction comes last, when values and
 * references are in place. The object limit counts over a whole Instantiate or BuildScene call.
 */
#include "platform/content/ContentLoader.h"

#include <algorithm>
#include <cstdint>
#include <set>

#include "platform/core/Log.h"

namespace platform::content {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// The keys an object may have. \"prefab\" and \"children\" are handled by Expand and
// StartChildren, but must be listed here or ReadObjectValues would report them as unknown.
const std::set<std::string> ObjectKeys = {"name",     "id",    "tag",    "layer",      "active",  "position",
                                          "rotation", "scale", "prefab", "components", "children"};

// Where an object's made object goes: the tree's root, nowhere (a child) or a task's slot.
constexpr int ToTreeRoot = -1;
constexpr int ToNobody = -2;

std::string At(const std::string& file, const std::string& path) { return path.empty() ? file : file + ": " + path; }
}  // namespace

// One step of building a tree. Object: build the object `node` of `build`'s file. Children:
// build the children of `node` from `next` on, one at a time, each whole before the next.
// FinishTemplate: the template started by the object `node` (null for Instantiate) is built;
// resolve its references, then apply that object's own values and build its children.
struct ContentLoader::Task {
  enum class Kind { Object, Children, FinishTemplate };
  Kind kind = Kind::Object;
  const json* node = nullptr;
  // Not owned: it belongs to BuildScene or to the `inner` of a FinishTemplate step lower on the
  // stack, which outlives this step.
  Build* build = nullptr;
  int name = -1;  // the node's entry in build->names
  core::Transform* parent = nullptr;
  int templateDepth = 0;
  int objectDepth = 0;  // levels below the root of the tree being built
  // One of the negative constants above, or the index in the work stack of the FinishTemplate step
  // waiting for this object.
  int resultTo = ToNobody;
  size_t next = 0;  // Children only
  // FinishTemplate only.
  std::string templatePath;
  // Keeps the JSON alive while steps above this one point into it.
  std::shared_ptr<const json> document;
  // The template's own ids, references and names, kept apart from those of the file that uses it,
  // so two instances can use the same ids.
  std::unique_ptr<Build> inner;
  // The template's root, filled in by `deliver` as soon as it is created; stays null if that
  // failed.
  core::GameObject* made = nullptr;
};

// What one Instantiate or BuildScene has used of the limits.
struct ContentLoader::Session {
  core::Scene* scene = nullptr;
  size_t objects = 0;
  bool outOfObjects = false;
  bool tooDeepReported = false;
};

ContentLoader::ContentLoader(core::World& world, const ComponentRegistry& registry, fs::path contentRoot)
    : world_(world), registry_(registry), root_(std::move(contentRoot)) {}

// Gives an empty path for a name that is empty, absolute or leads out of the content root.
// Normalising comes first, so \"a/../b\" is accepted as \"b\" while \"a/../../b\" becomes \"../b\"
// and is refused.
fs::path ContentLoader::FileOf(std::string_view resourcePath, std::string_view extension) const {
  const fs::path relative = fs::path(std::string(resourcePath)).lexically_normal();
  if (resourcePath.empty() || relative.is_absolute() || relative.empty() || *relative.begin() == "..") return {};
  fs::path file = root_ / relative;
  // Appended as text, so a dot in the name survives: \"door.v2\" with \".json\" gives
  // \"door.v2.json\".
  file += std::string(extension);
  return file;
}

bool ContentLoader::Exists(std::string_view resourcePath) const {
  const fs::path file = FileOf(resourcePath);
  // With an error code, a failing file system query gives false instead of throwing.
  std::error_code ec;
  return !file.empty() && fs::is_regular_file(file, ec);
}

// An invalid path counts as missing. A missing file isn't logged here, since only the caller knows
// whether that is an error; other read failures are.
storage::FileText ContentLoader::ReadFile(std::string_view relativeFile) const {
  const fs::path file = FileOf(relativeFile, "");
  if (file.empty()) return {std::nullopt, true, {}};
  storage::FileText read = storage::ReadRegularFile(file, MaxFileBytes);
  if (!read.text && !read.missing) core::Log::Error("content: " + std::string(relativeFile) + ": " + read.error);
  return read;
}

std::optional<std::string> ContentLoader::LoadText(std::string_view relativeFile) const {
  return ReadFile(relativeFile).text;
}

// Gives the parsed file from the cache or from disk. Failures aren't cached, so a later call reads
// the file again and logs again.
std::shared_ptr<const json> ContentLoader::LoadJson(std::string_view resourcePath) {
  const std::string key(resourcePath);
  if (auto it = jsonCache.find(key); it != jsonCache.end()) return it->second;
  const fs::path file = FileOf(resourcePath);
  if (file.empty()) {
    core::Log::Error("content: invalid resource path '" + key + "'");
    return nullptr;
  }
  const storage::FileText text = ReadFile(key + ".json");
  if (!text.text) {
    // Other read errors were logged by ReadFile already.
    if (text.missing) core::Log::Error("content: missing file '" + key + "' (" + file.string() + ")");
    return nullptr;
  }
  json parsed;
  try {
    parsed = json::parse(*text.text);
  } catch (const json::parse_error& e) {
    core::Log::Error("content: " + key + ".json: not valid JSON: " + e.what());
    return nullptr;
  } catch (const json::exception& e) {
    // A number beyond the double's range (1e400) is the one fault the parser reports this way.
    core::Log::Error("content: " + key + ".json: can't be read: " + e.what());
    return nullptr;
  }
  auto shared = std::make_shared<const json>(std::move(parsed));
  jsonCache[key] = shared;
  return shared;
}

// Assets are cached by path and type together, so one file read as two types gives two separate
// assets.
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
  // An asset whose fields name the asset itself would be read for ever.
  if (!assetsLoading.insert(key).second) {
    core::Log::Error("content: " + std::string(resourcePath) + ".json: the asset refers to itself");
    return nullptr;
  }
  // No reference list is passed: an asset is shared and belongs to no tree whose ids it could
  // name.
  JsonFieldReader reader(std::string(resourcePath) + ".json", "", *doc, this, nullptr);
  auto asset = factory(reader);
  reader.ReportUnknownMembers({});
  // The key stays in the set while the factory runs, so a longer circle is caught too: if a loads
  // b and b asks for a, the second request for a fails.
  assetsLoading.erase(key);
  assets[key] = asset;
  return asset;
}

// Applies an object's JSON to a new object or, as overrides, to the root of a finished template. A
// field that is absent or of the wrong type leaves the current value alone, and one bad field
// doesn't stop the rest.
void ContentLoader::ReadObjectValues(core::GameObject& object, const json& j, Build& build, int name) {
  const Build* file = &build;
  // The path is worked out only when a message needs it. The captures are copies, so the function
  // can be kept after this call returns.
  const PathOf path = [file, name] { return ObjectPath(*file, name); };
  auto bad = [&](const char* field, const char* expected) {
    core::Log::Error(build.file + ": " + path() + "." + field + ": expected " + expected);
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
    // The range is checked in 64 bits before narrowing, so 4294967301 is refused instead of
    // turning into 5.
    if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < 32)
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
  // The record starts with the object's present transform, so a template instance that gives just
  // a position keeps the template's rotation and scale.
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
      core::Log::Error(build.file + ": " + path() + ".id: the id '" + it->get<std::string>() + "' is used twice");
    } else {
      // Only ids that this object added are noted. BuildScene uses the list to undo a failed root,
      // and a duplicate noted here would remove the first owner's entry.
      build.ids.push_back(it->get<std::string>());
    }
  }

  if (auto it = j.find("components"); it != j.end()) {
    if (!it->is_array()) {
      bad("components", "a list");
    } else {
      // A faulty entry is skipped with an error and the remaining components are still added.
      for (size_t i = 0; i < it->size(); ++i) {
        const json& c = (*it)[i];
        const auto cpath = [&path, i] { return path() + ".components[" + std::to_string(i) + "]"; };
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
          core::Log::Error(build.file + ": " + cpath() + ": expected an object with a \"type\"");
          continue;
        }
        const std::string type = c["type"].get<std::string>();
        const auto* entry = registry_.Find(type);
        if (!entry) {
          core::Log::Error(build.file + ": " + cpath() + ": unknown component type '" + type + "'");
          continue;
        }
        // On a template instance, a component of a type the template already has is an override.
        core::Component* component = nullptr;
        // If the template has several components of this type, the last one gets the override.
        // Without \"prefab\" a repeated type adds another component.
        for (auto& existing : object.components())
          if (existing->TypeName() == type && j.contains("prefab")) component = existing.get();
        // The life cycle is held back, so a component doesn't start before its fields are read and
        // its references resolved.
        if (!component) component = registry_.Add(object, *entry, false);
        JsonFieldReader fields(
            build.file, [path, i, type] { return path() + ".components[" + std::to_string(i) + "](" + type + ")"; }, c,
            this, &build.references);
        // Reading the fields may add entries to build.references, which are set later because
        // their targets may not exist yet.
        component->Visit(fields);
        fields.ReportUnknownMembers({"type"});
      }
    }
  }
}

// Follows the parent entries up to the root and joins them downwards, giving for example
// \"objects[2].children[0]\". A template's root has index -1 and adds nothing, so its first child
// is \".children[0]\".
std::string ContentLoader::ObjectPath(const Build& build, int name) {
  std::vector<int> chain;
  for (int n = name; n >= 0; n = build.names[static_cast<size_t>(n)].parent) chain.push_back(n);
  std::reverse(chain.begin(), chain.end());
  auto part = [&](int n) {
    const ObjectName& entry = build.names[static_cast<size_t>(n)];
    if (entry.parent >= 0) return ".children[" + std::to_string(entry.index) + "]";
    return entry.index < 0 ? std::string() : "objects[" + std::to_string(entry.index) + "]";
  };
  // A deep object is named by its first and last levels.
  constexpr size_t Ends = 4;
  std::string path;
  for (size_t i = 0; i < chain.size(); ++i) {
    // With 20 levels, the first 4 are followed by \"(12 levels)\" and i jumps to 16, which leaves
    // the last 4. Up to 12 levels are written in full.
    if (chain.size() > 3 * Ends && i == Ends) {
      path += " ... (" + std::to_string(chain.size() - 2 * Ends) + " levels) ... ";
      i = chain.size() - Ends;
    }
    path += part(chain[i]);
  }
  return path;
}

// Pushes two steps: FinishTemplate below and the template's root object above it. The root and
// everything it pushes are therefore done before the finishing step comes up.
void ContentLoader::StartTemplate(std::vector<Task>& work, const std::string& resourcePath,
                                  std::shared_ptr<const json> document, const Task& from, int innerDepth) {
  Task finish;
  finish.kind = Task::Kind::FinishTemplate;
  finish.node = from.node;
  finish.build = from.build;
  finish.name = from.name;
  finish.parent = from.parent;
  finish.templateDepth = from.templateDepth;
  finish.objectDepth = from.objectDepth;
  finish.resultTo = from.resultTo;
  finish.templatePath = resourcePath;
  finish.inner = std::make_unique<Build>();
  finish.inner->file = resourcePath + ".json";
  // Entry 0 names the template's root, with neither a parent nor an index.
  finish.inner->names.push_back({-1, -1});
  Task root;
  root.node = document.get();
  root.build = finish.inner.get();
  root.name = 0;
  // The root is created directly under the final parent, so nothing has to be moved afterwards.
  root.parent = from.parent;
  root.templateDepth = innerDepth;
  root.objectDepth = from.objectDepth;  // the template's root stands in for the object
  finish.document = std::move(document);
  work.push_back(std::move(finish));
  // The finishing step's index stays valid because the stack changes only above it until it is
  // popped itself.
  root.resultTo = static_cast<int>(work.size()) - 1;
  work.push_back(std::move(root));
}

// Queues the \"children\" list as one step, if there is one. The caller must have taken `task` off
// the stack, since the push here may move the stack's elements.
void ContentLoader::StartChildren(std::vector<Task>& work, const Task& task, core::GameObject& object,
                                  Session& session) {
  const auto it = task.node->find("children");
  if (it == task.node->end()) return;
  if (!it->is_array()) {
    core::Log::Error(task.build->file + ": " + ObjectPath(*task.build, task.name) + ".children: expected a list");
    return;
  }
  if (it->empty()) return;
  // The world walks its trees recursively: keep them well short of what its stack holds.
  if (task.objectDepth >= limits_.objectDepth) {
    // Reported once per session; otherwise a wide tree would log the same problem for many
    // branches.
    if (!session.tooDeepReported)
      core::Log::Error(task.build->file + ": " + ObjectPath(*task.build, task.name) + ".children: nested more than " +
                       std::to_string(limits_.objectDepth) + " levels deep; the deeper objects are left out");
    session.tooDeepReported = true;
    return;
  }
  Task children;
  children.kind = Task::Kind::Children;
  children.node = &*it;
  children.build = task.build;
  // The children's name entries will point to this one as their parent.
  children.name = task.name;
  children.parent = &object.transform();
  children.templateDepth = task.templateDepth;
  children.objectDepth = task.objectDepth + 1;
  work.push_back(std::move(children));
}

// Works off the stack, last step first, and returns the tree's root, or null if it was left out.
// The caller still has to run FinishConstruction on the result.
core::GameObject* ContentLoader::Expand(std::vector<Task>& work, Session& session, const std::string& where) {
  core::GameObject* first = nullptr;  // the first object made is the root of all the others
  core::GameObject* result = nullptr;
  auto deliver = [&](int to, core::GameObject* made) {
    if (to == ToTreeRoot)
      result = made;
    else if (to >= 0)
      work[static_cast<size_t>(to)].made = made;
  };
  // The templates being built, outermost first, are the FinishTemplate steps on the stack.
  // The first one that comes again: its outermost step; else none.
  auto repeated = [&]() -> std::optional<size_t> {
    // For the templates a, b, c, b this gives the step of the first b: a isn't at fault, so only b
    // and what it holds need to go.
    for (size_t a = 0; a < work.size(); ++a) {
      if (work[a].kind != Task::Kind::FinishTemplate) continue;
      for (size_t b = a + 1; b < work.size(); ++b)
        if (work[b].kind == Task::Kind::FinishTemplate && work[b].templatePath == work[a].templatePath) return a;
    }
    return std::nullopt;
  };
  auto outermost = [&]() -> std::string {
    for (const Task& t : work)
      if (t.kind == Task::Kind::FinishTemplate) return t.templatePath;
    return {};
  };
  // Leaves out the template begun at step k with all that is built of it so far, as if its
  // object had failed; the rest of the tree goes on.
  auto dropTemplate = [&](size_t k) {
    // Template roots nest: the first one made from step k on holds everything made since.
    for (size_t m = k; m < work.size(); ++m) {
      if (work[m].kind != Task::Kind::FinishTemplate || !work[m].made) continue;
      // `first` must not point to a destroyed object, as the object limit below destroys the tree
      // through it.
      if (work[m].made == first) first = nullptr;
      world_.DestroyImmediate(*work[m].made);
      // Roots of templates further in lie under this one and have gone with it.
      break;
    }
    // Read before the resize, which removes step k itself.
    const int to = work[k].resultTo;
    work.resize(k);  // the templates' pending references pointed into what was destroyed
    deliver(to, nullptr);
  };

  while (!work.empty()) {
    // Moved out before use, since the pushes below may reallocate the stack.
    Task task = std::move(work.back());
    work.pop_back();

    if (task.kind == Task::Kind::Children) {
      if (task.next >= task.node->size()) continue;
      Task child;
      child.node = &(*task.node)[task.next];
      child.build = task.build;
      // Name entries are added as children are reached, so the new entry's index is the size minus
      // 1.
      child.build->names.push_back({task.name, static_cast<int>(task.next)});
      child.name = static_cast<int>(child.build->names.size()) - 1;
      child.parent = task.parent;
      child.templateDepth = task.templateDepth;
      child.objectDepth = task.objectDepth;
      ++task.next;
      // The list goes back below the child, so the child with all its descendants is finished
      // before the next sibling starts. The stack thus grows with depth, not with the number of
      // siblings.
      work.push_back(std::move(task));
      work.push_back(std::move(child));
      continue;
    }

    if (task.kind == Task::Kind::FinishTemplate) {
      // Runs before the instance's own values are applied, so ids used inside the template are
      // looked up in the template alone and values of the using object can override what was
      // resolved.
      ResolveReferences(*task.inner);
      task.inner.reset();
      if (task.made && task.node) {
        ReadObjectValues(*task.made, *task.node, *task.build, task.name);
        // Children given by the instance are queued now, after the template's own have been built.
        StartChildren(work, task, *task.made, session);
      }
      deliver(task.resultTo, task.made);
      continue;
    }

    const json& j = *task.node;
    const auto here = [&] { return task.build->file + ": " + ObjectPath(*task.build, task.name); };
    if (!j.is_object()) {
      core::Log::Error(here() + ": expected an object");
      deliver(task.resultTo, nullptr);
      continue;
    }
    if (auto it = j.find("prefab"); it != j.end()) {
      if (!it->is_string()) {
        core::Log::Error(here() + ".prefab: expected a resource path");
        deliver(task.resultTo, nullptr);
        continue;
      }
      const std::string resourcePath = it->get<std::string>();
      // The set belongs to the loader, so a template found to contain itself is refused in later
      // calls too.
      if (selfContaining.count(resourcePath)) {  // its error is logged already
        deliver(task.resultTo, nullptr);
        continue;
      }
      if (task.templateDepth >= limits_.templateDepth) {
        const std::string problem =
            "templates nested too deeply (more than " + std::to_string(limits_.templateDepth) + ")";
        // A template that contains itself runs into the depth limit, and its name is then on the
        // stack twice. With no repeat the nesting is just too deep, and only this one object is
        // left out.
        if (const auto k = repeated()) {
          const std::string name = work[*k].templatePath;
          selfContaining.insert(name);
          core::Log::Error(here() + ".prefab: " + problem + ": '" + name + "' contains itself; left out");
          dropTemplate(*k);
        } else {
          core::Log::Error(here() + ".prefab: " + problem + "; left out");
          deliver(task.resultTo, nullptr);
        }
        continue;
      }
      auto document = LoadJson(resourcePath);
      if (!document) {
        deliver(task.resultTo, nullptr);
        continue;
      }
      // No object is made for this node; the template's root takes its place and is counted when
      // it is created.
      StartTemplate(work, resourcePath, std::move(document), task, task.templateDepth + 1);
      continue;
    }
    if (session.objects >= limits_.objects) {
      // No part of a tree this large is of use: give it all up.
      if (!session.outOfObjects) {
        std::string culprit;
        if (const auto k = repeated())
          culprit = " ('" + work[*k].templatePath + "' contains itself)";
        else if (const std::string name = outermost(); !name.empty())
          culprit = " (from '" + name + "')";
        core::Log::Error(where + ": more than " + std::to_string(limits_.objects) + " objects" + culprit +
                         "; left out");
      }
      // Tells BuildScene to stop; the roots it completed before this one are kept.
      session.outOfObjects = true;
      work.clear();
      if (first) world_.DestroyImmediate(*first);
      return nullptr;
    }
    ++session.objects;
    std::string name = "GameObject";
    // A name of the wrong type falls back to the default here and is reported by ReadObjectValues.
    if (auto n = j.find("name"); n != j.end() && n->is_string()) name = n->get<std::string>();
    core::GameObject& object = world_.CreateGameObject(name, task.parent, session.scene, true);
    if (!first) first = &object;
    // Delivered before the children are built, so that dropTemplate can find a half-built
    // template's root and destroy it.
    deliver(task.resultTo, &object);
    ReadObjectValues(object, j, *task.build, task.name);
    StartChildren(work, task, object, session);
  }
  return result;
}

// Called once the objects of a file exist, so a reference may name an object further down. One
// that can't be resolved is logged and its slot left untouched.
void ContentLoader::ResolveReferences(Build& build) {
  for (auto& r : build.references) {
    auto it = build.scope.find(r.id);
    if (it == build.scope.end()) {
      core::Log::Error(build.file + ": " + r.Where() + ": no object with id '" + r.id + "'");
      continue;
    }
    core::GameObject* target = it->second;
    // A child path is looked up from the object with the id, which reaches objects that have no id
    // of their own.
    if (!r.childPath.empty()) {
      core::Transform* child = target->transform().Find(r.childPath);
      if (!child) {
        core::Log::Error(build.file + ": " + r.Where() + ": object '" + r.id + "' has no child '" + r.childPath + "'");
        continue;
      }
      target = &child->gameObject();
    }
    if (r.objectSlot) {
      *r.objectSlot = target;
    } else if (r.componentSlot) {
      core::Component* c = r.finder(*target);
      if (!c)
        core::Log::Error(build.file + ": " + r.Where() + ": object '" + r.id + "' has no " + r.componentType);
      else
        r.componentSlot(c);
    }
  }
  // The entries point into components and have done their work, so none are kept.
  build.references.clear();
}

// Builds one resource as a tree under `parent`. The file's root is treated as a template with no
// using object, so `from` has no node and the finishing step applies no overrides.
core::GameObject* ContentLoader::Instantiate(std::string_view resourcePath, core::Transform* parent,
                                             core::Scene* scene) {
  const std::string path(resourcePath);
  // Silent, because the error was logged when the template was found to contain itself.
  if (selfContaining.count(path)) return nullptr;
  auto document = LoadJson(path);
  if (!document) return nullptr;
  Session session;
  session.scene = scene;
  Task from;
  from.parent = parent;
  from.resultTo = ToTreeRoot;
  std::vector<Task> work;
  StartTemplate(work, path, std::move(document), from, 0);
  core::GameObject* root = Expand(work, session, path + ".json");
  if (root) world_.FinishConstruction(*root);
  return root;
}

// Builds the list's objects one tree at a time with a single Build, so a reference in one root can
// name an object in another. An entry that fails is left out and the others still load.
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
  Session session;
  session.scene = &scene;
  for (size_t i = 0; i < objects->size() && !session.outOfObjects; ++i) {
    build.names.push_back({-1, static_cast<int>(i)});
    Task task;
    task.node = &(*objects)[i];
    task.build = &build;
    task.name = static_cast<int>(build.names.size()) - 1;
    task.resultTo = ToTreeRoot;
    const std::string where = At(fileName, ObjectPath(build, task.name));
    // These sizes mark what earlier roots added, so a failed root's share can be cut off again.
    const size_t references = build.references.size(), ids = build.ids.size();
    std::vector<Task> work;
    work.push_back(std::move(task));
    if (auto* o = Expand(work, session, where)) {
      roots.push_back(o);
    } else {
      // A root left out takes its ids and references along: they name destroyed objects.
      build.references.resize(references);
      // The ids leave the scope too, so a later root may use them and references to them are
      // reported as unknown.
      for (size_t k = ids; k < build.ids.size(); ++k) build.scope.erase(build.ids[k]);
      build.ids.resize(ids);
    }
  }
  // Waits until the loop is over, as references may point to later roots.
  ResolveReferences(build);
  // Starts after the references of all the roots are set, so no component begins with another
  // root's object still unresolved.
  for (auto* o : roots) world_.FinishConstruction(*o);
}

}  // namespace platform::content
