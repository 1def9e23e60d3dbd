/*
 * Turns direct calls and queued steps into finger events on Input. Both routes end in Press,
 * MoveTo, Release and Cancel, which check the list of held fingers first, so this source sends no
 * second down for a held finger and no move or lift for one that is up. Poll takes due steps from
 * the front of the queue, timing each from the one before. The Input must outlive this object,
 * because the destructor unregisters from it.
 */
#include "platform/input/ScriptedTouchSource.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/input/Input.h"

namespace platform::input {

ScriptedTouchSource::ScriptedTouchSource(Input& input) : input_(input) { input_.AddSource(*this); }

ScriptedTouchSource::~ScriptedTouchSource() { input_.RemoveSource(*this); }

ScriptedTouchSource::Finger* ScriptedTouchSource::FindFinger(int fingerId) {
  for (auto& f : down)
    if (f.id == fingerId) return &f;
  return nullptr;
}

bool ScriptedTouchSource::IsDown(int fingerId) const {
  return std::any_of(down.begin(), down.end(), [&](const Finger& f) { return f.id == fingerId; });
}

void ScriptedTouchSource::Press(glm::vec2 position, int fingerId) {
  if (IsDown(fingerId)) {
    core::Log::Error("ScriptedTouchSource: finger " + std::to_string(fingerId) + " is already down");
    return;
  }
  down.push_back({fingerId, position});
  input_.FingerDown(fingerId, position);
}

void ScriptedTouchSource::MoveTo(glm::vec2 position, int fingerId) {
  Finger* f = FindFinger(fingerId);
  if (!f) {
    core::Log::Error("ScriptedTouchSource: MoveTo with finger " + std::to_string(fingerId) + " up");
    return;
  }
  f->position = position;
  input_.FingerMove(fingerId, position);
}

void ScriptedTouchSource::Release(int fingerId) {
  Finger* f = FindFinger(fingerId);
  if (!f) {
    core::Log::Error("ScriptedTouchSource: Release with finger " + std::to_string(fingerId) + " up");
    return;
  }
  // The position is read through f before the erase, which leaves f pointing at another finger or
  // past the end.
  input_.FingerUp(fingerId, f->position);
  down.erase(down.begin() + (f - down.data()));
}

void ScriptedTouchSource::Cancel(int fingerId) {
  Finger* f = FindFinger(fingerId);
  // Unlike Release, cancelling a finger that is not down is silently ignored.
  if (!f) return;
  input_.FingerCancel(fingerId);
  down.erase(down.begin() + (f - down.data()));
}

void ScriptedTouchSource::QueuePress(float delay, glm::vec2 position, int fingerId) {
  Queue({delay, StepKind::Press, position, fingerId});
}

void ScriptedTouchSource::QueueMoveTo(float delay, glm::vec2 position, int fingerId) {
  Queue({delay, StepKind::MoveTo, position, fingerId});
}

void ScriptedTouchSource::QueueRelease(float delay, int fingerId) { Queue({delay, StepKind::Release, {}, fingerId}); }

void ScriptedTouchSource::QueueDrag(float delay, glm::vec2 from, glm::vec2 to, float duration, int moves,
                                    int fingerId) {
  moves = std::max(moves, 1);
  QueuePress(delay, from, fingerId);
  // Delays count from the previous step, so equal shares add up to duration: 1 second with 4 moves
  // gives a move every 0.25 s, at a quarter, half, three quarters and the whole way.
  for (int i = 1; i <= moves; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(moves);
    QueueMoveTo(duration / static_cast<float>(moves), from + (to - from) * t, fingerId);
  }
  // With no delay, the lift runs in the same Poll as the last move.
  QueueRelease(0, fingerId);
}

void ScriptedTouchSource::ClearSteps() {
  // Fingers that are already down stay down; only the steps still waiting are dropped.
  steps.clear();
  clockStarted = false;
}

void ScriptedTouchSource::Run(const Step& step) {
  switch (step.kind) {
    case StepKind::Press:
      Press(step.position, step.fingerId);
      break;
    case StepKind::MoveTo:
      MoveTo(step.position, step.fingerId);
      break;
    case StepKind::Release:
      Release(step.fingerId);
      break;
    case StepKind::Cancel:
      Cancel(step.fingerId);
      break;
  }
}

void ScriptedTouchSource::Poll(Input&, double realTime) {
  if (steps.empty()) {
    // Stopping the clock makes steps queued after an idle spell count from the next Poll that sees
    // them, not from the last step run.
    clockStarted = false;
    return;
  }
  if (!clockStarted) {
    clockStarted = true;
    lastStepTime = realTime;
  }
  // Steps are timed from the previous step's due time, not from the frame that ran it, so a
  // script keeps its rhythm whatever the frame rate. The slack absorbs float delays.
  constexpr double kSlack = 1e-4;
  // A late frame runs several steps: with the clock at 10.0 and two delays of 0.1, a Poll at 10.25
  // runs both and leaves lastStepTime at 10.2.
  while (!steps.empty() && lastStepTime + steps.front().delay <= realTime + kSlack) {
    lastStepTime += steps.front().delay;
    const Step step = steps.front();
    steps.pop_front();
    Run(step);
  }
}

}  // namespace platform::input
