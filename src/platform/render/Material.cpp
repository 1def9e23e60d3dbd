#include "platform/render/Material.h"

#include "platform/content/FieldVisitor.h"

namespace platform::render {

glm::vec3 Material::EffectiveShadowColor() const {
  if (shadowColor.a > 0.f) return glm::vec3(shadowColor);
  // Cool, not black, shadows keep the bright flat look readable.
  return glm::vec3(color) * glm::vec3(0.56f, 0.6f, 0.72f);
}

void Material::Visit(content::FieldVisitor& v) {
  v.Field("name", name);
  v.Field("color", color);
  v.Field("shadowColor", shadowColor);
  v.Field("unlit", unlit);
  v.Field("castShadows", castShadows);
}

}  // namespace platform::render
