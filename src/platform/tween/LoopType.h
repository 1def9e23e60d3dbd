// How a looping tween or sequence plays its loops: Restart jumps back to the start, Yoyo
// plays every other loop backwards, Incremental goes on from where the last loop ended
// (a move by +2 looped three times ends 6 away). Sequences treat Incremental as Restart.
#pragma once

namespace platform::tween {

enum class LoopType { Restart, Yoyo, Incremental };

}  // namespace platform::tween
