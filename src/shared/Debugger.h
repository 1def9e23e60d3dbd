// The game's log facade and debug switches. At most one Debugger lives in a run: the first
// one survives scene loads and later copies (from a reloaded scene) remove themselves.
// Without a Debugger every message is written.
#pragma once

#include <string_view>

#include "platform/core/Component.h"
#include "shared/IDebugActions.h"

namespace shared {

class Debugger : public platform::core::Component {
 public:
  // The live Debugger of the run, or null.
  static Debugger* I;
  // Target of the debug panel's actions (registered by the debug wrapper service).
  static IDebugActions* Wrapper;

  int HapticType = 0;
  bool EnableShooting = true;
  bool EnableLogs = true;
  bool EnableErrors = true;
  int LoadedStateNumber = 0;

  static void Log(std::string_view message);
  static void LogError(std::string_view message);
  static void ForceLog(std::string_view message);

  // Debug actions, forwarded to the wrapper when one is registered.
  void LoadEnemyState();
  void WinLevel();
  void LoseLevel();
  void Add50Coins();
  void Add100Xp();
  void DeleteSaves();
  void ShowOffer();

  void Awake() override;
  void OnDestroy() override;
  void Visit(platform::content::FieldVisitor& v) override;

 private:
  bool duplicate = false;
};

}  // namespace shared
