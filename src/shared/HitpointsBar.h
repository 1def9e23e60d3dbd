// The world-space health bar over a unit (the soldier, the camp, every enemy): a slider whose
// fill takes its colour from a gradient over 0..1. A full bar hides itself unless told to
// ignore progress (then its owner shows or hides it). It turns to the main camera every frame.
// Put it on an object with a WorldSpaceCanvas; without a slider set, it builds its own
// background and fill over the whole canvas.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/core/Component.h"

namespace platform::ui {
class Image;
class Slider;
}  // namespace platform::ui

namespace shared {

class HitpointsBar : public platform::core::Component {
 public:
  // One colour of the gradient at a point of the progress (0 empty, 1 full).
  struct GradientKey {
    float time = 0;
    glm::vec4 color{1.f};
    void Visit(platform::content::FieldVisitor& v);
  };

  bool IgnoreProgress = false;
  platform::ui::Slider* progressBar = nullptr;
  platform::ui::Image* progressImage = nullptr;
  std::vector<GradientKey> stagesGradient;
  // Null: the active object tagged "MainCamera", looked up when the bar starts.
  platform::core::GameObject* mainCamera = nullptr;
  // For the bar it builds itself: the colour behind the fill and the fill's inset, in canvas units.
  glm::vec4 backgroundColor{0.f, 0.f, 0.f, 0.75f};
  float border = 1.f;

  void Visit(platform::content::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // Shows progress p (clamped to 0..1) and, unless IgnoreProgress, is active only while p < 1.
  void SetProgress(float progress);
  // SetProgress with the slider's current value (after IgnoreProgress changed).
  void RefreshProgress();
  float Progress() const;

  // The gradient's colour at t: linear between the keys around it, the end keys beyond them,
  // white without keys.
  static glm::vec4 Evaluate(const std::vector<GradientKey>& gradient, float t);

 private:
  void EnsureBuilt();

  float progress_ = 1.f;  // kept too when there is no slider
  bool progressSet = false;
  bool built = false;
};

}  // namespace shared
