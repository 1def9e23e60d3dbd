// The main scene's root object: creates the game's context when the main scene's objects are
// created, and owns it until the scene goes away. It passes on the system's pause, focus and
// quit notifications.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "shared/IContextObject.h"

namespace platform::core {
class Scene;
class World;
}  // namespace platform::core

namespace app {

class MainContext;
class OptionsRoot;

class MainContextRoot : public platform::core::Component, public shared::IContextObject {
 public:
  MainContextRoot();
  ~MainContextRoot() override;

  OptionsRoot* optionsRoot = nullptr;

  MainContext* context() const { return context_.get(); }
  // The root of the loaded main scene whose context is up, skipping one whose scene is going
  // away (a lost state reloads the main scene); null when there is none.
  static MainContextRoot* Find(platform::core::World& world);
  // Why a just loaded main scene cannot start the game (not loaded, no objects, no root, or
  // a context that failed to start), or empty when it can.
  static std::string StartProblem(const platform::core::Scene* scene);

  platform::core::GameObject& ContextObject() override { return gameObject(); }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  // Waits until the saves handed to the writer are on disk.
  void FlushSaves();
  std::unique_ptr<MainContext> context_;
};

}  // namespace app
