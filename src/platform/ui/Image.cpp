/*
 * Works out how much of the picture is drawn and hands its fields, after the base graphic's, to a
 * visitor.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"

namespace platform::ui {

// A Filled image with fillAmount 1.3 draws as 1; the field itself keeps 1.3.
float Image::drawnFill() const { return type == Type::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f; }

void Image::Visit(content::FieldVisitor& v) {
  Graphic::Visit(v);
  v.Field("sprite", sprite);
  v.Field("imageType", type);
  v.Field("fillMethod", fillMethod);
  v.Field("fillAmount", fillAmount);
  v.Field("fillOrigin", fillOrigin);
  v.Field("fillClockwise", fillClockwise);
  v.Field("shape", shape);
  v.Field("hole", hole);
}

}  // namespace platform::ui
