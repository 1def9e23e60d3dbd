// The command objects of one signal -> command binding: makes, reuses and ends them.
// Pooled bindings reuse a command once it has ended (never one that is still retained);
// a Once binding is spent after its first run. Owned by the CommandBinder.
#pragma once

#include <memory>
#include <vector>

#include "platform/ioc/Command.h"
#include "platform/ioc/CommandKind.h"
#include "platform/ioc/Connection.h"

namespace platform::ioc {

class Injector;

class CommandPool {
 public:
  using Factory = std::unique_ptr<Command> (*)();
  using InjectFn = bool (*)(Command&, Injector&);

  CommandPool(CommandKind kind, Factory create, InjectFn inject) : kind_(kind), create_(create), inject_(inject) {}
  ~CommandPool();
  CommandPool(const CommandPool&) = delete;
  CommandPool& operator=(const CommandPool&) = delete;

  CommandKind kind() const { return kind_; }
  bool spent() const { return spent_; }
  // Commands alive (running, retained or idle in the pool).
  size_t LiveCount() const { return live_.size(); }

  // An ended pooled command, or a new one.
  Command& Take();
  // False when a required binding of the command is missing.
  bool Inject(Command& command, Injector& injector) { return inject_(command, injector); }
  // Executes; a command that did not retain itself ends right away.
  void Run(Command& command);
  // Ends a taken command without executing it (its injection was incomplete); a Once
  // binding is spent all the same.
  void Skip(Command& command);
  // From Release: back to the pool (pooled). A released Once command is freed when its
  // Execute returns, or with the context when released later from its own callbacks.
  void End(Command& command);

  void SetConnection(Connection connection) { connection_ = std::move(connection); }

 private:
  CommandKind kind_;
  Factory create_;
  InjectFn inject_;
  std::vector<std::unique_ptr<Command>> live_;
  std::vector<Command*> idle;
  void Free(Command& command);
  void Spend();

  Connection connection_;
  bool spent_ = false;
};

}  // namespace platform::ioc
