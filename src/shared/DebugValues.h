// The live figures the debug panel shows, read from the running context in one go: the time
// scale, the advertisement policy's answers, the remote configuration's state and values, and
// how much is alive in the pools. A plain record, so that the panel needs nothing of the game.
#pragma once

namespace shared {

struct DebugValues {
  float TimeScale = 1;
  // Real duration of the last frame, in milliseconds.
  float FrameTimeMs = 0;
  int LiveEnemies = 0;
  int LiveBullets = 0;
  int LiveEffects = 0;

  bool IsIntersEnabled = false;
  bool IsIntersAllowed = false;
  bool IsIntersCooldownReady = false;
  bool IsConfigInitialized = false;

  int InterGlobalDelayTime = 0;
  int InterAfterRewardedDelayTime = 0;
  int InterTimerStartState = 0;
  int CompleteInterTimerStartState = 0;
  float CoinsButtonShowingDelay = 0;
  float CoinsButtonShowingTime = 0;
  bool EnableIntersOnWaveStart = false;
  bool EnableIntersOnStateWinNoThanks = false;
  bool EnableIntersOnCampDestroyed = false;
  bool EnableIntersOnPlayerDeath = false;
};

}  // namespace shared
