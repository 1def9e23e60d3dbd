/*
 * Forwards a component's lookups to its game object, which must be attached first, and turns
 * changes of the enabled flag into the world's enable and disable calls.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace platform::core {

Transform& Component::transform() const { return gameObject_->transform(); }
World& Component::world() const { return gameObject_->world(); }
const Time& Component::time() const { return gameObject_->world().time(); }
Random& Component::random() const { return gameObject_->world().random(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  // Before Awake only the flag is stored; GameObject reads it right after Awake and enables the
  // component then.
  if (!gameObject_ || !awakened_ || IsDestroyed()) return;
  if (value && gameObject_->activeInHierarchy() && !enabledCalled) world().EnableComponent(*this);
  if (!value && enabledCalled) world().DisableComponent(*this);
}

}  // namespace platform::core
