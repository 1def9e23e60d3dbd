// A handle on one listener of one signal. Disconnect removes the listener; it is harmless
// when the listener is already gone or the signal was destroyed first.
// Copies refer to the same listener; Connections disconnects a whole set at once.
#pragma once

#include <cstdint>
#include <memory>

namespace platform::ioc {

class SignalBase;

class Connection {
 public:
  Connection() = default;

  void Disconnect();
  // True while the signal lives and the listener was not removed.
  bool Connected() const;
  bool Belongs(const SignalBase* signal) const { return signal_ == signal && !life_.expired(); }
  uint32_t id() const { return id_; }

 private:
  friend class SignalBase;
  Connection(SignalBase* signal, std::weak_ptr<char> life, uint32_t id)
      : signal_(signal), life_(std::move(life)), id_(id) {}

  SignalBase* signal_ = nullptr;
  std::weak_ptr<char> life_;
  uint32_t id_ = 0;
};

}  // namespace platform::ioc
