/*
 * Fills one weapon stat row: SetValues writes the current value and the increase into two text
 * fields, each of which may be absent from the authored layout.
 */
#include "progression/WeaponStatPanel.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"
#include "progression/UpgradeStatsPanel.h"

namespace progression {

void WeaponStatPanel::SetValues(float current, float increase, bool hidePlus) {
  if (currentValueText) currentValueText->text = UpgradeStatsPanel::Number(current);
  // Without an increase text nothing is left to do, but the current value above is already
  // written.
  if (!plusValueText) return;
  plusValueText->gameObject().SetActive(!hidePlus);
  // A hidden increase keeps its old text; with the default format an increase written as "5" shows
  // as "+5".
  if (!hidePlus)
    plusValueText->text = platform::ui::TextFormat::Format(plusValueTextFormat, UpgradeStatsPanel::Number(increase));
}

void WeaponStatPanel::Visit(platform::content::FieldVisitor& v) {
  // "type" names the component in content files, so the stat is authored as statType.
  v.Field("statType", type);
  v.Field("currentValueText", currentValueText);
  v.Field("plusValueText", plusValueText);
  v.Field("plusValueTextFormat", plusValueTextFormat);
}

}  // namespace progression
