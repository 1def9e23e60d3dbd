/*
 * Filters log messages by the switches of the live Debugger and forwards debug actions to the
 * registered wrapper. Awake claims the shared instance pointer and OnDestroy releases it; the
 * static log methods work before, between and after those calls.
 */
#include "shared/Debugger.h"

#include "platform/content/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace shared {

Debugger* Debugger::I = nullptr;
IDebugActions* Debugger::Wrapper = nullptr;

void Debugger::Log(std::string_view message) {
  if (!I || I->EnableLogs) platform::core::Log::Info(message);
}

void Debugger::LogError(std::string_view message) {
  if (!I || I->EnableErrors) platform::core::Log::Error(message);
}

// Ignores EnableLogs, for messages that must appear even when logging is switched off.
void Debugger::ForceLog(std::string_view message) { platform::core::Log::Info(message); }

void Debugger::Awake() {
  if (I && I != this) {
    duplicate = true;
    world().Destroy(gameObject());
    // Leaves before the claim below, so the first instance and its switches stay in force.
    return;
  }
  I = this;
  world().DontDestroyOnLoad(gameObject());
}

void Debugger::OnDestroy() {
  // A destroyed duplicate is not the live instance and must not clear its pointer.
  if (I == this) I = nullptr;
}

void Debugger::LoadEnemyState() {
  // The state to load comes from the authored LoadedStateNumber, not from the caller.
  if (Wrapper) Wrapper->LoadEnemyState(LoadedStateNumber);
}
void Debugger::WinLevel() {
  if (Wrapper) Wrapper->WinLevel();
}
void Debugger::LoseLevel() {
  if (Wrapper) Wrapper->LoseLevel();
}
void Debugger::Add50Coins() {
  if (Wrapper) Wrapper->Add50Coins();
}
void Debugger::Add100Xp() {
  if (Wrapper) Wrapper->Add100Xp();
}
void Debugger::DeleteSaves() {
  if (Wrapper) Wrapper->DeleteSaves();
}
void Debugger::ShowOffer() {
  if (Wrapper) Wrapper->ShowOffer();
}

void Debugger::Visit(platform::content::FieldVisitor& v) {
  v.Field("HapticType", HapticType);
  v.Field("EnableShooting", EnableShooting);
  v.Field("EnableLogs", EnableLogs);
  v.Field("EnableErrors", EnableErrors);
  v.Field("LoadedStateNumber", LoadedStateNumber);
}

}  // namespace shared
