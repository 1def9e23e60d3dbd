// The wave bar at the top of the battle screen: the state's name, "Wave N", a bar that fills
// as each wave's enemies die, one marker per barrack that lights when its barrack starts, and
// a flag at the end that fills when the flag is taken. It draws what its mediator's
// WavesProgress says; the bar scales in when an attack starts and out once the flag is taken.
#pragma once

#include <string>
#include <vector>

#include "campaign/WavesProgress.h"
#include "platform/ioc/View.h"
#include "platform/tween/Sequence.h"

namespace platform::core {
class GameObject;
}
namespace platform::ui {
class RectTransform;
class Slider;
class Text;
}  // namespace platform::ui
namespace platform::tween {
class TweenManager;
}
namespace shared {
class PrefabsManager;
}

namespace platform::ioc {
class Injector;
}

namespace campaign {

class WavesProgressBarView : public platform::ioc::View {
 public:
  struct StagePointInfo {
    float SliderPointValue = 0;
    platform::ui::Slider* StageSlider = nullptr;
  };

  // Designer fields.
  platform::ui::Slider* progressBar = nullptr;
  std::string stagePointPrefab = "Prefabs/UI/WaveStagePoint";  // a marker: a slider template
  platform::ui::RectTransform* pointsContainer = nullptr;
  platform::ui::Text* stateNameText = nullptr;
  platform::ui::Text* waveNumberText = nullptr;
  platform::ui::Slider* flagSlider = nullptr;
  platform::core::GameObject* barBody = nullptr;  // what scales and hides; the view itself stays awake
  float scalingTime = 0.3f;
  float scalingValue = 1;
  float spawnScalingValue = 1.1f;
  float spawnScalingSpeed = 0.2f;
  float flagFillingTime = 0.5f;
  std::string waveTextFormat = "Wave {0}";

  void Inject(platform::ioc::Injector& in);
  void Visit(platform::content::FieldVisitor& v) override;
  void OnViewAwake() override;

  // A new attack: the markers rebuilt, everything drawn from the progress, the bar scaled in.
  void StartAttack(const std::string& stateName, const WavesProgress& progress);
  // The bar, the markers and the wave number as the progress has them.
  void Draw(const WavesProgress& progress);
  // The countdown to a barrack's first stage: its marker fills over the delay.
  void FillStagePoint(int index, float duration);
  // The flag is taken: the flag fills, then the bar scales out.
  void FinishAttack();
  void SetShown(bool shown);

  const std::vector<StagePointInfo>& StagePoints() const { return stagePoints; }

 private:
  void ScaleBody(float value, float duration);
  void BuildStagePoints(const WavesProgress& progress);

  platform::tween::TweenManager* tweens = nullptr;
  shared::PrefabsManager* prefabsManager = nullptr;
  std::vector<StagePointInfo> stagePoints;
  platform::tween::Sequence currentScalingSequence;
};

}  // namespace campaign
