// Names and description texts of enumeration values. A template enumeration's description
// is the resource path of the value's template ("Prefabs/Enemies/DefaultEnemy"); a value
// without a description answers its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shared/Prefabs.h"
#include "shared/SharedEnums.h"

namespace shared {

class EnumHelper {
 public:
  // The value's authored name, or empty for a number that names no value.
  static std::string_view Name(shared::EnemyType v);
  static std::string_view Name(shared::FakeEnemyType v);
  static std::string_view Name(shared::TowerType v);
  static std::string_view Name(shared::WeaponType v);
  static std::string_view Name(shared::BulletType v);
  static std::string_view Name(shared::ShootFxType v);
  static std::string_view Name(shared::PooledFxType v);
  static std::string_view Name(shared::SoundType v);
  static std::string_view Name(shared::SceneViewType v);
  static std::string_view Name(shared::CurrencyType v);
  static std::string_view Name(Prefabs v);

  // The description text (the resource path for template enumerations), else the name.
  template <class E>
  static std::string ToDescription(E value) {
    if (auto d = Description(value)) return std::string(*d);
    return std::string(Name(value));
  }

  static std::optional<std::string> Description(shared::EnemyType v);
  static std::optional<std::string> Description(shared::FakeEnemyType v);
  static std::optional<std::string> Description(shared::TowerType v);
  static std::optional<std::string> Description(shared::WeaponType v);
  static std::optional<std::string> Description(shared::BulletType v);
  static std::optional<std::string> Description(shared::ShootFxType v);
  static std::optional<std::string> Description(shared::PooledFxType v);
  static std::optional<std::string> Description(Prefabs v);
  // The popup scene a view type is shown in, when it is not named after the type.
  static std::optional<std::string> Description(shared::SceneViewType v);
  template <class E>
  static std::optional<std::string> Description(E) {
    return std::nullopt;
  }
};

}  // namespace shared
