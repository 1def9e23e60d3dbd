/*
 * Fills the option list from the direct children, and walks it in order so that each record binds
 * itself; null entries are skipped.
 */
#include "app/OptionsRoot.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace app {

void OptionsRoot::BindOptions(platform::ioc::Injector& injectionBinder) {
  for (auto* record : options)
    if (record) record->OnBinding(injectionBinder);
}

void OptionsRoot::CollectOptions() {
  // Cleared first, so that collecting again does not list a record twice.
  options.clear();
  for (auto& child : gameObject().children())
    if (auto* record = child->GetComponent<data::BaseOptions>()) options.push_back(record);
}

void OptionsRoot::Visit(platform::content::FieldVisitor& v) { v.Field("options", options); }

}  // namespace app
