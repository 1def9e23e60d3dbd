/*
 * Keeps the box size and builds a Bullet box from it, signalling a shape change after each set or
 * load.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/physics/BulletConvert.h"

namespace platform::physics {

void BoxCollider::SetSize(const glm::vec3& size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider::Visit(content::FieldVisitor& v) {
  Collider::Visit(v);
  v.Field("size", size_);
  if (v.IsLoading()) ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half extents: size 2 at scale 1 gives 1, while size 0 is raised to 0.0001.
  const glm::vec3 half = glm::max(glm::abs(size_) * scale * 0.5f, glm::vec3(1e-4f));
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  // Bullet keeps the margin inside the box; thin boxes need a thinner margin.
  const float smallest = std::min({half.x, half.y, half.z});
  // A smallest half extent of 1 keeps 0.04; one of 0.02 gives 0.01.
  box->setMargin(std::min(0.04f, smallest * 0.5f));
  return box;
}

}  // namespace platform::physics
