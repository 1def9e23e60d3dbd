// The data of an animation state machine, as a designer writes it in content: parameters,
// states (each with a procedural motion clip) and transitions between them on parameter
// conditions. An Animator runs one; several objects can share the same description.
// Enumerations are authored by their integer values, listed beside each one.
#pragma once

#include <string>
#include <vector>

#include "platform/anim/MotionClip.h"
#include "platform/content/FieldVisitor.h"

namespace platform::anim {

struct AnimatorController {
  // Bool 0, Float 1, Int 2, Trigger 3.
  enum class ParameterType { Bool = 0, Float = 1, Int = 2, Trigger = 3 };
  // If 0 (bool/trigger set), IfNot 1, Greater 2, Less 3, Equals 4, NotEqual 5.
  enum class ConditionMode { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

  // The name a transition uses as its source to mean "from whichever state is playing".
  static constexpr const char* kAnyState = "AnyState";

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0.f;  // bools and triggers: non-zero is true
    void Visit(content::FieldVisitor& v) {
      v.Field("name", name);
      v.Field("type", type);
      v.Field("defaultValue", defaultValue);
    }
  };

  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.f;
    void Visit(content::FieldVisitor& v) {
      v.Field("parameter", parameter);
      v.Field("mode", mode);
      v.Field("threshold", threshold);
    }
  };

  struct Transition {
    std::string from;  // a state name or kAnyState
    std::string to;
    std::vector<Condition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.f;              // normalized time of the source state
    float duration = 0.f;              // seconds of cross-fade
    bool canTransitionToSelf = false;  // any-state transitions only
    void Visit(content::FieldVisitor& v) {
      v.Field("from", from);
      v.Field("to", to);
      v.Field("conditions", conditions);
      v.Field("hasExitTime", hasExitTime);
      v.Field("exitTime", exitTime);
      v.Field("duration", duration);
      v.Field("canTransitionToSelf", canTransitionToSelf);
    }
  };

  struct State {
    std::string name;
    MotionClip motion;
    float speed = 1.f;
    std::string speedParameter;   // optional float parameter multiplying the speed
    std::string weightParameter;  // optional float parameter scaling the motion ("Speed" for a walk)
    void Visit(content::FieldVisitor& v) {
      v.Field("name", name);
      v.Field("motion", motion);
      v.Field("speed", speed);
      v.Field("speedParameter", speedParameter);
      v.Field("weightParameter", weightParameter);
    }
  };

  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Transition> transitions;  // any-state ones are checked first, then in list order
  std::string defaultState;             // empty: the first state

  void Visit(content::FieldVisitor& v) {
    v.Field("parameters", parameters);
    v.Field("states", states);
    v.Field("transitions", transitions);
    v.Field("defaultState", defaultState);
  }
};

}  // namespace platform::anim
