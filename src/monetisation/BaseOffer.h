// The panel of one offer (a bundle of items): its item slots, sale and old-price texts, the
// store price on its buy button, an active body and a greyed one for a locked offer, and a
// countdown to the end of its showing. A tap on its buy button raises OnBuyClick with the
// offer id; the popup that holds it decides what buying means.
#pragma once

#include <string>
#include <vector>

#include "data/DateTime.h"
#include "monetisation/IOffer.h"
#include "monetisation/TimerText.h"
#include "platform/core/Component.h"

namespace platform::ui {
class Button;
class Text;
}  // namespace platform::ui
namespace data {
class ItemData;
struct OfferData;
}  // namespace data

namespace monetisation {

class BaseOfferItem;

class BaseOffer : public platform::core::Component, public IOffer {
 public:
  // Set in the scene.
  std::string id;
  platform::ui::Button* purchaseButton = nullptr;
  platform::core::GameObject* activeBody = nullptr;
  platform::core::GameObject* unactiveBody = nullptr;
  TimerText* timerText = nullptr;
  platform::ui::Text* saleText = nullptr;
  platform::ui::Text* lastPriceText = nullptr;
  platform::ui::Text* priceText = nullptr;
  std::vector<BaseOfferItem*> itemPanels;
  // A panel laid out for any offer hides the slots this offer does not fill (else they keep
  // what they showed).
  bool hideUnusedSlots = false;

  platform::ioc::Signal<std::string> OnBuyClick;

  const data::OfferData* Info() const { return info; }
  bool IsBuyerView() const { return isBuyer; }

  // Fills the panel for the offer; the clock drives the countdown towards timerDate.
  void UpdateOffer(const data::OfferData& offer, bool buyer, bool isLocked, const data::DateTime& timerDate,
                   TimerText::Clock clock);
  void SetPriceText(const std::string& text);
  void SetShown(bool shown);

  const std::string& Id() const override { return id; }
  platform::core::GameObject* AnchorPoint() override;
  platform::ioc::Signal<IOffer*>& OnTimerEnd() override { return timerEnd; }
  void Reset() override;

  void Start() override;
  void Visit(platform::content::FieldVisitor& v) override;

 protected:
  virtual void FillExtras(const std::vector<data::ItemData>& items) { (void)items; }

 private:
  void InitItems(const std::vector<data::ItemData>& items);
  void Wire();

  const data::OfferData* info = nullptr;
  bool isBuyer = false;
  bool wired = false;
  platform::ioc::Signal<IOffer*> timerEnd;
};

}  // namespace monetisation
