/*
 * Fills in a tower's stats and fades the panel in and out. Init comes before Show, since it
 * supplies the tween manager and switches the object off. Show and Hide then flip isShown and
 * share one tween through FadeTo; the object stays active during a fade-out and goes inactive when
 * that tween ends.
 */
#include "player/towers/TowerInfoPanel.h"

#include <cmath>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

namespace player {

using platform::ui::TextFormat;

void TowerInfoPanel::Init(platform::tween::TweenManager& tweens, platform::core::GameObject* camera) {
  tweenManager = &tweens;
  mainCamera = camera;
  isShown = false;
  // A fade left running would overwrite the alpha reset below.
  fadingTweener.Kill();
  if (panelBody) panelBody->alpha = 0;
  gameObject().SetActive(false);
}

// With the default formats, 12.5 with a gain of 2 reads "12.5 +2"; with a gain of 0 or less it
// reads "12.5".
std::string TowerInfoPanel::StatText(const std::string& statFormat, const std::string& maxFormat, float value,
                                     float gain) {
  const std::string current = TextFormat::FormatValue(value, "0.#");
  if (gain > 0) return TextFormat::Format(statFormat, current, TextFormat::FormatValue(gain, "0.#"));
  return TextFormat::Format(maxFormat, current, "");
}

void TowerInfoPanel::UpdateValues(int currentLevel, float currentDamage, float currentFireRate, float additionalDamage,
                                  float additionalFireRate) {
  if (levelText) levelText->text = TextFormat::Format(levelFormat, currentLevel);
  if (damageStatText)
    damageStatText->text = StatText(statTextFormat, maxStatTextFormat, currentDamage, additionalDamage);
  if (fireRateStatText)
    fireRateStatText->text = StatText(statTextFormat, maxStatTextFormat, currentFireRate, additionalFireRate);
}

void TowerInfoPanel::UpdateTypeIcons(const std::string& typeIcon, const std::string& typeBackIcon) {
  if (typeIconImage) typeIconImage->sprite = typeIcon;
  if (typeBackIconImage) typeBackIconImage->sprite = typeBackIcon;
}

void TowerInfoPanel::Show() {
  if (isShown) return;
  // A fade-out still running deactivates the panel when it is cut short: cut it first.
  fadingTweener.Kill();
  gameObject().SetActive(true);
  isShown = true;
  FadeTo(1);
}

void TowerInfoPanel::Hide() {
  if (!isShown) return;
  isShown = false;
  // FadeTo must come first: it replaces the tween, and the callback below belongs to the new one.
  FadeTo(0);
  // Whether it completes or a Show cuts it short.
  fadingTweener.OnKill([this] { gameObject().SetActive(false); });
}

void TowerInfoPanel::FadeTo(float alpha) {
  fadingTweener.Kill();
  // Without a panel body or tween manager the change is instant, and a fade to 0 switches the
  // object off here.
  if (!panelBody || !tweenManager) {
    if (panelBody) panelBody->alpha = alpha;
    if (alpha <= 0) gameObject().SetActive(false);
    return;
  }
  platform::ui::CanvasGroup* body = panelBody;
  // A speed of 0 or less would give an endless or negative duration, so 1 is used.
  const float speed = fadingSpeed > 0 ? fadingSpeed : 1.f;
  // Only the remaining way is timed: from 0.25 to 1 at speed 4 takes about 0.19 s, so a reversed
  // fade keeps its pace.
  const float duration = std::abs(alpha - body->alpha) / speed;
  fadingTweener = tweenManager->To(
      body, [body] { return body->alpha; }, [body](float a) { body->alpha = a; }, alpha, duration);
}

void TowerInfoPanel::UpdateLookDirection() {
  if (!mainCamera) return;
  const platform::core::Transform& camera = mainCamera->transform();
  transform().LookAt(camera.position(), camera.up());
}

void TowerInfoPanel::Visit(platform::content::FieldVisitor& v) {
  v.Field("panelBody", panelBody);
  v.Field("damageStatText", damageStatText);
  v.Field("fireRateStatText", fireRateStatText);
  v.Field("typeIconImage", typeIconImage);
  v.Field("typeBackIconImage", typeBackIconImage);
  v.Field("levelText", levelText);
  v.Field("statTextFormat", statTextFormat);
  v.Field("maxStatTextFormat", maxStatTextFormat);
  v.Field("levelFormat", levelFormat);
  v.Field("fadingSpeed", fadingSpeed);
}

}  // namespace player
