/*
 * Fills the debug panel's list and carries its edits and button presses to the running game.
 * Refresh copies the game's values from the current wrapper into one optional snapshot, and the
 * entries added through AddLive read that snapshot, not the game itself. Actions go the other way,
 * straight to the wrapper if there is one at the moment of the press. The state number for
 * LoadEnemyState is kept here, so it outlives a change of wrapper.
 */
#include "debug/DebugOptions.h"

#include <algorithm>

#include "shared/Debugger.h"

namespace debug {

using platform::debugpanel::PanelValue;
using shared::Debugger;
using shared::DebugValues;

// Built during static initialization, when the constructor registers callbacks but does not touch
// the wrapper. Those callbacks hold this object's address, so it must stay in place while the
// panel can call them.
DebugOptions DebugOptions::Current;

namespace {
constexpr const char* Game = "Game";
constexpr const char* Cheats = "Cheats";
constexpr const char* Ads = "Advertisements";
constexpr const char* Remote = "Remote configuration";
}  // namespace

// The callback runs after the constructor has returned, so `read` is captured by value. It tests
// the snapshot at each call: before the first Refresh, or after one without a wrapper, it gives an
// empty PanelValue.
template <class Read>
void DebugOptions::AddLive(const char* name, const char* group, Read read) {
  AddValue(name, group, [this, read]() -> PanelValue {
    if (!values) return {};
    return read(*values);
  });
}

DebugOptions::DebugOptions() : PanelOptions("Debug") {
  // The value shown comes from the snapshot, while an edit goes through SetTimeScale to the game.
  AddFloat(
      "TimeScale", Game, [this]() -> PanelValue { return values ? PanelValue(values->TimeScale) : PanelValue(); },
      [this](float scale) { SetTimeScale(scale); }, 0, MaxTimeScale);
  AddLive("FrameTimeMs", Game, [](const DebugValues& v) { return v.FrameTimeMs; });
  AddLive("LiveEnemies", Game, [](const DebugValues& v) { return v.LiveEnemies; });
  AddLive("LiveBullets", Game, [](const DebugValues& v) { return v.LiveBullets; });
  AddLive("LiveEffects", Game, [](const DebugValues& v) { return v.LiveEffects; });

  // Readable without a snapshot, since the number lives in this object; editing it loads nothing
  // until LoadEnemyState is pressed.
  AddInt(
      "LoadedStateNumber", Cheats, [this]() -> PanelValue { return loadStateNumber; },
      [this](int number) { SetLoadedStateNumber(number); });
  AddAction("LoadEnemyState", Cheats, [this] { LoadEnemyState(); });
  AddAction("WinLevel", Cheats, [this] { WinLevel(); });
  AddAction("LoseLevel", Cheats, [this] { LoseLevel(); });
  AddAction("Add50Coins", Cheats, [this] { Add50Coins(); });
  AddAction("Add100Xp", Cheats, [this] { Add100Xp(); });
  AddAction("DeleteSaves", Cheats, [this] { DeleteSaves(); });

  AddLive("IsIntersEnabled", Ads, [](const DebugValues& v) { return v.IsIntersEnabled; });
  AddLive("IsIntersAllowed", Ads, [](const DebugValues& v) { return v.IsIntersAllowed; });
  AddLive("IsIntersCooldownReady", Ads, [](const DebugValues& v) { return v.IsIntersCooldownReady; });
  AddAction("ShowBanner", Ads, [this] { ShowBanner(); });
  AddAction("HideBanner", Ads, [this] { HideBanner(); });
  // Our engine has no inspector for the Debugger component, so its offer action is here.
  AddAction("ShowOffer", Ads, [this] { ShowOffer(); });

  AddLive("IsConfigInitialized", Remote, [](const DebugValues& v) { return v.IsConfigInitialized; });
  AddLive("InterGlobalDelayTime", Remote, [](const DebugValues& v) { return v.InterGlobalDelayTime; });
  AddLive("InterAfterRewardedDelayTime", Remote, [](const DebugValues& v) { return v.InterAfterRewardedDelayTime; });
  AddLive("InterTimerStartState", Remote, [](const DebugValues& v) { return v.InterTimerStartState; });
  AddLive("CompleteInterTimerStartState", Remote, [](const DebugValues& v) { return v.CompleteInterTimerStartState; });
  AddLive("CoinsButtonShowingDelay", Remote, [](const DebugValues& v) { return v.CoinsButtonShowingDelay; });
  AddLive("CoinsButtonShowingTime", Remote, [](const DebugValues& v) { return v.CoinsButtonShowingTime; });
  AddLive("EnableIntersOnWaveStart", Remote, [](const DebugValues& v) { return v.EnableIntersOnWaveStart; });
  AddLive("EnableIntersOnStateWinNoThanks", Remote,
          [](const DebugValues& v) { return v.EnableIntersOnStateWinNoThanks; });
  AddLive("EnableIntersOnCampDestroyed", Remote, [](const DebugValues& v) { return v.EnableIntersOnCampDestroyed; });
  AddLive("EnableIntersOnPlayerDeath", Remote, [](const DebugValues& v) { return v.EnableIntersOnPlayerDeath; });
}

// Clamped before it is compared, so a number that ends up unchanged raises no notification: with 0
// stored, -3 becomes 0 and returns early; with 2 stored, -3 stores 0 and notifies. There is no
// upper limit here.
void DebugOptions::SetLoadedStateNumber(int number) {
  number = std::max(0, number);
  if (number == loadStateNumber) return;
  loadStateNumber = number;
  OnPropertyChanged("LoadedStateNumber");
}

// Without a wrapper the old snapshot is dropped, so the panel can't go on showing the values of a
// context that has ended.
void DebugOptions::Refresh() {
  if (Debugger::Wrapper)
    values = Debugger::Wrapper->ReadValues();
  else
    values.reset();
}

void DebugOptions::LoadEnemyState() {
  if (Debugger::Wrapper) Debugger::Wrapper->LoadEnemyState(loadStateNumber);
}
void DebugOptions::WinLevel() {
  if (Debugger::Wrapper) Debugger::Wrapper->WinLevel();
}
void DebugOptions::LoseLevel() {
  if (Debugger::Wrapper) Debugger::Wrapper->LoseLevel();
}
void DebugOptions::Add50Coins() {
  if (Debugger::Wrapper) Debugger::Wrapper->Add50Coins();
}
void DebugOptions::Add100Xp() {
  if (Debugger::Wrapper) Debugger::Wrapper->Add100Xp();
}
void DebugOptions::DeleteSaves() {
  if (Debugger::Wrapper) Debugger::Wrapper->DeleteSaves();
}
void DebugOptions::ShowBanner() {
  if (Debugger::Wrapper) Debugger::Wrapper->ShowBanner();
}
void DebugOptions::HideBanner() {
  if (Debugger::Wrapper) Debugger::Wrapper->HideBanner();
}
void DebugOptions::ShowOffer() {
  if (Debugger::Wrapper) Debugger::Wrapper->ShowOffer();
}

void DebugOptions::SetTimeScale(float scale) {
  // With no wrapper there is no game to change, so no notification is sent either.
  if (!Debugger::Wrapper) return;
  Debugger::Wrapper->SetTimeScale(scale);
  // Mirrors the clamp in the wrapper's SetTimeScale, so the panel reads the new scale before the
  // next Refresh: -1 becomes 0 in both places.
  if (values) values->TimeScale = std::max(0.f, scale);
  OnPropertyChanged("TimeScale");
}

}  // namespace debug
