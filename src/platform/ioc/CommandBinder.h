// Binds signals to commands for one context: `Bind<StartSignal, StartCommand>(CommandKind::Once)`.
// The binding listens to the signal from bind time on (so it runs in addition order among
// the signal's listeners); on dispatch it takes a command, injects the payload values by
// type plus services, and executes it. A command whose injection misses a required binding
// does not run (the dispatch counts, for a Once binding too). Bindings, pools and commands
// die with the binder.
#pragma once

#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/TypeName.h"
#include "platform/ioc/BindingRecord.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/CommandKind.h"
#include "platform/ioc/CommandPool.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/PayloadScope.h"
#include "platform/ioc/Signal.h"

namespace platform::ioc {

class CommandBinder {
 public:
  explicit CommandBinder(Injector& injector) : injector_(injector) {}
  CommandBinder(const CommandBinder&) = delete;
  CommandBinder& operator=(const CommandBinder&) = delete;

  // S becomes an injectable singleton here when it was not bound before.
  template <class S, class C>
  void Bind(CommandKind kind) {
    static_assert(std::is_base_of_v<Command, C>, "commands derive from platform::ioc::Command");
    static_assert(std::is_base_of_v<SignalBase, S>, "commands are bound to signals");
    if (!injector_.Has<S>()) injector_.BindSignal<S>();
    S* signal = injector_.Get<S>();
    if (!signal) return;
    pools.push_back(std::make_unique<CommandPool>(kind, &MakeCommand<C>, &InjectCommand<C>));
    records.push_back({core::TypeName<S>(), core::TypeName<C>(),
                       kind == CommandKind::Once ? BindingKind::Once : BindingKind::Pooled});
    Listen(*pools.back(), *signal);
  }

  const std::vector<BindingRecord>& Records() const { return records; }
  // Commands alive in every pool (running, retained or idle); for tests.
  size_t LiveCommandCount() const;

 private:
  template <class C>
  static std::unique_ptr<Command> MakeCommand() {
    return std::make_unique<C>();
  }
  template <class C>
  static bool InjectCommand(Command& command, Injector& injector) {
    return injector.InjectInto(static_cast<C&>(command));
  }
  template <class... Args>
  void Listen(CommandPool& pool, Signal<Args...>& signal) {
    Injector* injector = &injector_;
    CommandPool* p = &pool;
    pool.SetConnection(signal.AddListener([injector, p](const Args&... args) {
      if (p->spent()) return;
      Command& command = p->Take();
      bool complete = false;
      {
        PayloadScope payload(*injector, args...);
        complete = p->Inject(command, *injector);
      }
      if (complete)
        p->Run(command);
      else
        p->Skip(command);
    }));
  }

  Injector& injector_;
  std::vector<std::unique_ptr<CommandPool>> pools;
  std::vector<BindingRecord> records;
};

}  // namespace platform::ioc
