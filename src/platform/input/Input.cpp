/*
 * Turns raw finger events into one list of touches per frame. Events wait in a queue until Update,
 * which runs as a hook in the world's input phase, drops finished records, polls the sources,
 * applies the events to the finger records and builds the touches from them. An event that cannot
 * apply yet is deferred together with the later events of its finger. That way a quick tap and a
 * new landing of the same finger still show every Began and Ended in separate frames.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace platform::input {

const char* ToString(TouchPhase phase) {
  switch (phase) {
    case TouchPhase::Began:
      return "Began";
    case TouchPhase::Moved:
      return "Moved";
    case TouchPhase::Stationary:
      return "Stationary";
    case TouchPhase::Ended:
      return "Ended";
    case TouchPhase::Canceled:
      return "Canceled";
  }
  return "?";
}

Input::Input() = default;

Input::~Input() { Uninstall(); }

void Input::Install(core::World& world) {
  // Removes the old hook first, so a repeated install never updates twice per frame. The hook
  // captures this, which is why the destructor uninstalls as well; the world must still exist
  // then.
  Uninstall();
  world_ = &world;
  world.SetFacility<Input>(this);
  hook = world.AddPhaseHook(core::World::Phase::Input, [this] { Update(world_->time().unscaledTime); });
}

void Input::Uninstall() {
  if (!world_) return;
  world_->RemovePhaseHook(hook);
  // Another Input may have registered itself since; its entry must stay.
  if (world_->Facility<Input>() == this) world_->SetFacility<Input>(nullptr);
  world_ = nullptr;
  hook = 0;
}

std::optional<Touch> Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    core::Log::Error("Input::GetTouch: no touch " + std::to_string(index) + " (touch count " +
                     std::to_string(touchCount()) + ")");
    return std::nullopt;
  }
  return touches_[static_cast<size_t>(index)];
}

void Input::SetMultiTouchEnabled(bool enabled) {
  multiTouchEnabled_ = enabled;
  if (enabled || records.size() <= 1) return;
  // Fingers beyond the first vanish silently and stay ignored until they lift.
  for (size_t i = 1; i < records.size(); ++i)
    if (!records[i].lifted && !records[i].canceled) ignored.push_back(records[i].fingerId);
  records.resize(1);
  if (touches_.size() > 1) touches_.resize(1);
}

// Both sides are at least 1, so the size can be used as a divisor.
void Input::SetScreenSize(int width, int height) { screenSize_ = {std::max(width, 1), std::max(height, 1)}; }

// These calls only queue; records and touches stay as they are until the next Update.
void Input::FingerDown(int fingerId, glm::vec2 position) { pending.push_back({EventKind::Down, fingerId, position}); }
void Input::FingerMove(int fingerId, glm::vec2 position) { pending.push_back({EventKind::Move, fingerId, position}); }
void Input::FingerUp(int fingerId, glm::vec2 position) { pending.push_back({EventKind::Up, fingerId, position}); }
void Input::FingerCancel(int fingerId) { pending.push_back({EventKind::Cancel, fingerId, {}}); }

// A source added twice is still polled once. Only its address is kept, so it must be removed
// before it is destroyed.
void Input::AddSource(ITouchSource& source) {
  if (std::find(sources.begin(), sources.end(), &source) == sources.end()) sources.push_back(&source);
}

void Input::RemoveSource(ITouchSource& source) {
  sources.erase(std::remove(sources.begin(), sources.end(), &source), sources.end());
}

Input::Record* Input::FindRecord(int fingerId) {
  for (auto& r : records)
    if (r.fingerId == fingerId) return &r;
  return nullptr;
}

bool Input::IsIgnored(int fingerId) const {
  return std::find(ignored.begin(), ignored.end(), fingerId) != ignored.end();
}

void Input::Forget(std::vector<int>& ids, int fingerId) {
  ids.erase(std::remove(ids.begin(), ids.end(), fingerId), ids.end());
}

// Returns false when the event has to wait for a later frame; true means it was used or dropped.
bool Input::Apply(const Event& e) {
  if (IsIgnored(e.fingerId)) {
    // The end of an ignored finger lifts the ban, so its next landing counts as a new touch.
    if (e.kind == EventKind::Up || e.kind == EventKind::Cancel) Forget(ignored, e.fingerId);
    return true;
  }
  Record* r = FindRecord(e.fingerId);
  if (r && (r->lifted || r->canceled)) {
    // A finger that lifted this frame and lands again must first report its end.
    return e.kind == EventKind::Up || e.kind == EventKind::Cancel;
  }
  switch (e.kind) {
    case EventKind::Down:
      if (r) {  // a source that lost an up: treat the second down as a move
        r->raw = e.position;
        return true;
      }
      if (!multiTouchEnabled_ && !records.empty()) {
        const bool firstIsLeaving = records.front().lifted || records.front().canceled;
        if (firstIsLeaving) return false;  // lands right after the first finger's end
        ignored.push_back(e.fingerId);
        return true;
      }
      // All three positions begin at the landing point, so the first movement is measured from
      // there.
      records.push_back({e.fingerId, e.position, e.position, e.position});
      return true;
    case EventKind::Move:
      if (r) r->raw = e.position;
      return true;
    case EventKind::Up:
      if (r) {
        // Keeps the lifting position, so the Ended touch still reports the last bit of movement.
        r->raw = e.position;
        r->lifted = true;
      }
      return true;
    case EventKind::Cancel:
      if (r) r->canceled = true;
      return true;
  }
  return true;
}

void Input::Update(double realTime) {
  // Touches that reported their end last frame are gone now.
  records.erase(
      std::remove_if(records.begin(), records.end(),
                     [](const Record& r) { return r.phase == TouchPhase::Ended || r.phase == TouchPhase::Canceled; }),
      records.end());

  // Polling comes before the queue is read, so what the sources push counts for this frame.
  for (size_t i = 0; i < sources.size(); ++i) sources[i]->Poll(*this, realTime);

  // Deferred events go ahead of new ones to keep each finger's order. With down, up, down in one
  // frame, the first Update reports Began, the second Ended, and the third applies the waiting
  // down and reports Began again.
  std::vector<Event> events = std::move(deferred);
  deferred.clear();
  events.insert(events.end(), pending.begin(), pending.end());
  pending.clear();
  blocked_.clear();
  for (const Event& e : events) {
    // Once one event of a finger waits, the rest of that finger's events wait behind it.
    const bool blocked = std::find(blocked_.begin(), blocked_.end(), e.fingerId) != blocked_.end();
    if (blocked || !Apply(e)) {
      if (!blocked) blocked_.push_back(e.fingerId);
      deferred.push_back(e);
    }
  }

  touches_.clear();
  for (Record& r : records) {
    Touch t;
    t.fingerId = r.fingerId;
    t.startPosition = r.start;
    if (!r.beganReported) {
      // Moves made during the landing frame show up as the next frame's Moved.
      r.beganReported = true;
      r.phase = TouchPhase::Began;
      // The landing point is reported even if the finger has moved since. Down at x = 10 and a
      // move to 15 in one frame give Began at 10, then Moved with a delta of 5.
      t.position = r.reported;
    } else {
      // Cancel wins over lift, and lift over movement, so an ending is never hidden by a move in
      // the same frame.
      r.phase = r.canceled            ? TouchPhase::Canceled
                : r.lifted            ? TouchPhase::Ended
                : r.raw != r.reported ? TouchPhase::Moved
                                      : TouchPhase::Stationary;
      t.deltaPosition = r.raw - r.reported;
      // The next delta starts from here, so the deltas add up to the finger's whole path.
      r.reported = r.raw;
      t.position = r.raw;
    }
    t.phase = r.phase;
    touches_.push_back(t);
    if (!multiTouchEnabled_) break;
  }
}

}  // namespace platform::input
