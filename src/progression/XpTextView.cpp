/*
 * Writes the experience total into its text field through the authored format, doing nothing when
 * the field is absent.
 */
#include "progression/XpTextView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

namespace progression {

void XpTextView::SetXpAmount(int amount) {
  // With the format "XP {0}", 250 shows as "XP 250".
  if (xpText) xpText->text = platform::ui::TextFormat::Format(textFormat, amount);
}

void XpTextView::Visit(platform::content::FieldVisitor& v) {
  v.Field("xpText", xpText);
  v.Field("textFormat", textFormat);
}

}  // namespace progression
