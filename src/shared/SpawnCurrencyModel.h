// A request for a pile of coins (or money) on the ground: which currency, where, how many
// units, and whether it is the tutorial's pile. Senders (a killed enemy, the tutorial) keep
// one record and refill it for every request; the spawning command copies what it needs.
#pragma once

#include <glm/vec3.hpp>

#include "shared/SharedEnums.h"

namespace shared {

struct SpawnCurrencyModel {
  shared::CurrencyType Type = shared::CurrencyType::Soft;
  glm::vec3 SpawnPosition{0.f};
  int Amount = 0;
  bool IsTutorial = false;

  SpawnCurrencyModel() = default;
  SpawnCurrencyModel(shared::CurrencyType type, const glm::vec3& spawnPosition, int amount, bool isTutorial)
      : Type(type), SpawnPosition(spawnPosition), Amount(amount), IsTutorial(isTutorial) {}
};

}  // namespace shared
