/*
 * Writes level progress to a slider and two texts, any of which may be unset, and toggles the
 * bar's body independently of those values.
 */
#include "progression/PlayerXpBarView.h"

#include <algorithm>
#include <string>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

namespace progression {

void PlayerXpBarView::UpdateValues(int levelNum, int currentXp, int targetXp) {
  // Returning before any write keeps the last level and progress in place and avoids a division by
  // zero.
  if (targetXp <= 0) return;
  if (levelNumberText) levelNumberText->text = std::to_string(levelNum);
  // 50 of 200 sets the slider to 0.25. The clamp covers the slider alone; the text gets the raw
  // numbers.
  if (progressBar)
    progressBar->SetValue(std::clamp(static_cast<float>(currentXp) / static_cast<float>(targetXp), 0.f, 1.f));
  if (levelProgressText)
    levelProgressText->text = platform::ui::TextFormat::Format(levelProgressTextFormat, currentXp, targetXp);
}

void PlayerXpBarView::Show() { SetShown(true); }

void PlayerXpBarView::Hide() { SetShown(false); }

void PlayerXpBarView::SetShown(bool value) {
  // Recorded even without a body to toggle, so IsShown tells the last request.
  shown = value;
  if (barBody && barBody != &gameObject()) barBody->SetActive(value);
}

void PlayerXpBarView::Visit(platform::content::FieldVisitor& v) {
  v.Field("progressBar", progressBar);
  v.Field("levelNumberText", levelNumberText);
  v.Field("levelProgressText", levelProgressText);
  v.Field("levelProgressTextFormat", levelProgressTextFormat);
  v.Field("barBody", barBody);
}

}  // namespace progression
