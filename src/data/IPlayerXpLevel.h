// The player's XP level as the analytics see it; the stats rules implement it.
#pragma once

namespace data {

class IPlayerXpLevel {
 public:
  virtual ~IPlayerXpLevel() = default;
  virtual int GetCurrentPlayerXpLevel() const = 0;
};

}  // namespace data
