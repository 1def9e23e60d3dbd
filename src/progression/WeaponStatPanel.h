// A stat row of a weapon panel: one weapon stat (damage, rate, range) at the weapon's level
// and the increase of its next level, formatted like the player's stat rows.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "shared/SharedEnums.h"

namespace platform::ui {
class Text;
}

namespace progression {

class WeaponStatPanel : public platform::core::Component {
 public:
  shared::WeaponStatType type = shared::WeaponStatType::Damage;
  platform::ui::Text* currentValueText = nullptr;
  platform::ui::Text* plusValueText = nullptr;
  std::string plusValueTextFormat = "+{0}";

  void SetValues(float current, float increase, bool hidePlus);

  void Visit(platform::content::FieldVisitor& v) override;
};

}  // namespace progression
