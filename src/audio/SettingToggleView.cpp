/*
 * Switches between two optional pictures, and hands both references to a field visitor after the
 * base view's own fields.
 */
#include "audio/SettingToggleView.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace audio {

void SettingToggleView::SetOn(bool on) {
  if (onImage) onImage->SetActive(on);
  if (offImage) offImage->SetActive(!on);
}

void SettingToggleView::Visit(platform::content::FieldVisitor& v) {
  BaseButtonView::Visit(v);
  v.Field("onImage", onImage);
  v.Field("offImage", offImage);
}

}  // namespace audio
