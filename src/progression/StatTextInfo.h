// One stat line of the new-weapon popup: which weapon stat, its label and the format of the
// value ("{0}").
#pragma once

#include <string>

#include "platform/content/FieldVisitor.h"
#include "platform/ui/Text.h"
#include "shared/SharedEnums.h"

namespace progression {

struct StatTextInfo {
  shared::WeaponStatType Type = shared::WeaponStatType::Damage;
  platform::ui::Text* Text = nullptr;
  std::string Format = "{0}";
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Type", Type);
    v.Field("Text", Text);
    v.Field("Format", Format);
  }
};

}  // namespace progression
