// Touches from code: tests and the autopilot press, drag and lift fingers either at once
// (Press / MoveTo / Release, seen at the next input update) or as a queue of timed steps
// run by the input update in real time, so a whole gesture can be scripted up front.
#pragma once

#include <deque>
#include <glm/glm.hpp>
#include <vector>

#include "platform/input/ITouchSource.h"

namespace platform::input {

class Input;

class ScriptedTouchSource : public ITouchSource {
 public:
  enum class StepKind { Press, MoveTo, Release, Cancel };
  struct Step {
    float delay = 0;  // real seconds after the previous step (the first: after the first poll)
    StepKind kind = StepKind::Press;
    glm::vec2 position{0.f};
    int fingerId = 0;
  };

  // Registers with the input and unregisters when destroyed.
  explicit ScriptedTouchSource(Input& input);
  ~ScriptedTouchSource() override;
  ScriptedTouchSource(const ScriptedTouchSource&) = delete;
  ScriptedTouchSource& operator=(const ScriptedTouchSource&) = delete;

  void Press(glm::vec2 position, int fingerId = 0);
  void MoveTo(glm::vec2 position, int fingerId = 0);
  // Lifts the finger where it last was.
  void Release(int fingerId = 0);
  void Cancel(int fingerId = 0);
  bool IsDown(int fingerId = 0) const;

  void Queue(const Step& step) { steps.push_back(step); }
  void QueuePress(float delay, glm::vec2 position, int fingerId = 0);
  void QueueMoveTo(float delay, glm::vec2 position, int fingerId = 0);
  void QueueRelease(float delay, int fingerId = 0);
  // A straight drag: press at from after delay, moves spaced evenly over duration, release at to.
  void QueueDrag(float delay, glm::vec2 from, glm::vec2 to, float duration, int moves, int fingerId = 0);
  bool HasPendingSteps() const { return !steps.empty(); }
  void ClearSteps();

  void Poll(Input& input, double realTime) override;

 private:
  struct Finger {
    int id;
    glm::vec2 position;
  };
  Finger* FindFinger(int fingerId);
  void Run(const Step& step);

  Input& input_;
  std::vector<Finger> down;
  std::deque<Step> steps;
  double lastStepTime = 0;
  bool clockStarted = false;
};

}  // namespace platform::input
