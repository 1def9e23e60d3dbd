/*
 * Adds up the commands each pool owns, whatever state they are in.
 */
#include "platform/ioc/CommandBinder.h"

namespace platform::ioc {

size_t CommandBinder::LiveCommandCount() const {
  size_t n = 0;
  for (auto& p : pools) n += p->LiveCount();
  return n;
}

}  // namespace platform::ioc
