// The camp's edge marker: points at the camp while it is off screen and shows its health as a
// filled ring coloured from the gradient (green when whole, red near the end); every hit on
// the camp gives it a punch so that the player notices an attack he cannot see.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "campaign/BaseOffscreenIndicatorView.h"
#include "platform/content/FieldVisitor.h"

namespace platform::ui {
class Image;
}

namespace campaign {

class CampOffscreenIndicatorView : public BaseOffscreenIndicatorView {
 public:
  struct GradientKey {
    float Time = 0;
    glm::vec4 Color{1.f};
    void Visit(platform::content::FieldVisitor& v) {
      v.Field("Time", Time);
      v.Field("Color", Color);
    }
  };

  platform::ui::Image* healthIndicator = nullptr;
  std::vector<GradientKey> stagesGradient;  // by health fraction, ascending
  glm::vec3 punch{0.3f, 0.3f, 0.3f};
  float duration = 0.3f;
  int vibrato = 8;
  float elasticity = 0.5f;

  void Visit(platform::content::FieldVisitor& v) override;

  void UpdateHealth(float current, float maximum);
  void PunchOnHit();
  static glm::vec4 Evaluate(const std::vector<GradientKey>& gradient, float t);
};

}  // namespace campaign
