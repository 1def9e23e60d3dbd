// The device's vibration as a facility: play one of the standard feedback styles. The
// application gives it a backend (SDL rumble when a rumble device is there); with none, a
// play does nothing but write a log line (seen with --verbose), so tests and headless runs
// can follow what would have been felt.
#pragma once

#include <functional>
#include <string_view>

namespace platform::input {

class Haptics {
 public:
  // The feedback styles of phone platforms, by value.
  enum class Style {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    RigidImpact = 7,
    SoftImpact = 8,
    None = 9,
  };
  // Strength 0..1 for a number of milliseconds; true when the device took it.
  using Backend = std::function<bool(float strength, int milliseconds)>;

  void SetBackend(Backend backend) { backend_ = std::move(backend); }
  void Play(Style style);
  // Plays so far, for tests.
  int playCount() const { return plays; }
  Style lastStyle() const { return last; }

  static std::string_view Name(Style style);
  // The rumble a style maps to.
  static void RumbleOf(Style style, float& strength, int& milliseconds);

 private:
  Backend backend_;
  int plays = 0;
  Style last = Style::None;
};

}  // namespace platform::input
