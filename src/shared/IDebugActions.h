// What the development panel can ask of the running game; the debug wrapper service
// implements it and registers itself with the Debugger for the life of its context.
#pragma once

#include "shared/DebugValues.h"

namespace shared {

class IDebugActions {
 public:
  virtual ~IDebugActions() = default;
  // Marks every state up to that order as played, then restarts the game on it.
  virtual void LoadEnemyState(int stateNumber) = 0;
  virtual void WinLevel() = 0;
  virtual void LoseLevel() = 0;
  virtual void Add50Coins() = 0;
  virtual void Add100Xp() = 0;
  // Empties the save, then restarts the game as on a first start.
  virtual void DeleteSaves() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowOffer() = 0;

  virtual DebugValues ReadValues() const = 0;
  virtual void SetTimeScale(float scale) = 0;
};

}  // namespace shared
