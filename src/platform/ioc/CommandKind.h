// How a signal runs its bound command: Once runs it on the first dispatch of the context
// only (listeners keep hearing later dispatches); Pooled runs it on every dispatch, reusing
// command objects that have ended.
#pragma once

namespace platform::ioc {

enum class CommandKind { Once, Pooled };

}  // namespace platform::ioc
