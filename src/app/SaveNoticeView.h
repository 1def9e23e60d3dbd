// A notice at the top of the play screen that tells the player what happened to a save file
// the game could not use as it was (a new game started, a file mended, nothing saved this
// run). It stays a few seconds of real time, then fades; it never takes a touch.
#pragma once

#include <string>

#include "platform/ioc/View.h"

namespace platform::ui {
class CanvasGroup;
class Text;
}  // namespace platform::ui

namespace app {

class SaveNoticeView : public platform::ioc::View {
 public:
  platform::ui::CanvasGroup* panel = nullptr;
  platform::ui::Text* messageText = nullptr;
  float showingTime = 8;
  float fadingTime = 1;

  void Show(const std::string& message);
  bool IsShown() const { return shown_; }

  void Visit(platform::content::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void SetPanelShown(bool shown);

  bool shown_ = false;
  float shownFor = 0;
};

}  // namespace app
