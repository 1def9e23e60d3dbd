// A context for scenes built in tests: the test says what it binds (services, views and their
// mediators, commands) in one function, run where the game's context maps its bindings. As in
// the game, a class missing a required binding makes Start() return false (and logs an error).
#pragma once

#include <functional>
#include <utility>

#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/MediationBinder.h"

namespace test_support {

class TestContext : public platform::ioc::Context {
 public:
  using Bindings =
      std::function<void(platform::ioc::Injector&, platform::ioc::MediationBinder&, platform::ioc::CommandBinder&)>;

  TestContext(platform::ioc::ViewRegistry& registry, Bindings bindings)
      : Context(&registry), bindings_(std::move(bindings)) {}

 protected:
  void MapBindings() override { bindings_(injector(), mediationBinder(), commandBinder()); }

 private:
  Bindings bindings_;
};

}  // namespace test_support
