/*
 * Turns a feedback style into a strength and a duration and offers them to the backend. Play
 * records the request, looks the rumble up through RumbleOf, and falls back to a log line when
 * there is no backend or it returns false.
 */
#include "platform/input/Haptics.h"

#include <string>

#include "platform/core/Log.h"

namespace platform::input {

std::string_view Haptics::Name(Style style) {
  switch (style) {
    case Style::Selection:
      return "Selection";
    case Style::Success:
      return "Success";
    case Style::Warning:
      return "Warning";
    case Style::Failure:
      return "Failure";
    case Style::LightImpact:
      return "LightImpact";
    case Style::MediumImpact:
      return "MediumImpact";
    case Style::HeavyImpact:
      return "HeavyImpact";
    case Style::RigidImpact:
      return "RigidImpact";
    case Style::SoftImpact:
      return "SoftImpact";
    case Style::None:
      return "None";
  }
  // Reached only by a value outside the enumerators, as each named style returns above.
  return "Unknown";
}

void Haptics::RumbleOf(Style style, float& strength, int& milliseconds) {
  switch (style) {
    case Style::Selection:
      strength = 0.2f, milliseconds = 15;
      return;
    case Style::Success:
      strength = 0.5f, milliseconds = 60;
      return;
    case Style::Warning:
      strength = 0.7f, milliseconds = 90;
      return;
    case Style::Failure:
      strength = 0.9f, milliseconds = 140;
      return;
    case Style::LightImpact:
      strength = 0.25f, milliseconds = 20;
      return;
    case Style::MediumImpact:
      strength = 0.5f, milliseconds = 35;
      return;
    case Style::HeavyImpact:
      strength = 0.85f, milliseconds = 50;
      return;
    case Style::RigidImpact:
      strength = 0.7f, milliseconds = 25;
      return;
    case Style::SoftImpact:
      strength = 0.35f, milliseconds = 45;
      return;
    case Style::None:
      break;
  }
  // None and values outside the enum end here, so both outputs are written on every path.
  strength = 0.f, milliseconds = 0;
}

void Haptics::Play(Style style) {
  if (style == Style::None) return;
  // Recorded before the backend is tried, so a play the device refuses still shows in playCount
  // and lastStyle; None changes neither.
  ++plays;
  last = style;
  float strength = 0.f;
  int milliseconds = 0;
  RumbleOf(style, strength, milliseconds);
  if (backend_ && backend_(strength, milliseconds)) return;
  core::Log::Info("Haptics: " + std::string(Name(style)) + " (no vibration device)");
}

}  // namespace platform::input
