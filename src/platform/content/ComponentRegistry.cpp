/*
 * Creates the component through its entry and hands ownership to the object, along with the
 * entry's hooks and name.
 */
#include "platform/content/ComponentRegistry.h"

#include "platform/core/GameObject.h"

namespace platform::content {

core::Component* ComponentRegistry::Add(core::GameObject& object, const Entry& entry, bool runLifeCycle) const {
  return object.AttachComponent(entry.create(), entry.hooks, entry.name, runLifeCycle);
}

}  // namespace platform::content
