#include "platform/ioc/CommandPool.h"

#include <algorithm>

namespace platform::ioc {

CommandPool::~CommandPool() {
  connection_.Disconnect();
  // Retained commands die with their context; they must not call back into a dead pool.
  for (auto& c : live_) c->pool = nullptr;
}

Command& CommandPool::Take() {
  Command* c = nullptr;
  if (!idle.empty()) {
    c = idle.back();
    idle.pop_back();
  } else {
    live_.push_back(create_());
    c = live_.back().get();
    c->pool = this;
  }
  c->active_ = true;
  return *c;
}

void CommandPool::Spend() {
  spent_ = true;
  connection_.Disconnect();
}

void CommandPool::Run(Command& command) {
  // Spent before Execute: a dispatch of the same signal from inside it must not run it again.
  if (kind_ == CommandKind::Once) Spend();
  command.running = true;
  command.Execute();
  command.running = false;
  if (command.IsRetained()) return;
  command.active_ = false;
  if (kind_ == CommandKind::Once)
    Free(command);
  else
    idle.push_back(&command);
}

void CommandPool::Skip(Command& command) {
  command.active_ = false;
  if (kind_ == CommandKind::Once) {
    Spend();
    Free(command);
  } else {
    idle.push_back(&command);
  }
}

void CommandPool::End(Command& command) {
  // Released inside its own Execute: Run ends it when Execute returns, so a nested dispatch
  // cannot be handed the running instance.
  if (!command.active_ || command.running) return;
  command.active_ = false;
  if (kind_ == CommandKind::Pooled) idle.push_back(&command);
  // A Once command is not freed here: Release() is usually the last call of the command's
  // own code, which would go on running on freed memory. It goes with the context.
}

void CommandPool::Free(Command& command) {
  auto it = std::find_if(live_.begin(), live_.end(), [&](auto& p) { return p.get() == &command; });
  if (it != live_.end()) live_.erase(it);
}

}  // namespace platform::ioc
