/*
 * Turns each call of Shoot into one bullet along a randomly picked child of a container object.
 * Init caches the children's transforms once, and Shoot turns the container to the aim and passes
 * its pick to DispatchShot through the inherited spawnBulletModel. Children added after Init are
 * therefore not used.
 */
#include "player/weapons/Minigun.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "shared/Debugger.h"

namespace player {

void Minigun::Visit(platform::content::FieldVisitor& v) {
  BaseWeapon::Visit(v);
  v.Field("directionsContainer", directionsContainer);
}

void Minigun::Init(const data::WeaponInfo& weaponInfo, shared::SpawnBulletSignal* signal,
                   platform::core::Transform* aimingReferenceNode) {
  BaseWeapon::Init(weaponInfo, signal, aimingReferenceNode);
  fireDirections.clear();
  if (!directionsContainer) return;
  for (const auto& child : directionsContainer->children()) fireDirections.push_back(&child->transform());
}

void Minigun::Shoot(campaign::IEnemy*, const std::vector<campaign::IEnemy*>&) {
  // Init leaves the list empty when the container is missing, so this check also protects the
  // dereference below.
  if (fireDirections.empty()) {
    shared::Debugger::LogError("Minigun -> No fire directions on: " + gameObject().name);
    return;
  }
  if (aimingReference) directionsContainer->transform().SetForward(aimingReference->forward());
  spawnBulletModel.TargetEnemy = nullptr;
  // The upper bound is exclusive: with four directions the index runs from 0 to 3.
  const int index = random().Range(0, static_cast<int>(fireDirections.size()));
  spawnBulletModel.FirePosition = fireDirections[static_cast<size_t>(index)];
  DispatchShot();
}

}  // namespace player
