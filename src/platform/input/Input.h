// The touch screen as the game sees it: the touches of the current frame with their phases,
// the multi-touch switch and the screen size. Sources push raw finger events (down, move,
// up, cancel) at any time; once per frame, in World::Phase::Input, Update turns what happened
// since the last frame into phases. Screen pixels: origin bottom-left, y up.
#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "platform/input/ITouchSource.h"
#include "platform/input/Touch.h"

namespace platform::core {
class World;
}

namespace platform::input {

class Input {
 public:
  Input();
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  // Publishes the facility and adds the per-frame update to World::Phase::Input. Install it
  // before facilities that read touches in the same phase (the event system).
  void Install(core::World& world);
  void Uninstall();

  // Touches of this frame, in the order the fingers landed.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // Logs an error and returns none for an index outside 0..touchCount()-1.
  std::optional<Touch> GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }

  // Off: only the first finger exists; fingers that land while one is down are ignored
  // until they lift. On by default.
  bool multiTouchEnabled() const { return multiTouchEnabled_; }
  void SetMultiTouchEnabled(bool enabled);

  // Size of the screen (the window's drawable area) in pixels; 720x1280 until told.
  glm::ivec2 screenSize() const { return screenSize_; }
  int screenWidth() const { return screenSize_.x; }
  int screenHeight() const { return screenSize_.y; }
  void SetScreenSize(int width, int height);

  // Raw events from sources; they take effect at the next Update.
  void FingerDown(int fingerId, glm::vec2 position);
  void FingerMove(int fingerId, glm::vec2 position);
  void FingerUp(int fingerId, glm::vec2 position);
  void FingerCancel(int fingerId);

  // Sources are owned elsewhere and must be removed before they go away.
  void AddSource(ITouchSource& source);
  void RemoveSource(ITouchSource& source);

  // Works out this frame's touches; the installed hook calls it with the world's real time.
  void Update(double realTime);

 private:
  enum class EventKind { Down, Move, Up, Cancel };
  struct Event {
    EventKind kind;
    int fingerId;
    glm::vec2 position;
  };
  struct Record {
    int fingerId;
    glm::vec2 start;     // landing point
    glm::vec2 raw;       // latest position reported by the source
    glm::vec2 reported;  // position given to the game last frame
    bool beganReported = false;
    bool lifted = false;
    bool canceled = false;
    TouchPhase phase = TouchPhase::Began;
  };

  Record* FindRecord(int fingerId);
  bool IsIgnored(int fingerId) const;
  void Forget(std::vector<int>& ids, int fingerId);
  // Applies one event; false when it has to wait for the next frame.
  bool Apply(const Event& e);

  std::vector<Event> pending;
  std::vector<Event> deferred;
  std::vector<Record> records;
  std::vector<Touch> touches_;
  std::vector<int> ignored;   // fingers dropped by the multi-touch switch, until they lift
  std::vector<int> blocked_;  // scratch: fingers whose remaining events wait a frame
  std::vector<ITouchSource*> sources;
  glm::ivec2 screenSize_{720, 1280};
  bool multiTouchEnabled_ = true;
  core::World* world_ = nullptr;
  int hook = 0;
};

}  // namespace platform::input
