// One weapon the character preview can hold: the weapon's id and the object shown for it.
#pragma once

#include <string>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"

namespace progression {

struct WeaponObjectInfo {
  std::string Id;
  platform::core::GameObject* Object = nullptr;
  void Visit(platform::content::FieldVisitor& v) {
    v.Field("Id", Id);
    v.Field("Object", Object);
  }
};

}  // namespace progression
