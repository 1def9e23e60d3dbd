// A plain experience counter: the whole experience total through a designer format ("{0}").
// On the HUD it sits at the right end of the level bar.
#pragma once

#include <string>

#include "platform/ioc/View.h"

namespace platform::ui {
class Text;
}

namespace progression {

class XpTextView : public platform::ioc::View {
 public:
  platform::ui::Text* xpText = nullptr;
  std::string textFormat = "{0}";

  void SetXpAmount(int amount);

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace progression
