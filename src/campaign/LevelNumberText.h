// "Level N" for screens that show the player's level as the preference store keeps it
// ("CurrentLevel", 0-based, shown 1-based).
#pragma once

#include <string>

#include "platform/ioc/View.h"

namespace platform::ui {
class Text;
}

namespace campaign {

class LevelNumberText : public platform::ioc::View {
 public:
  std::string textFormat = "Level {0}";
  platform::ui::Text* numberText = nullptr;

  void Visit(platform::content::FieldVisitor& v) override;
  // Shows the stored level (0-based) as the player counts it.
  void Show(int storedLevel);
};

}  // namespace campaign
