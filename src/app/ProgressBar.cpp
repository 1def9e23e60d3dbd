/*
 * Keeps the last progress given and copies it to the image's fill, if there is one.
 */
#include "app/ProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/content/FieldVisitor.h"
#include "platform/ui/Image.h"

namespace app {

void ProgressBar::UpdageProgress(float value) {
  // NaN is tested first because clamp would let it through.
  progress = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
  if (fillImage) fillImage->fillAmount = progress;
}

void ProgressBar::Visit(platform::content::FieldVisitor& v) { v.Field("fillImage", fillImage); }

}  // namespace app
