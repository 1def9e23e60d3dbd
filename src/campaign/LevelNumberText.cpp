/*
 * Formats a stored level into the pattern and writes it to the text element, if one is set.
 */
#include "campaign/LevelNumberText.h"

#include "platform/content/FieldVisitor.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFormat.h"

namespace campaign {

void LevelNumberText::Visit(platform::content::FieldVisitor& v) {
  v.Field("textFormat", textFormat);
  v.Field("numberText", numberText);
}

void LevelNumberText::Show(int storedLevel) {
  // With the default pattern, a stored 0 reads "Level 1".
  if (numberText) numberText->text = platform::ui::TextFormat::Format(textFormat, storedLevel + 1);
}

}  // namespace campaign
