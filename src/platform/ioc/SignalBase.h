// What every signal shares regardless of its payload: a life token so that connections
// outliving the signal turn harmless, and removal of a listener by its id.
// Game code uses Signal<Args...>; this base exists for Connection.
#pragma once

#include <cstdint>
#include <memory>

namespace platform::ioc {

class Connection;

class SignalBase {
 public:
  SignalBase() : life_(std::make_shared<char>(0)) {}
  virtual ~SignalBase();
  SignalBase(const SignalBase&) = delete;
  SignalBase& operator=(const SignalBase&) = delete;

 protected:
  friend class Connection;
  virtual void Disconnect(uint32_t id) = 0;
  virtual bool IsListening(uint32_t id) const = 0;
  Connection MakeConnection(uint32_t id);

  int depth = 0;  // dispatches in progress (a listener may dispatch again)

 private:
  std::shared_ptr<char> life_;
};

}  // namespace platform::ioc
