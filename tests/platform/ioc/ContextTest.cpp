/*
 * Drives a Context through mapping, launch, mediation and destruction, and reads the outcome from
 * a Journal that services, commands and mediators write to. GameContext and EffectContext bind
 * that journal as a value, so injected objects share the one instance, and their Launch dispatches
 * a signal whose bound command then runs. Views are made in a World that has the ViewRegistry as a
 * facility; view and context meet there, whichever comes first. The journal has to outlive the
 * contexts, since destructors and OnRemove write to it.
 */
#include "platform/ioc/Context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/ioc/MediatorOf.h"
#include "platform/ioc/View.h"
#include "platform/ioc/ViewRegistry.h"

using platform::core::World;
using platform::ioc::BindingKind;
using platform::ioc::Command;
using platform::ioc::CommandKind;
using platform::ioc::Context;
using platform::ioc::Injector;
using platform::ioc::MediatorOf;
using platform::ioc::Signal;
using platform::ioc::View;
using platform::ioc::ViewRegistry;

namespace {

struct Journal {
  // Tests compare the whole list with an expected vector, so an extra line fails them just as a
  // missing or misplaced one does.
  std::vector<std::string> lines;
  // Clearing the lines leaves this count alone, which lets the reload test tell a new SaveSystem
  // from a kept one.
  int saveSystemsMade = 0;
};

struct StartSignal : Signal<> {};
struct ProcessStateWinSignal : Signal<> {};

struct SaveSystem {
  Journal* journal = nullptr;
  int loads = 0;
  void Inject(Injector& in) {
    in(journal);
    // Uses the pointer filled by the line above, so the journal must be bound and requested first.
    ++journal->saveSystemsMade;
  }
  ~SaveSystem() { journal->lines.push_back("~SaveSystem"); }
};

struct StartCommand : Command {
  SaveSystem* saveSystem = nullptr;
  Journal* journal = nullptr;
  void Inject(Injector& in) {
    in(saveSystem);
    in(journal);
  }
  void Execute() override {
    ++saveSystem->loads;
    journal->lines.push_back("start");
  }
};

// Waits for ever: still retained when the context goes.
struct ProcessLevelWinCommand : Command {
  Journal* journal = nullptr;
  void Inject(Injector& in) { in(journal); }
  void Execute() override {
    journal->lines.push_back("win");
    // Keeps the command alive past Execute, so its destructor line appears when the context is
    // torn down and not right after "win".
    Retain();
  }
  ~ProcessLevelWinCommand() override { journal->lines.push_back("~ProcessLevelWinCommand"); }
};

struct UICanvasView : View {};
struct UICanvasMediator : MediatorOf<UICanvasView> {
  Journal* journal = nullptr;
  void Inject(Injector& in) { in(journal); }
  void OnRegister() override { journal->lines.push_back("register"); }
  void OnRemove() override { journal->lines.push_back("remove"); }
};

class GameContext : public Context {
 public:
  GameContext(ViewRegistry* registry, Journal* journal) : Context(registry), journal_(journal) {}

 protected:
  // The order here shows in Records: journal at 0, SaveSystem at 1, ProcessStateWinSignal at 2,
  // then StartSignal at 3, added by its command binding. ProcessStateWinSignal is already bound
  // when its command is, so no fifth record appears.
  void MapBindings() override {
    journal_->lines.push_back("map");
    injector().BindValue(journal_);
    injector().Bind<SaveSystem>();
    injector().BindSignal<ProcessStateWinSignal>();
    mediationBinder().Bind<UICanvasView, UICanvasMediator>();
    commandBinder().Bind<StartSignal, StartCommand>(CommandKind::Once);
    commandBinder().Bind<ProcessStateWinSignal, ProcessLevelWinCommand>(CommandKind::Once);
  }
  void Launch() override {
    journal_->lines.push_back("launch");
    // StartSignal has no BindSignal of its own; this Get relies on the command binding made in
    // MapBindings, which runs first.
    injector().Get<StartSignal>()->Dispatch();
  }

 private:
  Journal* journal_;
};

struct ContextTest : ::testing::Test {
  Journal journal;
  ViewRegistry registry;
  World world;
  // Views find the registry through their world, so it has to be set before a test makes its first
  // view.
  ContextTest() { world.SetFacility(&registry); }
};

}  // namespace

TEST_F(ContextTest, StartMapsThenLaunchesThenMediatesWaitingViews) {
  // Made before the context, so the view waits in the registry. "register" comes last because
  // Start launches before it takes up waiting views.
  world.CreateGameObject("canvas").AddComponent<UICanvasView>();
  GameContext context(&registry, &journal);
  context.Start();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"map", "launch", "start", "register"}));

  const auto& wiring = context.injector().Records();
  // Stops the test on a wrong count, since the indexing below would run past the end of a shorter
  // list.
  ASSERT_EQ(wiring.size(), 4u);
  EXPECT_EQ(wiring[1].kind, BindingKind::Singleton);
  EXPECT_EQ(wiring[2].kind, BindingKind::Signal);
  EXPECT_NE(wiring[3].type.find("StartSignal"), std::string_view::npos);  // made injectable by its command
  EXPECT_EQ(context.mediationBinder().Records().size(), 1u);
  EXPECT_EQ(context.commandBinder().Records().size(), 2u);
}

TEST_F(ContextTest, DestructionRemovesMediatorsThenCommandsThenSingletons) {
  // Held by pointer so that the test picks the moment of destruction, while the journal, the
  // registry and the view still exist.
  auto context = std::make_unique<GameContext>(&registry, &journal);
  context->Start();
  world.CreateGameObject("canvas").AddComponent<UICanvasView>();
  context->injector().Get<ProcessStateWinSignal>()->Dispatch();
  journal.lines.clear();
  context.reset();
  // Singletons go last, so OnRemove and a command's destructor can still use an injected service.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"remove", "~ProcessLevelWinCommand", "~SaveSystem"}));
}

TEST_F(ContextTest, ANewContextHasFreshSingletonsAndReArmedOnceBindings) {
  // Each pass destroys its context at the closing brace, which logs teardown lines; the clear at
  // the top of the next pass drops them.
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(load);
    journal.lines.clear();
    GameContext context(&registry, &journal);
    context.Start();
    auto* win = context.injector().Get<ProcessStateWinSignal>();
    win->Dispatch();
    // The second dispatch adds no "win" line, as the Once binding is used up. The StartSignal
    // below likewise leaves loads at 1, because Launch already spent that binding.
    win->Dispatch();
    context.injector().Get<StartSignal>()->Dispatch();
    EXPECT_EQ(context.injector().Get<SaveSystem>()->loads, 1);
    EXPECT_EQ(journal.saveSystemsMade, load);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"map", "launch", "start", "win"}));
  }
}

namespace {

struct TweenManager {};
struct Speaker {};

// A view with services of its own: they must be there when its mediator registers.
struct StateWinEffectView : View {
  Journal* journal = nullptr;
  TweenManager* tweens = nullptr;
  Speaker* speaker = nullptr;
  void Inject(Injector& in) {
    in(journal);
    in(tweens);
    in.Optional(speaker);
    // Reached even when the tweens are not bound: a miss does not cut Inject short, and the
    // failure test expects this line.
    journal->lines.push_back("inject view");
  }
};
struct StateWinEffectMediator : MediatorOf<StateWinEffectView> {
  Journal* journal = nullptr;
  void Inject(Injector& in) {
    in(journal);
    journal->lines.push_back("inject mediator");
  }
  void OnRegister() override {
    // Reads a field of the view, not of the mediator, so the text tells whether the view had been
    // injected by the time of registration.
    journal->lines.push_back(view->tweens ? "register with tweens" : "register without tweens");
  }
};

struct ShowFlagCommand : Command {
  Journal* journal = nullptr;
  TweenManager* tweens = nullptr;
  void Inject(Injector& in) {
    in(journal);
    in(tweens);
  }
  void Execute() override { journal->lines.push_back("flag"); }
};

// Binds the tweens or not; starts by dispatching the signal of a command that needs them.
class EffectContext : public Context {
 public:
  EffectContext(ViewRegistry* registry, Journal* journal, TweenManager* tweens)
      : Context(registry), journal_(journal), tweens_(tweens) {}

 protected:
  void MapBindings() override {
    injector().BindValue(journal_);
    // A null argument leaves TweenManager unbound, which makes both ShowFlagCommand and
    // StateWinEffectView incomplete.
    if (tweens_) injector().BindValue(tweens_);
    mediationBinder().Bind<StateWinEffectView, StateWinEffectMediator>();
    commandBinder().Bind<StartSignal, ShowFlagCommand>(CommandKind::Once);
  }
  void Launch() override { injector().Get<StartSignal>()->Dispatch(); }

 private:
  Journal* journal_;
  TweenManager* tweens_;
};

}  // namespace

TEST_F(ContextTest, ViewIsInjectedAfterItsMediatorAndBeforeItRegisters) {
  TweenManager tweens;
  EffectContext context(&registry, &journal, &tweens);
  platform::core::LogCapture log;
  ASSERT_TRUE(context.Start());
  EXPECT_FALSE(context.failed());
  // A view made once the context is up goes the same way.
  auto* view = world.CreateGameObject("win").AddComponent<StateWinEffectView>();
  // "flag" comes from Launch, before any view exists; the other three lines come from
  // AddComponent.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"flag", "inject mediator", "inject view", "register with tweens"}));
  EXPECT_EQ(view->tweens, &tweens);
  EXPECT_EQ(view->speaker, nullptr);  // optional and absent: no error
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(ContextTest, MissingRequiredBindingFailsTheStartNamingClassAndType) {
  auto* view = world.CreateGameObject("win").AddComponent<StateWinEffectView>();  // waits for the context
  EffectContext context(&registry, &journal, nullptr);
  platform::core::LogCapture log;
  EXPECT_FALSE(context.Start());
  EXPECT_TRUE(context.failed());
  // One error per class: the command did not run, the view got no mediator.
  EXPECT_EQ(log.Errors(), 2) << log.Text();
  EXPECT_TRUE(log.Contains("Injector -> ShowFlagCommand needs ")) << log.Text();
  EXPECT_TRUE(log.Contains("TweenManager, which is not bound")) << log.Text();
  EXPECT_TRUE(log.Contains("Injector -> StateWinEffectView needs ")) << log.Text();
  EXPECT_EQ(context.mediationBinder().MediatorFor(*view), nullptr);
  // Mediator and view were both injected, but no "flag" or "register" line follows: an incomplete
  // command is not executed and an incomplete view is not registered. The unbound Speaker is
  // optional and adds no third error.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"inject mediator", "inject view"}));
}
