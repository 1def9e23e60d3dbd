/*
 * Drives a health bar that turns with the camera, colours its fill by progress and hides itself
 * when full. The bar is either authored or built from two images on first use, by Awake or an
 * earlier SetProgress.
 */
#include "shared/HitpointsBar.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace shared {

void HitpointsBar::GradientKey::Visit(platform::content::FieldVisitor& v) {
  v.Field("time", time);
  v.Field("color", color);
}

void HitpointsBar::Visit(platform::content::FieldVisitor& v) {
  v.Field("IgnoreProgress", IgnoreProgress);
  v.Field("progressBar", progressBar);
  v.Field("progressImage", progressImage);
  v.Field("stagesGradient", stagesGradient);
  v.Field("mainCamera", mainCamera);
  v.Field("backgroundColor", backgroundColor);
  v.Field("border", border);
}

void HitpointsBar::Awake() { EnsureBuilt(); }

void HitpointsBar::EnsureBuilt() {
  if (built) return;
  built = true;
  // An authored slider is kept, and nothing is created.
  if (progressBar) return;
  auto makeRect = [this](const char* name, const glm::vec2& sizeDelta, const glm::vec4& color) {
    auto& o = world().CreateGameObject(name, &transform());
    auto* rect = o.AddComponent<platform::ui::RectTransform>();
    rect->SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect->SetSizeDelta(sizeDelta);
    auto* image = o.AddComponent<platform::ui::Image>();
    image->color = color;
    image->raycastTarget = false;
    return std::make_pair(rect, image);
  };
  makeRect("Background", {0.f, 0.f}, backgroundColor);
  // The fill stretches with its parent and is smaller by the border on both sides: a border of 2
  // gives a size delta of -4.
  auto [fillRect, fillImage] = makeRect("Fill", {-2.f * border, -2.f * border}, Evaluate(stagesGradient, 1.f));
  progressBar = gameObject().AddComponent<platform::ui::Slider>();
  progressBar->fillRect = fillRect;
  progressImage = fillImage;
  progressBar->SetValueWithoutNotify(progress_);
}

void HitpointsBar::Start() {
  // A bar already told its progress (its owner set it up first) keeps it.
  if (!progressSet) SetProgress(1.f);
  if (!mainCamera) {
    world().ForEachObject([this](platform::core::GameObject& o) {
      // The first active match is kept; later ones are skipped.
      if (!mainCamera && o.activeInHierarchy() && o.CompareTag("MainCamera")) mainCamera = &o;
    });
  }
}

void HitpointsBar::LateUpdate() {
  // Facing the camera with its up keeps the bar flat on screen from any camera angle.
  if (mainCamera && !mainCamera->IsDestroyed()) transform().SetRotation(mainCamera->transform().rotation());
}

void HitpointsBar::SetProgress(float progress) {
  // The owner may call this before Awake, so the parts must exist first.
  EnsureBuilt();
  progressSet = true;
  const float v = std::clamp(progress, 0.f, 1.f);
  progress_ = v;
  // Maps 0..1 onto the slider's own range: 0.25 on a range of 0 to 200 sets 50.
  if (progressBar) progressBar->SetValue(progressBar->minValue + (progressBar->maxValue - progressBar->minValue) * v);
  if (progressImage) progressImage->color = Evaluate(stagesGradient, v);
  // At 1 or more the whole object is switched off, while an empty bar stays visible.
  if (!IgnoreProgress) gameObject().SetActive(progress < 1.f);
}

// Feeds the slider's present value back in, so colour and visibility catch up with it.
void HitpointsBar::RefreshProgress() { SetProgress(Progress()); }

float HitpointsBar::Progress() const { return progressBar ? progressBar->normalizedValue() : progress_; }

// Keys must be in ascending time. Outside their range the nearest end colour holds; no keys give
// white.
glm::vec4 HitpointsBar::Evaluate(const std::vector<GradientKey>& gradient, float t) {
  if (gradient.empty()) return glm::vec4(1.f);
  if (t <= gradient.front().time) return gradient.front().color;
  for (size_t i = 1; i < gradient.size(); ++i) {
    const GradientKey& a = gradient[i - 1];
    const GradientKey& b = gradient[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      // With keys at 0 and 0.5, t = 0.25 mixes both colours equally.
      return span > 0.f ? glm::mix(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return gradient.back().color;
}

}  // namespace shared
