// One stat row of an upgrade section: the value now and, while there is a next step, the
// increase it brings ("+15"). Values read "0.##": at most two decimals, no trailing zeros.
#pragma once

#include <string>

#include "platform/core/Component.h"

namespace platform::ui {
class Text;
}

namespace progression {

class UpgradeStatsPanel : public platform::core::Component {
 public:
  platform::ui::Text* currentValueText = nullptr;
  platform::ui::Text* plusValueText = nullptr;
  std::string plusValueFormat = "+{0}";

  // hidePlus: at the last step, where there is no increase to show.
  void SetValues(float current, float increase, bool hidePlus);
  static std::string Number(float value);

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace progression
