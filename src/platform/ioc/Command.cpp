/*
 * Clears the retained flag first, then lets the pool, if any, end the command.
 */
#include "platform/ioc/Command.h"

#include "platform/ioc/CommandPool.h"

namespace platform::ioc {

void Command::Release() {
  if (!retained) return;
  retained = false;
  if (pool) pool->End(*this);
}

}  // namespace platform::ioc
