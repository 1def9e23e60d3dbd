/*
 * Passes the label's fields to a visitor, after those of its Graphic base.
 */
#include "platform/ui/Text.h"

#include "platform/content/FieldVisitor.h"

namespace platform::ui {

void Text::Visit(content::FieldVisitor& v) {
  Graphic::Visit(v);
  v.Field("text", text);
  v.Field("font", font);
  v.Field("fontSize", fontSize);
  v.Field("alignment", alignment);
}

}  // namespace platform::ui
