// Constants shared across the game: the tags that trigger checks compare against, and the
// text that marks a remote text value as "no value" (two double-quote characters).
#pragma once

#include <string_view>

namespace data {

struct ConstantsData {
  static constexpr std::string_view PlayerTag = "Player";
  static constexpr std::string_view EnemyTag = "Enemy";
  static constexpr std::string_view TruckTag = "Truck";
  static constexpr std::string_view ZentivRemoteConfigEmptyString = "\"\"";
};

}  // namespace data
