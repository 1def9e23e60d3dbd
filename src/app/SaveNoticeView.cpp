/*
 * Runs the notice on a small timer: Show sets the text and restarts the clock, then Update counts
 * up, fades the panel and finally deactivates it.
 */
#include "app/SaveNoticeView.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace app {

void SaveNoticeView::Visit(platform::content::FieldVisitor& v) {
  v.Field("panel", panel);
  v.Field("messageText", messageText);
  v.Field("showingTime", showingTime);
  v.Field("fadingTime", fadingTime);
}

void SaveNoticeView::Start() {
  // Show may already have run by now; hiding the panel then would lose its notice.
  if (!shown_) SetPanelShown(false);
}

void SaveNoticeView::Show(const std::string& message) {
  if (message.empty()) return;
  if (messageText) messageText->text = message;
  shown_ = true;
  shownFor = 0;
  SetPanelShown(true);
  // An earlier notice may have left the panel partly faded.
  if (panel) panel->alpha = 1;
}

void SaveNoticeView::Update() {
  if (!shown_) return;
  // Real time: the notice must go even while a popup has stopped the game.
  shownFor += world().time().unscaledDeltaTime;
  // With 8 s showing and 1 s fading, 8.25 s leaves 0.75, so alpha is 0.75; at 9 s the panel goes.
  const float fadeLeft = showingTime + fadingTime - shownFor;
  if (fadeLeft <= 0) {
    shown_ = false;
    SetPanelShown(false);
  } else if (panel && shownFor > showingTime) {
    panel->alpha = std::clamp(fadeLeft / std::max(fadingTime, 1e-3f), 0.f, 1.f);
  }
}

void SaveNoticeView::SetPanelShown(bool shown) {
  if (panel) panel->gameObject().SetActive(shown);
}

}  // namespace app
