/*
 * Turns a button's clicks into a signal. Visit fills in the button from content, so Init has to
 * come after it, and the connected flag keeps one click from dispatching twice.
 */
#include "audio/BaseButtonView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "shared/Debugger.h"

namespace audio {

void BaseButtonView::Init() {
  if (!button) {
    shared::Debugger::LogError("No button script! (" + gameObject().name + ")");
    return;
  }
  if (connected) return;
  connected = true;
  button->onClick.AddListener([this] { OnClickSignal.Dispatch(); });
}

void BaseButtonView::Visit(platform::content::FieldVisitor& v) { v.Field("button", button); }

}  // namespace audio
