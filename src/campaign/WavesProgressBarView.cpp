/*
 * Draws the wave bar from the WavesProgress it is handed. StartAttack prepares the markers,
 * empties the flag and grows the body; Draw then follows deaths and wave ends, and FinishAttack
 * fills the flag and shrinks the body away. Scale shows whether an attack is on, while SetShown
 * uses the active flag, so the two ways of hiding do not disturb each other.
 */
#include "campaign/WavesProgressBarView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ioc/Injector.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "shared/Debugger.h"
#include "shared/PrefabsManager.h"

namespace campaign {

void WavesProgressBarView::Inject(platform::ioc::Injector& in) {
  in(tweens);
  in(prefabsManager);
}

void WavesProgressBarView::Visit(platform::content::FieldVisitor& v) {
  v.Field("progressBar", progressBar);
  v.Field("stagePointPrefab", stagePointPrefab);
  v.Field("pointsContainer", pointsContainer);
  v.Field("stateNameText", stateNameText);
  v.Field("waveNumberText", waveNumberText);
  v.Field("flagSlider", flagSlider);
  v.Field("barBody", barBody);
  v.Field("scalingTime", scalingTime);
  v.Field("scalingValue", scalingValue);
  v.Field("spawnScalingValue", spawnScalingValue);
  v.Field("spawnScalingSpeed", spawnScalingSpeed);
  v.Field("flagFillingTime", flagFillingTime);
  v.Field("waveTextFormat", waveTextFormat);
}

void WavesProgressBarView::OnViewAwake() {
  // Out of sight until an attack starts.
  if (barBody) barBody->transform().SetLocalScale(glm::vec3(0.f));
}

void WavesProgressBarView::StartAttack(const std::string& stateName, const WavesProgress& progress) {
  if (stateNameText) stateNameText->text = stateName;
  BuildStagePoints(progress);
  // An earlier attack's end leaves the flag full, so each start empties it.
  if (flagSlider) flagSlider->SetValue(0.f);
  Draw(progress);
  ScaleBody(scalingValue, scalingTime);
}

void WavesProgressBarView::BuildStagePoints(const WavesProgress& progress) {
  // A single wave keeps whatever markers there were (none in a state that never had more).
  if (progress.StagePoints().empty()) return;
  for (const StagePointInfo& p : stagePoints)
    if (p.StageSlider) world().Destroy(p.StageSlider->gameObject());
  stagePoints.clear();
  if (!pointsContainer || !prefabsManager) return;
  const shared::PrefabTemplate prefab = prefabsManager->LoadPrefab(stagePointPrefab);
  for (const WavesProgress::StagePoint& point : progress.StagePoints()) {
    platform::core::GameObject* marker = prefabsManager->Instantiate(prefab, &pointsContainer->transform());
    auto* slider = marker ? marker->GetComponent<platform::ui::Slider>() : nullptr;
    // The markers share one template, so one without a slider would fail for all of them. The
    // unusable marker is destroyed and building stops, leaving this list shorter than the model's.
    if (!slider) {
      shared::Debugger::LogError("WavesProgressBarView -> Stage point template has no slider: " + stagePointPrefab);
      if (marker) world().Destroy(*marker);
      return;
    }
    if (auto* rect = marker->GetComponent<platform::ui::RectTransform>()) {
      // X is measured from the container's centre, so the anchors must sit there too: -100 then
      // means 100 units left of the middle.
      rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
      rect->SetAnchoredPosition({point.X, 0.f});
    }
    slider->SetValue(point.Value);
    stagePoints.push_back({point.SliderPointValue, slider});
  }
}

void WavesProgressBarView::Draw(const WavesProgress& progress) {
  if (progressBar) progressBar->SetValue(progress.BarValue());
  if (waveNumberText)
    waveNumberText->text = platform::ui::TextFormat::Format(waveTextFormat, progress.WaveTextNumber());
  const auto& points = progress.StagePoints();
  // Markers are raised here but never lowered; a new attack gets its lower values through the
  // sliders it builds. The second bound covers a list left short by a failed build.
  for (size_t i = 0; i < points.size() && i < stagePoints.size(); ++i)
    if (stagePoints[i].StageSlider && points[i].Value > stagePoints[i].StageSlider->value())
      stagePoints[i].StageSlider->SetValue(points[i].Value);
}

// An index outside the list, such as the first wave's -1, is ignored. The fill begins at the
// slider's present value, so a marker already lit in a resumed state stays full.
void WavesProgressBarView::FillStagePoint(int index, float duration) {
  if (index < 0 || index >= static_cast<int>(stagePoints.size()) || !stagePoints[index].StageSlider) return;
  platform::ui::Slider* slider = stagePoints[index].StageSlider;
  if (!tweens || duration <= 0.f) {
    slider->SetValue(1.f);
    return;
  }
  tweens->To(
      slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); }, 1.f, duration);
}

// The body shrinks only once the flag is full; without tweens or a flag slider there is no fill to
// wait for, so it shrinks at once.
void WavesProgressBarView::FinishAttack() {
  if (!tweens || !flagSlider) {
    if (flagSlider) flagSlider->SetValue(1.f);
    ScaleBody(0.f, scalingTime);
    return;
  }
  platform::ui::Slider* flag = flagSlider;
  tweens
      ->To(
          flag, [flag] { return flag->value(); }, [flag](float v) { flag->SetValue(v); }, 1.f, flagFillingTime)
      .OnComplete([this] { ScaleBody(0.f, scalingTime); });
}

void WavesProgressBarView::ScaleBody(float value, float duration) {
  if (!barBody) return;
  // Any earlier scaling must end first, even when the size is set directly: a shrink still running
  // would work against the growth of a new attack.
  currentScalingSequence.Kill();
  if (!tweens || duration <= 0.f) {
    barBody->transform().SetLocalScale(glm::vec3(value));
    return;
  }
  currentScalingSequence = tweens->CreateSequence(this);
  currentScalingSequence.Append(tweens->Scale(barBody->transform(), value, duration));
}

// Showing the body again outside an attack reveals nothing, since its scale is still zero.
void WavesProgressBarView::SetShown(bool shown) {
  if (barBody) barBody->SetActive(shown);
}

}  // namespace campaign
