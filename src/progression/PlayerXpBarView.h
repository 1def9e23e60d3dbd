// The HUD's level bar: the displayed level in its circle, how far the player is through that
// level as a slider and as "{0}/{1}" text. It hides while the shop is open but keeps taking
// values, so that it shows the current ones when it comes back.
#pragma once

#include <string>

#include "platform/ioc/View.h"

namespace platform::core {
class GameObject;
}
namespace platform::ui {
class Slider;
class Text;
}  // namespace platform::ui

namespace progression {

class PlayerXpBarView : public platform::ioc::View {
 public:
  platform::ui::Slider* progressBar = nullptr;
  platform::ui::Text* levelNumberText = nullptr;
  platform::ui::Text* levelProgressText = nullptr;
  // {0}: experience gained inside the level, {1}: experience the level spans.
  std::string levelProgressTextFormat = "{0}/{1}";
  // What hides and shows; the view's own object stays awake to keep hearing updates.
  platform::core::GameObject* barBody = nullptr;

  // Ignored when targetXp is 0 or less (past the last threshold the level spans nothing).
  void UpdateValues(int levelNum, int currentXp, int targetXp);
  void Show();
  void Hide();
  bool IsShown() const { return shown; }

  void Visit(platform::content::FieldVisitor& v) override;

 private:
  void SetShown(bool value);

  bool shown = true;
};

}  // namespace progression
