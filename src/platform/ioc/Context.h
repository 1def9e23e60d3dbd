// One application context: its injector, command bindings and view -> mediator table.
// The game derives from it, fills the tables in MapBindings and starts the game in Launch.
// Start() maps, launches, then attaches to the ViewRegistry (waiting views get their mediators),
// and says whether every class it made meanwhile found its required bindings.
// Destruction removes every mediator first, then the commands, then the singletons.
#pragma once

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"

namespace platform::ioc {

class ViewRegistry;

class Context {
 public:
  // Without a registry the context still injects and runs commands, but mediates nothing.
  explicit Context(ViewRegistry* registry = nullptr);
  virtual ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Runs every step even after a fault, so that one start lists every missing binding; false
  // when a required binding was missing (each one logged as an error by the injector).
  bool Start();
  bool started() const { return started_; }
  // Start() met a missing required binding.
  bool failed() const { return failed_; }

  Injector& injector() { return injector_; }
  CommandBinder& commandBinder() { return commands; }
  MediationBinder& mediationBinder() { return mediation; }

 protected:
  virtual void MapBindings() {}
  virtual void Launch() {}

 private:
  // Declaration order is the reverse of destruction order: mediators, commands, singletons.
  Injector injector_;
  CommandBinder commands{injector_};
  MediationBinder mediation{injector_};
  ViewRegistry* registry_;
  bool started_ = false;
  bool failed_ = false;
};

}  // namespace platform::ioc
