// A balance counter: shows one currency's balance through a designer format ("{0}" is the
// balance). Counters of the HUD hide while the shop is open, which shows its own ones.
#pragma once

#include <string>

#include "platform/ioc/View.h"
#include "shared/SharedEnums.h"

namespace platform::ui {
class Text;
}

namespace economy {

class CurrencyAmountTextView : public platform::ioc::View {
 public:
  bool IsShopView = false;
  platform::ui::Text* currencyText = nullptr;
  shared::CurrencyType type = shared::CurrencyType::Soft;
  std::string textFormat = "{0}";

  void SetAmount(int amount);
  // Shows or hides the label (the view itself stays awake to hear updates).
  void SetShown(bool shown);
  bool IsShown() const { return shown_; }

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  bool shown_ = true;
};

}  // namespace economy
