// A loaded scene: a name and its root objects. Scenes are owned by the world; the special
// "DontDestroyOnLoad" scene holds objects that survive every scene load.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace platform::core {

class Scene {
 public:
  Scene(World& world, std::string name, int handle) : world_(world), name_(std::move(name)), handle_(handle) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }  // unique for the run, never reused
  bool isLoaded() const { return loaded_; }
  World& world() const { return world_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

 private:
  friend class World;
  friend class GameObject;
  friend class Transform;
  World& world_;
  std::string name_;
  int handle_;
  bool loaded_ = true;
  bool unloading = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace platform::core
