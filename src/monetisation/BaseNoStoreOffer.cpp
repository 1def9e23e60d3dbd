/*
 * Switches a deal panel between its two bodies and forwards the end of its countdown as a signal
 * that carries the panel itself. UpdateNoStoreOffer stops the timer, so for a locked deal
 * LockPanel has to be called after it, not before.
 */
#include "monetisation/BaseNoStoreOffer.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace monetisation {

void BaseNoStoreOffer::Visit(platform::content::FieldVisitor& v) {
  v.Field("id", id);
  v.Field("activeBody", activeBody);
  v.Field("unactiveBody", unactiveBody);
  v.Field("timerText", timerText);
}

void DailyOffer::Visit(platform::content::FieldVisitor& v) {
  BaseNoStoreOffer::Visit(v);
  v.Field("cooldownIfBought", cooldownIfBought);
}

void BaseNoStoreOffer::Start() { Wire(); }

void BaseNoStoreOffer::Wire() {
  // Start, UpdateNoStoreOffer and LockPanel all come through here, in whatever order; the flag
  // keeps the timer listener single, so one end gives one dispatch.
  if (wired) return;
  wired = true;
  if (timerText) timerText->TimerEndSignal.AddListener([this] { timerEnd.Dispatch(this); });
}

platform::core::GameObject* BaseNoStoreOffer::AnchorPoint() { return activeBody ? activeBody : &gameObject(); }

void BaseNoStoreOffer::UpdateNoStoreOffer(bool isLocked) {
  Wire();
  locked = isLocked;
  if (timerText) timerText->StopTimer();
  if (activeBody) activeBody->SetActive(!isLocked);
  if (unactiveBody) unactiveBody->SetActive(isLocked);
}

void BaseNoStoreOffer::LockPanel(const data::DateTime& startDate, TimerText::Clock clock) {
  Wire();
  // A daily deal with the default 86,400 seconds ends its countdown one day after startDate.
  if (timerText) timerText->StartTimer(startDate.AddSeconds(CooldownIfBought()), std::move(clock));
}

void BaseNoStoreOffer::Reset() {
  if (timerText) timerText->StopTimer();
}

}  // namespace monetisation
