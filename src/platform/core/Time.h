// Frame and physics time of a world. Scaled time stops when the time scale is 0 (the pause
// popup); unscaled time always runs.
#pragma once

namespace platform::core {

struct Time {
  float deltaTime = 0;           // scaled duration of this frame
  float unscaledDeltaTime = 0;   // real duration of this frame
  float time = 0;                // scaled seconds since the world started
  float unscaledTime = 0;        // real seconds since the world started
  float fixedDeltaTime = 0.02f;  // scaled length of one physics step
  float fixedTime = 0;           // scaled time of the current physics step
  float timeScale = 1;
  float maximumDeltaTime = 1.0f / 3.0f;  // a long hitch is clamped to this many seconds
  int targetFrameRate = -1;              // -1: as fast as the display allows
  long frameCount = 0;
  bool inFixedTimeStep = false;

  // The frame time that code should use: the physics step inside FixedUpdate, else deltaTime.
  float StepDelta() const { return inFixedTimeStep ? fixedDeltaTime : deltaTime; }
};

}  // namespace platform::core
