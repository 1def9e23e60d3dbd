// Reading the shipped content as plain JSON, for checks that need no running game: the main
// scene's objects by id with their world positions (states, containers and the objects the
// campaign places are never rotated or scaled), the enemy-held states in campaign order, and
// the template files they instantiate.
#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace content_tests {

using nlohmann::json;

inline json ReadContent(const std::string& resourcePath) {
  std::ifstream in(std::string(GAME_CONTENT_DIR) + "/" + resourcePath);
  if (!in) return json();
  return json::parse(in, nullptr, false);
}

inline const json* FindComponent(const json& object, const std::string& type) {
  if (auto it = object.find("components"); it != object.end())
    for (const json& c : *it)
      if (c.value("type", "") == type) return &c;
  return nullptr;
}

inline glm::vec3 Vec3(const json& v, glm::vec3 fallback = glm::vec3(0.f)) {
  if (!v.is_array() || v.size() < 3) return fallback;
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

// One object of the scene file with where it sits.
struct SceneNode {
  const json* object = nullptr;
  const SceneNode* parent = nullptr;
  glm::vec3 position{0.f};  // world, assuming unrotated parents (checked where it matters)
  int siblingIndex = 0;
  std::vector<const SceneNode*> children;

  std::string name() const { return object->value("name", ""); }
  bool IsUnder(const SceneNode& ancestor) const {
    for (const SceneNode* n = this; n; n = n->parent)
      if (n == &ancestor) return true;
    return false;
  }
};

class SceneIndex {
 public:
  explicit SceneIndex(const std::string& scenePath = "Scenes/MainScene.json") : file_(ReadContent(scenePath)) {
    if (!file_.is_object()) return;
    int index = 0;
    for (const json& o : file_["objects"]) roots_.push_back(Add(o, nullptr, index++));
  }

  const json& file() const { return file_; }
  bool valid() const { return file_.is_object(); }
  const std::vector<const SceneNode*>& roots() const { return roots_; }
  const std::deque<SceneNode>& nodes() const { return nodes_; }
  const std::multimap<std::string, const SceneNode*>& ids() const { return ids_; }

  const SceneNode* ById(const std::string& id) const {
    auto it = ids_.find(id);
    return it == ids_.end() ? nullptr : it->second;
  }
  const SceneNode* Ref(const json& ref) const {
    return ref.is_object() && ref.contains("ref") ? ById(ref["ref"].get<std::string>()) : nullptr;
  }
  const SceneNode* Root(const std::string& name) const {
    for (const SceneNode* r : roots_)
      if (r->name() == name) return r;
    return nullptr;
  }
  const SceneNode* Child(const SceneNode& node, const std::string& name) const {
    for (const SceneNode* c : node.children)
      if (c->name() == name) return c;
    return nullptr;
  }

  // The option record's component (a child of the options root).
  const json* Options(const std::string& type) const {
    const SceneNode* options = Root("Options");
    if (!options) return nullptr;
    for (const SceneNode* c : options->children)
      if (const json* comp = FindComponent(*c->object, type)) return comp;
    return nullptr;
  }

  // The enemy-held states under "States", sorted by order.
  std::vector<const SceneNode*> EnemyStates() const {
    std::vector<const SceneNode*> states;
    if (const SceneNode* root = Root("States"))
      for (const SceneNode* s : root->children)
        if (FindComponent(*s->object, "EnemiesStateView")) states.push_back(s);
    std::stable_sort(states.begin(), states.end(), [](const SceneNode* a, const SceneNode* b) {
      return FindComponent(*a->object, "EnemiesStateView")->value("order", 0) <
             FindComponent(*b->object, "EnemiesStateView")->value("order", 0);
    });
    return states;
  }

 private:
  const SceneNode* Add(const json& o, const SceneNode* parent, int siblingIndex) {
    nodes_.push_back(SceneNode{});
    SceneNode& n = nodes_.back();
    n.object = &o;
    n.parent = parent;
    n.siblingIndex = siblingIndex;
    n.position = (parent ? parent->position : glm::vec3(0.f)) + Vec3(o.value("position", json()));
    if (o.contains("id")) ids_.emplace(o["id"].get<std::string>(), &n);
    if (auto it = o.find("children"); it != o.end()) {
      int i = 0;
      for (const json& c : *it) n.children.push_back(Add(c, &n, i++));
    }
    return &n;
  }

  json file_;
  std::deque<SceneNode> nodes_;  // a deque: nodes point at each other and never move
  std::vector<const SceneNode*> roots_;
  std::multimap<std::string, const SceneNode*> ids_;
};

}  // namespace content_tests
