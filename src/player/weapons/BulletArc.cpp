/*
 * Each frame the bullet's progress along its flight is turned into a local height for the model,
 * leaving the bullet's own position alone.
 */
#include "player/weapons/BulletArc.h"

#include <algorithm>

#include "campaign/IEnemy.h"
#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "player/weapons/BulletView.h"

namespace player {

void BulletArc::Visit(platform::content::FieldVisitor& v) { v.Field("height", height); }

void BulletArc::Awake() { bullet = gameObject().GetComponentInParent<BulletView>(); }

float BulletArc::Progress() const {
  if (!bullet) return 0.f;
  const glm::vec3 position = bullet->transform().position();
  const glm::vec3 start = bullet->LaunchPosition();
  // Clamped because a bullet that lost its target restarts its range count but keeps its launch
  // position, so it can fly past lifeTimeDistance.
  if (bullet->IsDirectionMode())
    return bullet->lifeTimeDistance > 0.f
               ? std::clamp(glm::distance(position, start) / bullet->lifeTimeDistance, 0.f, 1.f)
               : 0.f;
  campaign::IEnemy* target = bullet->Target();
  if (!target) return 0.f;
  const glm::vec3 end = target->EnemyTransform().position();
  const float flown = glm::distance(position, start);
  // Measured against the enemy's current position, so the total follows a moving target: 6 flown
  // and 2 left gives 0.75.
  const float total = flown + glm::distance(position, end);
  return total > 0.f ? flown / total : 1.f;
}

void BulletArc::LateUpdate() {
  const float t = Progress();
  glm::vec3 p = transform().localPosition();
  // The factor 4 makes the peak equal height: with height 2, t = 0.5 gives 2 and t = 0.25 gives
  // 1.5.
  p.y = 4.f * height * t * (1.f - t);
  transform().SetLocalPosition(p);
}

}  // namespace player
