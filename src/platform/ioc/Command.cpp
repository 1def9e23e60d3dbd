#include "platform/ioc/Command.h"

#include "platform/ioc/CommandPool.h"

namespace platform::ioc {

void Command::Release() {
  if (!retained_) return;
  retained_ = false;
  if (pool_) pool_->End(*this);
}

}  // namespace platform::ioc
