#include "platform/ioc/SignalBase.h"

#include "platform/core/Log.h"
#include "platform/ioc/Connection.h"

namespace platform::ioc {

SignalBase::~SignalBase() {
  // Listeners further down the call stack would run on freed memory.
  if (depth > 0) core::Log::Error("Signal -> Destroyed while dispatching");
}

Connection SignalBase::MakeConnection(uint32_t id) { return Connection(this, life_, id); }

}  // namespace platform::ioc
