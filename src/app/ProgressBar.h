// The loading scene's bar: an image filled from the left as far as the loading has got.
// The loader hands it the share of its time budget spent; the bar only shows it.
#pragma once

#include "platform/core/Component.h"

namespace platform::ui {
class Image;
}

namespace app {

class ProgressBar : public platform::core::Component {
 public:
  platform::ui::Image* fillImage = nullptr;

  // Shows value, clamped to 0..1 (a loading that ran over its budget shows a full bar).
  void UpdageProgress(float value);
  float Progress() const { return progress; }

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  float progress = 0;
};

}  // namespace app
