/*
 * Checks how a command binder ties commands to signals: dispatching a signal obtains a command,
 * fills its fields by injection and runs Execute. Fields are matched by type, from the signal's
 * payload or from the injector's bindings. A Once command runs for one dispatch, while a Pooled
 * command's instance is reused unless it is still running or retained. The commands report through
 * a shared Probe bound as a value, which tests compare for calls and instance addresses.
 */
#include "platform/ioc/CommandBinder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

using platform::core::LogCapture;
using platform::ioc::BindingKind;
using platform::ioc::Command;
using platform::ioc::CommandBinder;
using platform::ioc::CommandKind;
using platform::ioc::Injector;
using platform::ioc::Signal;

namespace {

// What commands report to the test; bound as a service so commands reach it by injection.
struct Probe {
  std::vector<std::string> calls;
  // Addresses are kept only to compare identity, which shows whether an instance was reused.
  std::vector<const Command*> instances;
  // A one-shot request: the first WaitingCommand to run clears it.
  bool retainNext = false;
  // How many nested dispatches commands may still make from Execute.
  int recurse = 0;
  // The command that retained itself, kept so the test can release it later.
  Command* retained = nullptr;
};

// Serves both as a signal payload and as a bound value, so tests can tell which source filled a
// field.
struct SpawnBulletModel {
  int bulletType = 0;
};
struct IEnemy {
  virtual ~IEnemy() = default;
  virtual int Id() const = 0;
};
struct Enemy : IEnemy {
  int id = 0;
  int Id() const override { return id; }
};

// Each signal is its own type, because the type is the key by which the injector finds it.
struct ProcessStateWinSignal : Signal<> {};
struct PayloadSignal : Signal<bool, float, SpawnBulletModel*> {};
struct DefenceEnemyAttackedSignal : Signal<IEnemy*> {};
struct ModelByRefSignal : Signal<SpawnBulletModel&> {};

struct WinCommand : Command {
  Probe* probe = nullptr;
  void Inject(Injector& in) { in(probe); }
  void Execute() override {
    probe->calls.push_back("command");
    probe->instances.push_back(this);
  }
};

// Field names and order play no part in the matching; the payload types differ, so each value has
// one possible target. A null Data is printed as -1.
struct PayloadCommand : Command {
  bool IsPause = false;
  float Amount = 0;
  SpawnBulletModel* Data = nullptr;
  Probe* probe = nullptr;
  void Inject(Injector& in) {
    in(IsPause);
    in(Amount);
    in(Data);
    in(probe);
  }
  void Execute() override {
    probe->calls.push_back(std::string(IsPause ? "pause " : "run ") + std::to_string(static_cast<int>(Amount)) + " " +
                           std::to_string(Data ? Data->bulletType : -1));
  }
};

// Made lazily from inside a command's injection: it must see the bound model, not the payload.
struct BulletTuning {
  SpawnBulletModel* defaults = nullptr;
  void Inject(Injector& in) { in(defaults); }
};

struct EnemyCommand : Command {
  IEnemy* AttackedEnemy = nullptr;
  SpawnBulletModel* Data = nullptr;  // no such payload: comes from the injector
  BulletTuning* tuning = nullptr;
  Probe* probe = nullptr;
  void Inject(Injector& in) {
    in(AttackedEnemy);
    // Resolved before Data, so the nested injection of BulletTuning has already run when Data is
    // looked up.
    in(tuning);
    in(Data);
    in(probe);
  }
  void Execute() override {
    probe->calls.push_back("enemy " + std::to_string(AttackedEnemy ? AttackedEnemy->Id() : -1) + " data " +
                           std::to_string(Data->bulletType) + " tuning " +
                           std::to_string(tuning->defaults->bulletType));
  }
};

struct ByRefCommand : Command {
  SpawnBulletModel* Data = nullptr;
  Probe* probe = nullptr;
  void Inject(Injector& in) {
    in(Data);
    in(probe);
  }
  // Changes the sender's own object, which lets the test see that no copy was made.
  void Execute() override { Data->bulletType += 100; }
};

// Retains itself when asked, and can dispatch its own signal again from inside Execute.
struct WaitingCommand : Command {
  Probe* probe = nullptr;
  ProcessStateWinSignal* again = nullptr;
  void Inject(Injector& in) {
    in(probe);
    in(again);
  }
  void Execute() override {
    probe->instances.push_back(this);
    if (probe->retainNext) {
      // Cleared before any nested dispatch, so only one instance retains itself.
      probe->retainNext = false;
      Retain();
      probe->retained = this;
    }
    if (probe->recurse > 0) {
      // Decremented before the dispatch, so the nested run sees the lower count and the recursion
      // ends.
      --probe->recurse;
      again->Dispatch();
    }
  }
};

struct CommandBinderTest : ::testing::Test {
  Injector injector;
  Probe probe;
  // Must follow injector, which it is built from; members are destroyed in reverse, so the binder
  // goes first.
  CommandBinder commands{injector};
  CommandBinderTest() { injector.BindValue(&probe); }
};

}  // namespace

TEST(CommandBinder, OnceRunsOnTheFirstDispatchPooledOnEvery) {
  struct Case {
    CommandKind kind;
    size_t commandRuns;
  };
  for (Case c : {Case{CommandKind::Once, 1}, Case{CommandKind::Pooled, 3}}) {
    // A new injector per case keeps the bindings of one kind from affecting the other.
    Injector in;
    Probe p;
    in.BindValue(&p);
    CommandBinder binder(in);
    in.BindSignal<ProcessStateWinSignal>();
    auto* signal = in.Get<ProcessStateWinSignal>();
    int heard = 0;
    // A plain listener shows that the signal keeps firing after the Once command is spent.
    signal->AddListener([&] { ++heard; });
    binder.Bind<ProcessStateWinSignal, WinCommand>(c.kind);
    for (int i = 0; i < 3; ++i) signal->Dispatch();
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(p.calls.size(), c.commandRuns);
    // The Once command is gone after its run; the pooled one leaves a single instance that served
    // three dispatches.
    EXPECT_EQ(binder.LiveCommandCount(), c.kind == CommandKind::Once ? 0u : 1u);
  }
}

TEST_F(CommandBinderTest, CommandRunsInAdditionOrderAmongListeners) {
  injector.BindSignal<ProcessStateWinSignal>();
  auto* signal = injector.Get<ProcessStateWinSignal>();
  signal->AddListener([&] { probe.calls.push_back("before"); });
  // The command takes its place in the listener order at the moment of binding.
  commands.Bind<ProcessStateWinSignal, WinCommand>(CommandKind::Pooled);
  signal->AddListener([&] { probe.calls.push_back("after"); });
  signal->Dispatch();
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"before", "command", "after"}));
}

TEST_F(CommandBinderTest, CommandBindingMakesItsSignalInjectable) {
  commands.Bind<ProcessStateWinSignal, WinCommand>(CommandKind::Once);
  // The test never calls BindSignal: binding the command has also bound its signal.
  EXPECT_TRUE(injector.Has<ProcessStateWinSignal>());
  ASSERT_EQ(commands.Records().size(), 1u);
  EXPECT_EQ(commands.Records()[0].kind, BindingKind::Once);
  EXPECT_NE(commands.Records()[0].target.find("WinCommand"), std::string_view::npos);
  EXPECT_EQ(injector.Records().back().kind, BindingKind::Signal);
}

TEST_F(CommandBinderTest, PayloadValuesAreInjectedByType) {
  commands.Bind<PayloadSignal, PayloadCommand>(CommandKind::Pooled);
  auto* signal = injector.Get<PayloadSignal>();
  SpawnBulletModel model;  // the sender refills one record for every request
  model.bulletType = 51;
  signal->Dispatch(true, 12.0f, &model);
  model.bulletType = 70;
  signal->Dispatch(false, 3.0f, &model);  // the pooled instance is refilled
  // A null payload pointer is still a supplied value, so the command runs and prints -1 instead of
  // reporting a missing binding.
  signal->Dispatch(false, 0.0f, nullptr);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"pause 12 51", "run 3 70", "run 0 -1"}));
}

TEST_F(CommandBinderTest, InterfacePayloadAndFallbackToBindings) {
  SpawnBulletModel defaults;
  defaults.bulletType = 50;
  injector.BindValue(&defaults);
  injector.Bind<BulletTuning>();
  commands.Bind<DefenceEnemyAttackedSignal, EnemyCommand>(CommandKind::Pooled);
  Enemy enemy;
  enemy.id = 9;
  LogCapture log;
  // The payload offers only an IEnemy*. Id 9 comes from it, while Data and the tuning's defaults
  // both fall back to the bound model of 50.
  injector.Get<DefenceEnemyAttackedSignal>()->Dispatch(&enemy);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"enemy 9 data 50 tuning 50"}));
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(CommandBinderTest, ReferencePayloadFillsAPointerField) {
  commands.Bind<ModelByRefSignal, ByRefCommand>(CommandKind::Pooled);
  SpawnBulletModel model;
  model.bulletType = 1;
  injector.Get<ModelByRefSignal>()->Dispatch(model);
  // 1 + 100 = 101 proves the field points at the caller's model.
  EXPECT_EQ(model.bulletType, 101);
}

TEST_F(CommandBinderTest, CommandMissingARequiredValueDoesNotRunAndSaysWhatItNeeds) {
  // This signal carries no payload, so the command's fields can come from bindings only.
  commands.Bind<ProcessStateWinSignal, PayloadCommand>(CommandKind::Pooled);
  LogCapture log;
  auto* signal = injector.Get<ProcessStateWinSignal>();
  signal->Dispatch();
  // bool, float and the model pointer are all missing; the probe is bound.
  EXPECT_EQ(log.Errors(), 3) << log.Text();
  EXPECT_TRUE(log.Contains("PayloadCommand needs bool, which is not bound")) << log.Text();
  EXPECT_TRUE(log.Contains("PayloadCommand needs float")) << log.Text();
  EXPECT_TRUE(probe.calls.empty());
  // The same faults are not reported again; the pooled command is reused, still not run.
  signal->Dispatch();
  EXPECT_EQ(log.Errors(), 3) << log.Text();
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_EQ(commands.LiveCommandCount(), 1u);
}

TEST_F(CommandBinderTest, RetainedPooledCommandIsNotReusedUntilReleased) {
  commands.Bind<ProcessStateWinSignal, WaitingCommand>(CommandKind::Pooled);
  auto* signal = injector.Get<ProcessStateWinSignal>();
  probe.retainNext = true;
  signal->Dispatch();  // A, retained
  signal->Dispatch();  // B, ends
  signal->Dispatch();  // B again
  ASSERT_EQ(probe.instances.size(), 3u);
  const Command* a = probe.instances[0];
  EXPECT_EQ(a, probe.retained);
  EXPECT_NE(probe.instances[1], a);
  EXPECT_EQ(probe.instances[2], probe.instances[1]);
  // The retained A and the reusable B.
  EXPECT_EQ(commands.LiveCommandCount(), 2u);

  probe.retained->Release();
  probe.instances.clear();
  probe.recurse = 1;  // two at once: both pooled instances are free now
  // The outer run takes one instance and the nested dispatch takes the other, so the count stays
  // at 2 and no third is made.
  signal->Dispatch();
  ASSERT_EQ(probe.instances.size(), 2u);
  EXPECT_NE(probe.instances[0], probe.instances[1]);
  EXPECT_EQ(commands.LiveCommandCount(), 2u);
}

TEST_F(CommandBinderTest, CommandReleasedInsideExecuteReturnsToThePoolOnce) {
  // Retains and releases itself while still running, the case in which an instance could go back
  // to the pool too early or twice.
  struct QuickCommand : Command {
    Probe* probe = nullptr;
    ProcessStateWinSignal* again = nullptr;
    void Inject(Injector& in) {
      in(probe);
      in(again);
    }
    void Execute() override {
      probe->instances.push_back(this);
      Retain();
      Release();
      // The count drops after the test, so the first plain dispatch leaves it at -1 and it must be
      // set to 1 again before the nested case. The nested run then sees 0 and stops.
      if (probe->recurse-- > 0) again->Dispatch();
    }
  };
  commands.Bind<ProcessStateWinSignal, QuickCommand>(CommandKind::Pooled);
  auto* signal = injector.Get<ProcessStateWinSignal>();
  signal->Dispatch();
  probe.instances.clear();
  probe.recurse = 1;
  signal->Dispatch();  // the running instance must not be handed to the nested dispatch
  ASSERT_EQ(probe.instances.size(), 2u);
  EXPECT_NE(probe.instances[0], probe.instances[1]);
}

TEST_F(CommandBinderTest, OnceCommandDispatchingItsSignalDoesNotRunTwice) {
  commands.Bind<ProcessStateWinSignal, WaitingCommand>(CommandKind::Once);
  auto* signal = injector.Get<ProcessStateWinSignal>();
  int heard = 0;
  signal->AddListener([&] { ++heard; });
  probe.recurse = 1;
  probe.retainNext = true;
  // The command runs first and dispatches again. That nested dispatch reaches only the listener,
  // then the outer one reaches it too: one command run, two heard.
  signal->Dispatch();
  EXPECT_EQ(probe.instances.size(), 1u);
  EXPECT_EQ(heard, 2);
  probe.retained->Release();  // kept until the binder goes; releasing must be safe
  // Releasing the retained command must not make it available to later dispatches.
  signal->Dispatch();
  EXPECT_EQ(probe.instances.size(), 1u);
}
