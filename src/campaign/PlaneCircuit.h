// One bombing circuit of a plane over the camp, as a function of time: wait the delay, turn
// for a second towards the attack point A, climb to A (in-sine), fly straight to C over the
// camp, drop the bomb there, loop back through P1, P2 and A on a smooth curve, and return to
// where the plane took off. Positions, height and speed are fixed when the attack starts and
// every circuit repeats the whole timeline, delay included. A plain class: the plane's view
// samples it every frame and tests read it directly.
#pragma once

#include <glm/vec3.hpp>

namespace campaign {

class PlaneCircuit {
 public:
  enum class Leg { Delay, Turn, Climb, Run, Loop, Return };

  PlaneCircuit() = default;
  // takeOff: where the plane stands; campBody: the camp's position; attackPoint: the wave's
  // gate (x already shifted by the barrack's offset); height and speed: drawn by the caller.
  PlaneCircuit(const glm::vec3& takeOff, const glm::vec3& campBody, const glm::vec3& attackPoint, float height,
               float speed, float delay);

  // Seconds of one whole circuit, delay included.
  float Duration() const { return ends[5]; }
  // The moment in a circuit (from its start) at which the bomb falls: on reaching C.
  float BombTime() const { return ends[3]; }
  Leg LegAt(float circuitTime) const;
  float LegEnd(Leg leg) const { return ends[static_cast<int>(leg)]; }
  glm::vec3 PositionAt(float circuitTime) const;

  const glm::vec3& TakeOff() const { return takeOff; }
  const glm::vec3& A() const { return a; }
  const glm::vec3& C() const { return c; }
  const glm::vec3& P1() const { return p1; }
  const glm::vec3& P2() const { return p2; }

  static constexpr float TurnTime = 1.f;

 private:
  glm::vec3 takeOff{0.f}, a{0.f}, c{0.f}, p1{0.f}, p2{0.f};
  // Ends of the legs Delay, Turn, Climb, Run, Loop, Return, from the circuit's start.
  float ends[6] = {0, 0, 0, 0, 0, 0};
};

}  // namespace campaign
