/*
 * Exposes the light's settings to the field visitor and derives its direction from the transform
 * on each call, so turning the object turns the light.
 */
#include "platform/render/DirectionalLight.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/Transform.h"

namespace platform::render {

void DirectionalLight::Visit(content::FieldVisitor& v) {
  v.Field("color", color);
  v.Field("intensity", intensity);
  v.Field("shadows", shadows);
  v.Field("shadowDistance", shadowDistance);
}

glm::vec3 DirectionalLight::direction() const { return glm::normalize(transform().forward()); }

}  // namespace platform::render
