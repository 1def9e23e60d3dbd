// The small panel that floats over a built tower while the soldier stands near its point: the
// tower's level, damage and fire rate with what the next stage would add, and the tower type's
// icons. It fades in and out at a designer speed and is turned towards the main camera. Its
// tower point gives it the tween manager and the camera, and decides when it shows.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

namespace platform::core {
class GameObject;
}
namespace platform::tween {
class TweenManager;
}
namespace platform::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace platform::ui

namespace player {

class TowerInfoPanel : public platform::core::Component {
 public:
  platform::ui::CanvasGroup* panelBody = nullptr;
  platform::ui::Text* damageStatText = nullptr;
  platform::ui::Text* fireRateStatText = nullptr;
  platform::ui::Image* typeIconImage = nullptr;
  platform::ui::Image* typeBackIconImage = nullptr;
  platform::ui::Text* levelText = nullptr;
  // {0}: the current value, {1}: what the next stage adds.
  std::string statTextFormat = "{0} +{1}";
  // At the last stage; {1} is empty.
  std::string maxStatTextFormat = "{0}";
  std::string levelFormat = "Level {0}";
  float fadingSpeed = 4.f;  // opacity per second

  // Takes the camera it will face and starts hidden.
  void Init(platform::tween::TweenManager& tweens, platform::core::GameObject* mainCamera);

  void UpdateValues(int currentLevel, float currentDamage, float currentFireRate, float additionalDamage,
                    float additionalFireRate);
  void UpdateTypeIcons(const std::string& typeIcon, const std::string& typeBackIcon);
  // Both do nothing when the panel is already going that way, so a fade is never restarted.
  void Show();
  void Hide();
  void UpdateLookDirection();

  bool IsShown() const { return isShown; }
  bool IsFading() const { return fadingTweener.IsActive(); }

  // One stat's text: with the gain when there is one, else the plain value.
  static std::string StatText(const std::string& statFormat, const std::string& maxFormat, float value, float gain);

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void FadeTo(float alpha);

  platform::tween::TweenManager* tweenManager = nullptr;
  platform::core::GameObject* mainCamera = nullptr;
  platform::tween::Tween fadingTweener;
  bool isShown = false;
};

}  // namespace player
