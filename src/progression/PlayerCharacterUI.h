// The soldier's preview in the upgrade popup, drawn in the interface: he wears one more piece
// of kit per bought stage, holds the equipped weapon (each weapon's picture and name is an
// object of its own), carries the flag once a skin is owned, shakes his weapon when it
// changes and flashes when a stage is bought. Animates in real time: the popup pauses the game.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "progression/WeaponObjectInfo.h"

namespace platform::anim {
class Animator;
}

namespace progression {

class PlayerCharacterUI : public platform::core::Component {
 public:
  platform::core::GameObject* wearingObjects = nullptr;  // child i shows from stage i + 1
  std::vector<WeaponObjectInfo> weaponObjects;
  platform::core::GameObject* defaultBackItem = nullptr;
  platform::core::GameObject* flagBackItem = nullptr;
  platform::anim::Animator* animator = nullptr;  // optional; gets the "Draw" trigger
  platform::core::GameObject* upgradeFx = nullptr;
  float fxTime = 0.6f;
  float drawTime = 0.35f;

  void UpdateLook(int currentLevel, const std::string& currentWeaponId, bool withFlag);
  void WeaponChangeAnimation();
  void ShowPlayerUpgradeFx();

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;

 private:
  platform::core::GameObject* shownWeapon = nullptr;
  float fxLeft = 0;
  float drawLeft = 0;
};

}  // namespace progression
