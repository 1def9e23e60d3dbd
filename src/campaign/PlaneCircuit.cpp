/*
 * Lays out a flight as six leg end times, fixed at construction, and answers a time by finding its
 * leg and interpolating inside it. Queries change nothing, so they may come in any order. Time is
 * not wrapped here: at or past the last end the leg stays Return and the position stays at
 * take-off, so a repeating caller passes the time within one circuit.
 */
#include "campaign/PlaneCircuit.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

namespace campaign {

namespace {

constexpr float kMinSpeed = 1e-3f;

float InSine(float t) { return 1.f - std::cos(t * 3.14159265f * 0.5f); }

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f *
         (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 + (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

}  // namespace

PlaneCircuit::PlaneCircuit(const glm::vec3& takeOffPoint, const glm::vec3& campBody, const glm::vec3& attackPoint,
                           float height, float speed, float delay)
    : takeOff(takeOffPoint) {
  c = glm::vec3(campBody.x, height, campBody.z);
  a = glm::vec3(attackPoint.x, height, attackPoint.z);
  // The way back swings out to the side of the camp and of the gate.
  p1 = glm::vec3(c.x * 0.5f, height, c.z);
  p2 = glm::vec3(a.x * 0.5f, height, a.z);
  // The floor keeps the divisions below finite when speed is zero or negative.
  const float v = std::max(speed, kMinSpeed);
  const float toA = glm::distance(a, takeOff) / v;
  const float run = glm::distance(a, c) / v;
  // With delay 2, toA 5 and run 3 the legs last 2, 1, 5, 3, 6 and 5 seconds, so the ends are 2, 3,
  // 8, 11, 17 and 22.
  const float legs[6] = {std::max(delay, 0.f), TurnTime, toA, run, 2.f * run, toA};
  float t = 0.f;
  for (int i = 0; i < 6; ++i) ends[i] = t += legs[i];
}

PlaneCircuit::Leg PlaneCircuit::LegAt(float circuitTime) const {
  for (int i = 0; i < 5; ++i)
    if (circuitTime < ends[i]) return static_cast<Leg>(i);
  return Leg::Return;
}

glm::vec3 PlaneCircuit::PositionAt(float circuitTime) const {
  const Leg leg = LegAt(circuitTime);
  const int i = static_cast<int>(leg);
  const float start = i == 0 ? 0.f : ends[i - 1];
  const float length = ends[i] - start;
  const float t = length > 0.f ? std::clamp((circuitTime - start) / length, 0.f, 1.f) : 1.f;
  switch (leg) {
    case Leg::Delay:
    case Leg::Turn:
      return takeOff;
    case Leg::Climb:
      return glm::mix(takeOff, a, InSine(t));
    case Leg::Run:
      return glm::mix(a, c, t);
    case Leg::Loop: {
      // Through C, P1, P2 and back to A, a third of the time per stretch.
      const glm::vec3 pts[4] = {c, p1, p2, a};
      const float u = t * 3.f;
      // At t = 0.5, u is 1.5: stretch 1, halfway from P1 to P2. The cap keeps t = 1 on the last
      // stretch, where k = 3 would index past pts.
      const int k = std::min(2, static_cast<int>(u));
      // The outer stretches have no neighbour beyond C or A, so the end point itself is repeated.
      const glm::vec3& before = k == 0 ? pts[0] : pts[k - 1];
      const glm::vec3& after = k == 2 ? pts[3] : pts[k + 2];
      return CatmullRom(before, pts[k], pts[k + 1], after, u - static_cast<float>(k));
    }
    case Leg::Return:
      return glm::mix(a, takeOff, t);
  }
  return takeOff;
}

}  // namespace campaign
