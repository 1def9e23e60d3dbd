/*
 * Turns touches into button presses and clicks, and answers what part of the interface lies under
 * a point. Install publishes the object as a world facility and hooks ProcessTouches into the
 * input phase; canvases enter through RegisterCanvas. Every hit test goes through RaycastAll,
 * which walks the screen canvases in the order SortCanvases caches. Each touch has a Pointer from
 * its start until the update after its end, holding the button it pressed by weak reference.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace platform::ui {

EventSystem::EventSystem() = default;

EventSystem::~EventSystem() { Uninstall(); }

void EventSystem::Install(core::World& world) {
  // Drops the hook and state of an earlier world first, so installing twice does not leave two
  // hooks.
  Uninstall();
  world_ = &world;
  world.SetFacility<EventSystem>(this);
  if (!world.Facility<input::Input>())
    core::Log::Warning("EventSystem installed before Input: touches are handled only once Input is installed");
  // Input is looked up on each run, so it may be installed or replaced after this call.
  hook = world.AddPhaseHook(core::World::Phase::Input, [this] {
    if (const auto* input = world_->Facility<input::Input>()) ProcessTouches(*input);
  });
  // Picks up canvases that were already enabled before the system existed.
  world.ForEachObject([this](core::GameObject& o) {
    for (const auto& c : o.components())
      if (auto* canvas = dynamic_cast<Canvas*>(c.get());
          canvas && canvas->isActiveAndEnabled() && canvas->isRootCanvas())
        RegisterCanvas(*canvas);
  });
}

void EventSystem::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(hook);
  // The facility is cleared only if it is still this object, so a successor installed meanwhile
  // stays in place.
  if (world_->Facility<EventSystem>() == this) world_->SetFacility<EventSystem>(nullptr);
  world_ = nullptr;
  hook = 0;
  canvases.clear();
  ++canvasesVersion;
  pointers.clear();
}

// Registering a canvas twice changes nothing and keeps the cached order.
void EventSystem::RegisterCanvas(Canvas& canvas) {
  for (const auto& c : canvases)
    if (c.Get() == &canvas) return;
  canvases.emplace_back(&canvas);
  ++canvasesVersion;
}

// Also sweeps out references to canvases that have since been destroyed.
void EventSystem::UnregisterCanvas(Canvas& canvas) {
  canvases.erase(std::remove_if(canvases.begin(), canvases.end(),
                                [&](const core::WeakRef<Canvas>& c) { return !c || c.Get() == &canvas; }),
                 canvases.end());
  ++canvasesVersion;
}

// The order is checked at most once per frame unless the set of canvases changes, so a
// sortingOrder changed after the first query of a frame counts from the next one.
void EventSystem::SortCanvases() const {
  const long frame = world_ ? world_->time().frameCount : -1;
  if (sortedVersion == canvasesVersion && sortedFrame == frame) return;
  // Canvases that go or come register themselves: from frame to frame only an order can change.
  if (sortedVersion == canvasesVersion) {
    bool same = true;
    for (size_t i = 0; i < sorted.size() && same; ++i) same = sorted[i]->sortingOrder == sortedOrders[i];
    if (same) {
      sortedFrame = frame;
      return;
    }
  }
  sortedVersion = canvasesVersion;
  sortedFrame = frame;
  sorted.clear();
  for (const auto& c : canvases)
    if (Canvas* canvas = c.Get(); canvas && canvas->isActiveAndEnabled()) sorted.push_back(canvas);
  // Stable, so canvases with equal sortingOrder keep their order of registration.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  sortedOrders.clear();
  screenSorted.clear();
  worldSorted.clear();
  for (Canvas* c : sorted) {
    sortedOrders.push_back(c->sortingOrder);
    (c->isWorldSpace() ? worldSorted : screenSorted).push_back(c);
  }
}

std::vector<Canvas*> EventSystem::ScreenCanvases() const {
  SortCanvases();
  return screenSorted;
}

std::vector<Canvas*> EventSystem::WorldSpaceCanvases() const {
  SortCanvases();
  return worldSorted;
}

std::vector<RaycastResult> EventSystem::RaycastAll(const glm::vec2& screenPoint) const {
  std::vector<RaycastResult> out;
  RaycastAll(screenPoint, out);
  return out;
}

void EventSystem::RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& out) const {
  out.clear();
  SortCanvases();
  // Goes from the highest canvas down, and each one appends its hits topmost first, so the front
  // of the list is the topmost hit overall.
  for (auto it = screenSorted.rbegin(); it != screenSorted.rend(); ++it) (*it)->Raycast(screenPoint, out);
}

bool EventSystem::IsPointerOverUI(const glm::vec2& screenPoint, uint32_t ignoredLayerMask) const {
  RaycastAll(screenPoint, scratch);
  return std::any_of(scratch.begin(), scratch.end(), [&](const RaycastResult& r) {
    const int layer = r.gameObject->layer;
    // Layers outside 0 to 31 have no bit in the mask and cannot be ignored. A mask of 4 ignores
    // layer 2 only.
    return layer < 0 || layer > 31 || (ignoredLayerMask & (1u << layer)) == 0;
  });
}

EventSystem::Pointer* EventSystem::FindPointer(int fingerId) {
  for (auto& p : pointers)
    if (p.fingerId == fingerId) return &p;
  return nullptr;
}

const EventSystem::Pointer* EventSystem::FindPointer(int fingerId) const {
  for (const auto& p : pointers)
    if (p.fingerId == fingerId) return &p;
  return nullptr;
}

bool EventSystem::TouchStartedOverUI(int fingerId) const {
  const Pointer* p = FindPointer(fingerId);
  return p && p->startedOverUI;
}

Button* EventSystem::pressedButton(int fingerId) const {
  const Pointer* p = FindPointer(fingerId);
  return p && !p->finished ? p->pressed.Get() : nullptr;
}

Button* EventSystem::ButtonAt(const glm::vec2& screenPoint) const {
  // Overwrites scratch, which IsPointerOverUI uses too, so no result in it outlives the next
  // query.
  RaycastAll(screenPoint, scratch);
  if (scratch.empty()) return nullptr;
  // Only the topmost element takes the touch; a button hidden under a panel gets nothing.
  for (const core::GameObject* o = scratch.front().gameObject; o; o = o->parent())
    if (auto* b = o->GetComponent<Button>(); b && b->isActiveAndEnabled()) return b;
  return nullptr;
}

void EventSystem::ProcessTouches(const input::Input& input) {
  // Forget touches that finished last frame, and any the input no longer reports.
  const auto& touches = input.touches();
  for (auto& p : pointers) {
    // A Began touch does not count as a continuation: if a finger id is reused, the old pointer
    // ends here and the new touch gets its own, which keeps FindPointer unambiguous.
    const bool reported = std::any_of(touches.begin(), touches.end(), [&](const input::Touch& t) {
      return t.fingerId == p.fingerId && t.phase != input::TouchPhase::Began;
    });
    if (!reported) p.finished = true;
    if (p.finished)
      if (Button* b = p.pressed.Get()) b->pressed_ = false;
  }
  // Removal waits until the update after the end, so TouchStartedOverUI still answers during the
  // frame of the release.
  pointers.erase(std::remove_if(pointers.begin(), pointers.end(), [](const Pointer& p) { return p.finished; }),
                 pointers.end());

  for (const input::Touch& t : touches) {
    switch (t.phase) {
      case input::TouchPhase::Began: {
        Pointer p;
        p.fingerId = t.fingerId;
        // Fixed at the start of the touch; sliding on or off the interface later does not change
        // it.
        p.startedOverUI = IsPointerOverUI(t.position, ignoredLayers);
        Button* b = ButtonAt(t.position);
        // A button that is not interactable is not pressed, but the touch still gets its pointer.
        if (b && b->IsInteractable()) {
          p.pressed = b;
          b->pressed_ = true;
        }
        pointers.push_back(p);
        break;
      }
      case input::TouchPhase::Moved: {
        // The pointer keeps its button when the finger slides off, so sliding back shows it
        // pressed again.
        Pointer* p = FindPointer(t.fingerId);
        // The button looks pressed only while the finger is still over it.
        if (Button* b = p ? p->pressed.Get() : nullptr) b->pressed_ = ButtonAt(t.position) == b;
        break;
      }
      case input::TouchPhase::Stationary:
        break;
      case input::TouchPhase::Ended:
      case input::TouchPhase::Canceled: {
        Pointer* p = FindPointer(t.fingerId);
        if (!p) break;
        // The pointer is finished and emptied before Click runs, so a handler asking for this
        // finger's pressed button gets null.
        p->finished = true;
        Button* b = p->pressed.Get();
        p->pressed.Reset();
        if (!b) break;
        b->pressed_ = false;
        // A click needs the finger to lift over the button it pressed; a canceled touch only
        // releases it.
        if (t.phase == input::TouchPhase::Ended && ButtonAt(t.position) == b) b->Click();
        break;
      }
    }
  }
}

}  // namespace platform::ui
