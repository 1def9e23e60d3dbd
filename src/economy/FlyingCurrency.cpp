/*
 * Shows the icon of the requested currency and starts one tween per axis, so that different eases
 * bend the flight path. Both run for the same time, and the y tween alone carries the clean-up.
 */
#include "economy/FlyingCurrency.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/tween/TweenManager.h"

namespace economy {

void FlyingCurrency::Visit(platform::content::FieldVisitor& v) {
  v.Field("SoftCurrencyGo", SoftCurrencyGo);
  v.Field("HardCurrencyGo", HardCurrencyGo);
}

void FlyingCurrency::Send(const FlyingCurrencyParams& params, platform::tween::TweenManager& tweens) {
  if (SoftCurrencyGo) SoftCurrencyGo->SetActive(params.currencyType == shared::CurrencyType::Soft);
  if (HardCurrencyGo) HardCurrencyGo->SetActive(params.currencyType == shared::CurrencyType::Hard);
  // Without a target the icon stays at its own position for the whole flight time.
  const glm::vec3 target = params.targetTrans ? params.targetTrans->position() : transform().position();
  tweens.MoveX(transform(), target.x, params.time).SetEase(params.movingEaseX).SetUnscaledTime();
  platform::core::WeakRef<FlyingCurrency> self(this);
  // The callback holds a weak reference because the icon may already be gone when the tween is
  // killed.
  tweens.MoveY(transform(), target.y, params.time).SetEase(params.movingEaseY).SetUnscaledTime().OnKill([self] {
    if (auto* icon = self.Get()) icon->world().Destroy(icon->gameObject());
  });
}

}  // namespace economy
