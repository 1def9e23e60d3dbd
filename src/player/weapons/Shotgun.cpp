/*
 * Fires several bullets per shot, sending each through the inherited spawnBulletModel and
 * DispatchShot before the next is prepared. The list of free directions is rebuilt from the
 * container's children at every shot and shrinks with each pellet, which keeps two pellets from
 * sharing a direction.
 */
#include "player/weapons/Shotgun.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "shared/Debugger.h"

namespace player {

void Shotgun::Visit(platform::content::FieldVisitor& v) {
  BaseWeapon::Visit(v);
  v.Field("directionsContainer", directionsContainer);
  v.Field("minMaxFractions", minMaxFractions);
}

void Shotgun::Shoot(campaign::IEnemy*, const std::vector<campaign::IEnemy*>&) {
  if (!directionsContainer) {
    shared::Debugger::LogError("Shotgun -> No directions container on: " + gameObject().name);
    return;
  }
  if (aimingReference) directionsContainer->transform().SetForward(aimingReference->forward());
  freeDirections.clear();
  for (const auto& child : directionsContainer->children()) freeDirections.push_back(&child->transform());

  // With the default limits 3 and 6 this gives 3, 4 or 5 pellets.
  const int pellets = random().Range(minMaxFractions.x, minMaxFractions.y);
  for (int i = 0; i < pellets; ++i) {
    // With three children and five pellets, three bullets leave before the shot ends here.
    if (freeDirections.empty()) {
      shared::Debugger::LogError("Shotgun -> More pellets than spread directions on: " + gameObject().name);
      return;
    }
    // Each pellet takes a direction of its own.
    const size_t index = static_cast<size_t>(random().Range(0, static_cast<int>(freeDirections.size())));
    spawnBulletModel.TargetEnemy = nullptr;
    spawnBulletModel.FirePosition = freeDirections[index];
    freeDirections.erase(freeDirections.begin() + static_cast<ptrdiff_t>(index));
    DispatchShot();
  }
}

}  // namespace player
