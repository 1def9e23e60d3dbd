// Names and description texts of enumeration values. A template enumeration's description
// is the resource path of the value's template ("Prefabs/Enemies/DefaultEnemy"); a value
// without a description answers its name.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/Prefabs.h"
#include "data/SharedEnums.h"

namespace app {

class EnumHelper {
 public:
  // The value's authored name, or empty for a number that names no value.
  static std::string_view Name(data::EnemyType v);
  static std::string_view Name(data::FakeEnemyType v);
  static std::string_view Name(data::TowerType v);
  static std::string_view Name(data::WeaponType v);
  static std::string_view Name(data::BulletType v);
  static std::string_view Name(data::ShootFxType v);
  static std::string_view Name(data::PooledFxType v);
  static std::string_view Name(data::SoundType v);
  static std::string_view Name(data::SceneViewType v);
  static std::string_view Name(data::CurrencyType v);
  static std::string_view Name(Prefabs v);

  // The description text (the resource path for template enumerations), else the name.
  template <class E>
  static std::string ToDescription(E value) {
    if (auto d = Description(value)) return std::string(*d);
    return std::string(Name(value));
  }

  static std::optional<std::string> Description(data::EnemyType v);
  static std::optional<std::string> Description(data::TowerType v);
  static std::optional<std::string> Description(data::WeaponType v);
  static std::optional<std::string> Description(data::BulletType v);
  static std::optional<std::string> Description(data::ShootFxType v);
  static std::optional<std::string> Description(data::PooledFxType v);
  static std::optional<std::string> Description(Prefabs v);
  template <class E>
  static std::optional<std::string> Description(E) {
    return std::nullopt;
  }
};

}  // namespace app
