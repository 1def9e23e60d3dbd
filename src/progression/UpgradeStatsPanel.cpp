/*
 * Fills one stat row, formatting both numbers through Number; either text may be missing from the
 * template.
 */
#include "progression/UpgradeStatsPanel.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

namespace progression {

std::string UpgradeStatsPanel::Number(float value) { return platform::ui::TextFormat::FormatValue(value, "0.##"); }

void UpgradeStatsPanel::SetValues(float current, float increase, bool hidePlus) {
  if (currentValueText) currentValueText->text = Number(current);
  if (!plusValueText) return;
  // Set on every call, so a row hidden at the last step shows again if a later update has an
  // increase.
  plusValueText->gameObject().SetActive(!hidePlus);
  // With the default format, an increase of 2.5 reads "+2.5".
  if (!hidePlus) plusValueText->text = platform::ui::TextFormat::Format(plusValueFormat, Number(increase));
}

void UpgradeStatsPanel::Visit(platform::content::FieldVisitor& v) {
  v.Field("currentValueText", currentValueText);
  v.Field("plusValueText", plusValueText);
  v.Field("plusValueFormat", plusValueFormat);
}

}  // namespace progression
