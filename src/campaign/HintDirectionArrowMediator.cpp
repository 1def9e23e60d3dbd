/*
 * Turns each hint signal into a call on the arrow view, from registration until removal drops the
 * subscription.
 */
#include "campaign/HintDirectionArrowMediator.h"

#include "platform/core/GameObject.h"
#include "platform/ioc/Injector.h"
#include "shared/Signals.h"

namespace campaign {

void HintDirectionArrowMediator::Inject(platform::ioc::Injector& in) { in(setHintDirectionSignal); }

void HintDirectionArrowMediator::OnRegister() {
  if (!view) return;
  // Starting at zero scale lets the first target grow the arrow in, because the view skips the
  // growth at full scale.
  view->transform().SetLocalScale(glm::vec3(0.f));
  connections.Listen(setHintDirectionSignal, [this](platform::core::GameObject* target) {
    if (target)
      view->SetTargetTransform(*target);
    else if (view->gameObject().activeSelf())
      view->Hide();
  });
}

void HintDirectionArrowMediator::OnRemove() { connections.DisconnectAll(); }

}  // namespace campaign
