// The main scene's root object: creates the game's context when the main scene's objects are
// created, and owns it until the scene goes away. It passes on the system's pause, focus and
// quit notifications.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "shared/IContextObject.h"

namespace platform::core {
class World;
}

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

  platform::core::GameObject& ContextObject() override { return gameObject(); }

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  std::unique_ptr<MainContext> context_;
};

}  // namespace app
