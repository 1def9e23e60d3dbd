// What the debug panel lists: the live values of the running game (time, pools, the
// advertisement policy, the remote configuration) and the cheat actions, all reached through
// the Debugger's current wrapper, so the one instance, Current, serves every context of the
// run. Without a wrapper (between two contexts) the values read as none and the actions do
// nothing.
#pragma once

#include <optional>
#include <string_view>

#include "platform/debugpanel/PanelOptions.h"
#include "shared/DebugValues.h"

namespace debug {

class DebugOptions : public platform::debugpanel::PanelOptions {
 public:
  static DebugOptions Current;
  static constexpr float MaxTimeScale = 10;

  DebugOptions();

  // The state order the LoadEnemyState action starts the game on.
  int LoadedStateNumber() const { return loadStateNumber; }
  void SetLoadedStateNumber(int number);

  // Takes this frame's values from the wrapper.
  void Refresh() override;
  // The values of the last Refresh; none without a wrapper.
  const std::optional<shared::DebugValues>& Values() const { return values; }

  void LoadEnemyState();
  void WinLevel();
  void LoseLevel();
  void Add50Coins();
  void Add100Xp();
  void DeleteSaves();
  void ShowBanner();
  void HideBanner();
  void ShowOffer();
  void SetTimeScale(float scale);

  void OnPropertyChanged(std::string_view propertyName) { PanelOptions::OnPropertyChanged(propertyName); }

 private:
  template <class Read>
  void AddLive(const char* name, const char* group, Read read);

  int loadStateNumber = 0;
  std::optional<shared::DebugValues> values;
};

}  // namespace debug
