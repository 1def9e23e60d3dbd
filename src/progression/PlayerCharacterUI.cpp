/*
 * Dresses a character to match a level and a weapon, and plays two short scale animations.
 * UpdateLook chooses what is visible and remembers the shown weapon. The two animation calls only
 * start countdowns, which Update runs down in unscaled time, so a changed time scale does not slow
 * them.
 */
#include "progression/PlayerCharacterUI.h"

#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

namespace progression {

void PlayerCharacterUI::Visit(platform::content::FieldVisitor& v) {
  v.Field("wearingObjects", wearingObjects);
  v.Field("weaponObjects", weaponObjects);
  v.Field("defaultBackItem", defaultBackItem);
  v.Field("flagBackItem", flagBackItem);
  v.Field("animator", animator);
  v.Field("upgradeFx", upgradeFx);
  v.Field("fxTime", fxTime);
  v.Field("drawTime", drawTime);
}

void PlayerCharacterUI::Awake() {
  if (upgradeFx) upgradeFx->SetActive(false);
}

void PlayerCharacterUI::UpdateLook(int currentLevel, const std::string& currentWeaponId, bool withFlag) {
  if (wearingObjects) {
    const auto& children = wearingObjects->children();
    // Level 3 shows children 0, 1 and 2 and hides the rest; level 0 hides them all.
    for (size_t i = 0; i < children.size(); ++i) children[i]->SetActive(static_cast<int>(i) < currentLevel);
  }
  if (withFlag) {
    if (defaultBackItem) defaultBackItem->SetActive(false);
    if (flagBackItem) flagBackItem->SetActive(true);
  }
  // Cleared first, so an id that matches no object leaves Update nothing to scale.
  shownWeapon = nullptr;
  for (const WeaponObjectInfo& w : weaponObjects) {
    if (!w.Object) continue;
    const bool shown = w.Id == currentWeaponId;
    w.Object->SetActive(shown);
    if (shown) shownWeapon = w.Object;
  }
}

void PlayerCharacterUI::WeaponChangeAnimation() {
  if (animator) animator->SetTrigger("Draw");
  drawLeft = drawTime;
}

void PlayerCharacterUI::ShowPlayerUpgradeFx() {
  if (!upgradeFx) return;
  upgradeFx->SetActive(true);
  fxLeft = fxTime;
}

void PlayerCharacterUI::Update() {
  const float dt = time().unscaledDeltaTime;
  if (fxLeft > 0.f && upgradeFx) {
    fxLeft -= dt;
    // A ring that swells and goes.
    const float t = 1.f - std::max(fxLeft, 0.f) / fxTime;
    // The scale grows from 0.6 to 1.4, passing 1.0 halfway; clamping the remaining time at 0 stops
    // a long frame from overshooting.
    upgradeFx->transform().SetLocalScale(glm::vec3(0.6f + 0.8f * t));
    if (fxLeft <= 0.f) upgradeFx->SetActive(false);
  }
  if (shownWeapon) {
    float scale = 1.f;
    if (drawLeft > 0.f) {
      drawLeft -= dt;
      const float t = 1.f - std::max(drawLeft, 0.f) / drawTime;
      // Half a sine wave: the scale starts at 1, peaks at 1.35 midway and returns to 1.
      scale = 1.f + 0.35f * std::sin(t * 3.14159265f);
    }
    shownWeapon->transform().SetLocalScale(glm::vec3(scale));
  }
}

}  // namespace progression
