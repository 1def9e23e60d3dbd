/*
 * Fades mesh renderers that stand between the camera and a target, and brings them back once they
 * are out of the way. Refresh gathers nearby candidates from time to time, and LateUpdate tests
 * their stored boxes against the line of sight each frame. A renderer in the way gets an entry in
 * `faded`, which holds its own alphas and its current fade, and Apply writes the product of the
 * two. The entry lasts until the fade is back at 1.
 */
#include "platform/render/SightFader.h"

#include <algorithm>

#include "platform/content/FieldVisitor.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace platform::render {

void SightFader::Visit(content::FieldVisitor& v) {
  v.Field("target", target);
  v.Field("roots", roots);
  v.Field("rig", rig);
  v.Field("targetHeight", targetHeight);
  v.Field("radius", radius);
  v.Field("fadedAlpha", fadedAlpha);
  v.Field("fadeSpeed", fadeSpeed);
  v.Field("refreshTime", refreshTime);
  v.Field("refreshMargin", refreshMargin);
}

// Works in fractions of the segment, 0 at `from` and 1 at `to`, so a box beyond either end does
// not count, while a segment starting inside one does. Going from 0 to 10 on both x and y, a box
// with x 4..6 and y 7..9 gives 0.4..0.6 and 0.7..0.9. These do not overlap, so it is a miss.
bool SightFader::SegmentHitsBox(const glm::vec3& from, const glm::vec3& to, const glm::vec3& min,
                                const glm::vec3& max) {
  // Slabs: the part of the segment inside each pair of planes, narrowed axis by axis.
  float enter = 0.f, leave = 1.f;
  const glm::vec3 d = to - from;
  for (int i = 0; i < 3; ++i) {
    // Nearly parallel to these planes: dividing would blow up, and the segment is either between
    // them all along or not at all.
    if (std::abs(d[i]) < 1e-6f) {
      if (from[i] < min[i] || from[i] > max[i]) return false;
      continue;
    }
    float t0 = (min[i] - from[i]) / d[i], t1 = (max[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return false;
  }
  return true;
}

float SightFader::Fade(const MeshRenderer& renderer) const {
  for (const Faded& f : faded)
    if (f.renderer.Get() == &renderer) return f.fade;
  return 1.f;
}

void SightFader::Apply(Faded& f) const {
  MeshRenderer* r = f.renderer.Get();
  if (!r) return;
  // A new entry has no alphas yet, so this also records them the first time, before any fade is
  // written.
  if (static_cast<int>(f.alphas.size()) != r->partCount()) {
    // Rebuilt with other parts: what it shows now is its own.
    f.alphas.clear();
    for (int i = 0; i < r->partCount(); ++i) f.alphas.push_back(r->material(i).color.a);
  }
  for (int i = 0; i < r->partCount(); ++i) {
    glm::vec4 c = r->material(i).color;
    // Scaled from the recorded alpha, not the current one, or the fade would compound every frame:
    // 0.8 at fade 0.5 stays 0.4. The rgb is read afresh, so colour changes made elsewhere survive.
    c.a = f.alphas[static_cast<size_t>(i)] * f.fade;
    if (c.a != r->material(i).color.a) r->SetPartColor(i, c);
  }
}

void SightFader::Refresh(const glm::vec3& eye, const glm::vec3& aim) {
  candidates.clear();
  // Widened by the radius, as the sight test is, plus refreshMargin, which is how far the ends of
  // the line may move before the next refresh without missing a still box.
  const glm::vec3 margin(std::max(refreshMargin, 0.f) + std::max(radius, 0.f));
  const glm::vec3 lo = glm::min(eye, aim) - margin, hi = glm::max(eye, aim) + margin;
  for (core::GameObject* root : roots) {
    if (!root || !root->activeInHierarchy()) continue;
    for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>()) {
      if (target && r->gameObject().transform().IsChildOf(target->transform())) continue;
      const Bounds b = r->GetBounds();
      const glm::vec3 bmin = b.min(), bmax = b.max();
      if (glm::any(glm::lessThan(bmax, lo)) || glm::any(glm::greaterThan(bmin, hi))) continue;
      // The box is a snapshot: a renderer that moves is tested at its old place until the next
      // refresh.
      candidates.push_back({core::WeakRef<MeshRenderer>(r), bmin, bmax});
    }
  }
}

void SightFader::LateUpdate() {
  // It sits on the camera it works for; a walk of the whole world for the main one each frame
  // would cost a headless run a fifth of its speed.
  Camera* camera = gameObject().GetComponent<Camera>();
  if (!camera) camera = Camera::FindMain(world());
  const float step = fadeSpeed * world().time().deltaTime;
  // Stays empty when the camera or target is missing or inactive, or the rig is inactive, so
  // whatever is faded then returns to full.
  std::vector<MeshRenderer*> blocking;
  if (camera && target && target->activeInHierarchy() && (!rig || rig->activeInHierarchy())) {
    const glm::vec3 eye = camera->transform().position();
    const glm::vec3 aim = target->transform().position() + glm::vec3(0, targetHeight, 0);
    const glm::vec3 grow(std::max(radius, 0.f));
    const float now = world().time().time;
    // The second test catches a clock that went back. With refreshTime 0.5, a refresh at 100 sets
    // 100.5; if time restarts at 0, then 0 < 100 refreshes at once instead of waiting for 100.5.
    if (now >= nextRefresh || now < nextRefresh - refreshTime) {
      Refresh(eye, aim);
      nextRefresh = now + std::max(refreshTime, 0.f);
    }
    for (const Candidate& c : candidates) {
      MeshRenderer* r = c.renderer.Get();
      if (r && r->isActiveAndEnabled() && SegmentHitsBox(eye, aim, c.min - grow, c.max + grow)) blocking.push_back(r);
    }
  }
  for (MeshRenderer* r : blocking) {
    // A renderer found under two roots can be in the list twice; this keeps it to one entry.
    const bool known = std::any_of(faded.begin(), faded.end(), [r](const Faded& f) { return f.renderer.Get() == r; });
    if (!known) faded.push_back({core::WeakRef<MeshRenderer>(r), {}, 1.f});
  }
  for (Faded& f : faded) {
    MeshRenderer* r = f.renderer.Get();
    if (!r) continue;
    const bool inTheWay = std::find(blocking.begin(), blocking.end(), r) != blocking.end();
    const float goal = inTheWay ? std::clamp(fadedAlpha, 0.f, 1.f) : 1.f;
    // Moves by at most one step and stops at the goal: with step 0.2 and goal 0.3, the fade goes
    // 1, 0.8, 0.6, 0.4, 0.3.
    f.fade = f.fade < goal ? std::min(goal, f.fade + step) : std::max(goal, f.fade - step);
    Apply(f);
  }
  // Gone, or opaque again and out of the way: forgotten.
  faded.erase(std::remove_if(faded.begin(), faded.end(), [](const Faded& f) { return !f.renderer || f.fade >= 1.f; }),
              faded.end());
}

}  // namespace platform::render
