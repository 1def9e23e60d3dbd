// What the development panel can ask of the running game; the debug wrapper service
// implements it and registers itself with the Debugger.
#pragma once

namespace shared {

class IDebugActions {
 public:
  virtual ~IDebugActions() = default;
  virtual void LoadEnemyState(int stateNumber) = 0;
  virtual void WinLevel() = 0;
  virtual void LoseLevel() = 0;
  virtual void Add50Coins() = 0;
  virtual void Add100Xp() = 0;
  virtual void DeleteSaves() = 0;
  virtual void ShowOffer() = 0;
};

}  // namespace shared
