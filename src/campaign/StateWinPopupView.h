// The popup after a won state: the reward paid, an offer to double it for a rewarded video,
// and the campaign's map of states with the won ones coloured and the newest one flashing.
// "No thanks" fades in only after a short delay, so the video offer is seen first.
#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "platform/ioc/Signal.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/tween/Sequence.h"
#include "shared/popups/BaseScenePopupView.h"

namespace platform::core {
class World;
}
namespace platform::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui
namespace data {
class ICampaignProgress;
}
namespace shared {
class IAdsManager;
}

namespace campaign {

class StateWinPopupView : public shared::BaseScenePopupView {
 public:
  platform::ioc::Signal<> OnRewardButtonClick;
  platform::ioc::Signal<> OnNoThanksButtonClick;

  platform::ui::CanvasGroup* noThanksGroup = nullptr;
  platform::ui::Button* noThanksButton = nullptr;
  platform::ui::Button* rewardButton = nullptr;
  platform::ui::Text* rewardAmountText = nullptr;
  platform::ui::Text* adRewardAmountText = nullptr;
  // The video button's label, which says so when no video comes.
  platform::ui::Text* rewardButtonLabel = nullptr;
  platform::core::GameObject* loadingIcon = nullptr;
  platform::core::GameObject* adIcon = nullptr;
  // The campaign's states on the map, in campaign order.
  std::vector<platform::ui::Image*> statesImages;
  float changeColorTime = 0.2f;
  int changeColorCycles = 3;
  glm::vec4 winStateColor{0.3f, 0.8f, 0.35f, 1.f};
  glm::vec4 intermediateColor{1.f, 1.f, 1.f, 1.f};
  float noThanksDelay = 1.5f;
  // Real seconds without a video before the button's label says there is none.
  float noVideoDelay = 3.f;

  void Inject(platform::ioc::Injector& in);

  void Init() override;
  void Show() override;
  void ProcessShown() override;
  void SetRewardTexts(int reward, int adReward);

  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  void OnViewDestroy() override;

 private:
  data::ICampaignProgress* statesManager = nullptr;
  shared::IAdsManager* adsManager = nullptr;
  platform::core::World* world = nullptr;
  platform::tween::Sequence flashingSequence;
  platform::tween::Tween noThanksTween;
  platform::routines::RoutineHandle adLoading;
};

}  // namespace campaign
