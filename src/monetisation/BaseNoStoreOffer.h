// The panel of a shop deal that the store does not sell: a soft-currency pack bought with
// hard currency, a rewarded deal or a daily deal. It shows its active body, or its locked
// body with a countdown to when the deal comes back.
#pragma once

#include <string>

#include "data/DateTime.h"
#include "monetisation/IOffer.h"
#include "monetisation/TimerText.h"
#include "platform/core/Component.h"

namespace monetisation {

class BaseNoStoreOffer : public platform::core::Component, public IOffer {
 public:
  std::string id;
  platform::core::GameObject* activeBody = nullptr;
  platform::core::GameObject* unactiveBody = nullptr;
  TimerText* timerText = nullptr;

  // How long the deal stays locked once taken, in seconds.
  virtual float CooldownIfBought() const { return 0; }
  void UpdateNoStoreOffer(bool isLocked);
  // Counts down to startDate + CooldownIfBought on the clock.
  void LockPanel(const data::DateTime& startDate, TimerText::Clock clock);
  bool IsLockedView() const { return locked; }

  const std::string& Id() const override { return id; }
  platform::core::GameObject* AnchorPoint() override;
  platform::ioc::Signal<IOffer*>& OnTimerEnd() override { return timerEnd; }
  void Reset() override;

  void Start() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void Wire();

  bool wired = false;
  bool locked = false;
  platform::ioc::Signal<IOffer*> timerEnd;
};

// A soft-currency pack: its cooldown is the inner offer's.
class SoftCurrencyOffer : public BaseNoStoreOffer {
 public:
  float CustomCooldown = 0;
  float CooldownIfBought() const override { return CustomCooldown; }
};

// A daily deal: its cooldown is set in the scene.
class DailyOffer : public BaseNoStoreOffer {
 public:
  int cooldownIfBought = 86'400;
  float CooldownIfBought() const override { return static_cast<float>(cooldownIfBought); }
  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace monetisation
