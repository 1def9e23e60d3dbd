// Shared scene references: containers of pooled and live objects, the camera rigs, the camp's
// bodies and route, and the player character.
#pragma once

#include "data/BaseOptions.h"

namespace data {

class CommonOptions : public BaseOptions {
 public:
  platform::core::GameObject* CurrenciesContainer = nullptr;
  platform::core::GameObject* BulletsContainer = nullptr;
  platform::core::GameObject* CoinsPoolContainer = nullptr;
  platform::core::GameObject* FxPoolContainer = nullptr;
  platform::core::GameObject* SoundsContainer = nullptr;
  platform::core::GameObject* PlayerVirtualCamera = nullptr;
  platform::core::GameObject* CampVirtualCamera = nullptr;
  platform::core::GameObject* CampFollower = nullptr;  // carries the camp's spline follower
  platform::core::GameObject* CampBody = nullptr;
  platform::core::GameObject* DestroyedCampBody = nullptr;
  platform::core::GameObject* TruckBody = nullptr;
  platform::core::GameObject* CampAnimator = nullptr;    // carries the camp's animator
  platform::core::GameObject* PlayerAnimator = nullptr;  // carries the player's animator

  // The scene's main camera (the object tagged "MainCamera"), stored when the record binds.
  platform::core::GameObject* MainCamera() const { return mainCamera; }
  // The player character's object.
  platform::core::GameObject* PlayerObject() const { return PlayerView; }
  // Scenes set it from content; scenes built in code set it here.
  void SetPlayerObject(platform::core::GameObject* player) { PlayerView = player; }

  void OnBinding(platform::ioc::Injector& injectionBinder) override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  platform::core::GameObject* mainCamera = nullptr;
  platform::core::GameObject* PlayerView = nullptr;
};

}  // namespace data
