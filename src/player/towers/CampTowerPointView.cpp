/*
 * Turns a point to its own angle and swings its upgrade spot around the centre, keeping its
 * distance.
 */
#include "player/towers/CampTowerPointView.h"

#include <glm/geometric.hpp>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace player {

void CampTowerPointView::InitTriggerPosition(platform::core::Transform& directionNode) {
  transform().SetEulerAngles(glm::vec3(0.f, rotationY, 0.f));
  if (!upgradeSpot) return;
  platform::core::Transform& spot = upgradeSpot->transform();
  const glm::vec3 center = transform().position();
  const glm::vec3 spotPos = spot.position();
  // Measured in the ground plane: a spot 3 and 4 off the centre keeps 5 after the move.
  const float distance = glm::length(glm::vec2(spotPos.x - center.x, spotPos.z - center.z));
  glm::vec3 forward = directionNode.forward();
  glm::vec2 flat(forward.x, forward.z);
  // A node facing straight up or down gives no side, and normalizing it would divide by zero.
  if (glm::length(flat) <= 0) return;
  flat = glm::normalize(flat) * distance;
  spot.SetPosition(glm::vec3(center.x + flat.x, spotPos.y, center.z + flat.y));
}

void CampTowerPointView::Visit(platform::content::FieldVisitor& v) {
  BaseTowerPointView::Visit(v);
  v.Field("rotationY", rotationY);
  v.Field("upgradeSpot", upgradeSpot);
}

}  // namespace player
