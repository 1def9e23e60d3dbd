/*
 * Reaches the signal only while its life token lasts, since the raw pointer alone cannot show
 * destruction.
 */
#include "platform/ioc/Connection.h"

#include "platform/ioc/SignalBase.h"

namespace platform::ioc {

void Connection::Disconnect() {
  if (signal_ && !life_.expired()) signal_->Disconnect(id_);
  signal_ = nullptr;
  life_.reset();
  id_ = 0;
}

bool Connection::Connected() const { return signal_ && !life_.expired() && signal_->IsListening(id_); }

}  // namespace platform::ioc
