/*
 * Follows views through a World and checks when they gain and lose their mediators. An awakening
 * view reports to the ViewRegistry: with a context attached it gets the mediator of its row at
 * once, otherwise it waits for a context to start. LoggingMediator writes its steps to the Journal
 * and listens to a signal, so a mediator that outlived its view would show up as a stray line. The
 * fixture's member order sets the teardown: context, world, registry, journal.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/MediatorOf.h"
#include "platform/ioc/Signal.h"
#include "platform/ioc/View.h"
#include "platform/ioc/ViewRegistry.h"

using platform::core::GameObject;
using platform::core::Scene;
using platform::core::WeakRef;
using platform::core::World;
using platform::ioc::Context;
using platform::ioc::Injector;
using platform::ioc::MediatorOf;
using platform::ioc::Signal;
using platform::ioc::View;
using platform::ioc::ViewRegistry;

namespace {

struct Journal {
  std::vector<std::string> lines;
};
struct OnPlayerCampAttackedSignal : Signal<float> {};

struct PlayerCampView : View {
  Journal* journal = nullptr;  // set by the test before the object awakes
  // Logged before the mediator registers. The view has no Inject, so its journal has to come from
  // Spawn.
  void OnViewAwake() override { journal->lines.push_back("awake " + gameObject().name); }
  void OnViewDestroy() override { journal->lines.push_back("destroy " + gameObject().name); }
};
struct TowerView : View {};
struct FlameTowerView : TowerView {};  // a subclass needs its own row
struct LabelView : View {};            // no row at all

template <class V>
struct LoggingMediator : MediatorOf<V> {
  Journal* journal = nullptr;
  OnPlayerCampAttackedSignal* attacked = nullptr;
  void Inject(Injector& in) {
    in(journal);
    in(attacked);
  }
  // The base class depends on V, so its members have to be reached through this->; a bare name
  // would not be looked up there.
  std::string Name() const { return this->view->gameObject().name; }
  void OnRegister() override {
    journal->lines.push_back("register " + Name());
    // The lambda captures this, so the connection must not outlast the mediator. Keeping it in
    // connections ties the two together: once the view is destroyed, the signal's listener count
    // is 0.
    this->connections.Listen(attacked, [this](float damage) {
      // The cast drops the fraction, so 3.0 is logged as "3" and not with the six decimals
      // std::to_string gives a float.
      journal->lines.push_back(Name() + " hit " + std::to_string(static_cast<int>(damage)));
    });
  }
  void OnRemove() override { journal->lines.push_back("remove " + Name()); }
};
struct PlayerCampMediator : LoggingMediator<PlayerCampView> {};
struct TowerMediator : LoggingMediator<TowerView> {};

class TestContext : public Context {
 public:
  TestContext(ViewRegistry* registry, Journal* journal) : Context(registry), journal_(journal) {}

 protected:
  void MapBindings() override {
    journal_->lines.push_back("map");
    injector().BindValue(journal_);
    injector().BindSignal<OnPlayerCampAttackedSignal>();
    mediationBinder().Bind<PlayerCampView, PlayerCampMediator>();
    mediationBinder().Bind<TowerView, TowerMediator>();
  }
  void Launch() override { journal_->lines.push_back("launch"); }

 private:
  Journal* journal_;
};

struct MediationTest : ::testing::Test {
  Journal journal;
  ViewRegistry registry;
  World world;  // destroyed before the registry: its views unregister on the way out
  std::unique_ptr<TestContext> context;

  MediationTest() { world.SetFacility(&registry); }

  // The last argument to CreateGameObject holds the object back until FinishConstruction, which
  // leaves room to set the journal before OnViewAwake writes through it.
  template <class V>
  V* Spawn(const std::string& name, Scene* scene = nullptr) {
    auto& object = world.CreateGameObject(name, nullptr, scene, true);
    V* view = object.AddComponent<V>();
    // Has to be if constexpr: the other views have no journal member, so a plain if would not
    // compile for them.
    if constexpr (std::is_same_v<V, PlayerCampView>) view->journal = &journal;
    world.FinishConstruction(object);
    return view;
  }
  void StartContext() {
    // The new context is built before the assignment frees an old one. Tests therefore reset the
    // pointer before calling this again, or two contexts would meet on one registry.
    context = std::make_unique<TestContext>(&registry, &journal);
    context->Start();
  }
  // Call after StartContext: the context is dereferenced, and its MapBindings is what binds the
  // signal.
  void Hit(float damage) { context->injector().Get<OnPlayerCampAttackedSignal>()->Dispatch(damage); }
  size_t Mediators() const { return context ? context->mediationBinder().MediatorCount() : 0; }
};

}  // namespace

TEST_F(MediationTest, ViewWithARowGetsAnInjectedRegisteredMediator) {
  StartContext();
  auto* camp = Spawn<PlayerCampView>("camp");
  auto* mediator = dynamic_cast<PlayerCampMediator*>(context->mediationBinder().MediatorFor(*camp));
  ASSERT_NE(mediator, nullptr);
  EXPECT_EQ(mediator->view, camp);
  EXPECT_EQ(mediator->journal, &journal);
  Hit(3);
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"map", "launch", "awake camp", "register camp", "camp hit 3"}));
}

TEST_F(MediationTest, DestroyedViewRemovesItsMediatorAndItsListeners) {
  struct Case {
    const char* how;
    std::function<void(World&, GameObject&)> destroy;
  };
  const Case cases[] = {
      {"deferred",
       [](World& w, GameObject& o) {
         // Destruction is deferred here, so a frame has to run before the checks.
         w.Destroy(o);
         w.Frame(0.02f);
       }},
      {"immediate", [](World& w, GameObject& o) { w.DestroyImmediate(o); }},
      {"with its parent", [](World& w, GameObject& o) { w.DestroyImmediate(*o.parent()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    journal.lines.clear();
    StartContext();
    auto* camp = Spawn<PlayerCampView>("camp");
    auto& holder = world.CreateGameObject("holder");
    // In the third case the holder is destroyed along with the camp, so Get returns null and the
    // clean-up below is skipped. In the other two the holder is left over and has to be removed
    // before the next pass.
    WeakRef<GameObject> holderRef(&holder);
    // Reparented after awakening, with the mediator already registered; the third case destroys
    // the camp through this parent.
    camp->transform().SetParent(&holder.transform());
    c.destroy(world, camp->gameObject());
    EXPECT_EQ(Mediators(), 0u);
    // A listener left behind would add "camp hit 5" and push the expected pair out of the tail.
    Hit(5);
    EXPECT_EQ(context->injector().Get<OnPlayerCampAttackedSignal>()->ListenerCount(), 0u);
    // The last two of six lines. They show that the mediator goes before OnViewDestroy runs, so
    // OnRemove can still read the view's name.
    const std::vector<std::string> tail(journal.lines.end() - 2, journal.lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"remove camp", "destroy camp"}));
    if (GameObject* left = holderRef.Get()) world.DestroyImmediate(*left);
    context.reset();
  }
}

TEST_F(MediationTest, OnlyTheExactViewClassOfARowIsMediated) {
  StartContext();
  auto* tower = Spawn<TowerView>("tower");
  auto* flame = Spawn<FlameTowerView>("flame");
  auto* label = Spawn<LabelView>("label");
  EXPECT_NE(context->mediationBinder().MediatorFor(*tower), nullptr);
  EXPECT_EQ(context->mediationBinder().MediatorFor(*flame), nullptr);
  EXPECT_EQ(context->mediationBinder().MediatorFor(*label), nullptr);
  EXPECT_EQ(Mediators(), 1u);
  world.DestroyImmediate(label->gameObject());  // no mediator to remove: nothing happens
  EXPECT_EQ(Mediators(), 1u);
}

TEST_F(MediationTest, ViewsAwakeBeforeTheContextGetMediatorsAtAttachInOrder) {
  Spawn<PlayerCampView>("camp1");
  Spawn<TowerView>("tower");
  auto* gone = Spawn<PlayerCampView>("camp2");
  Spawn<LabelView>("label");
  // A destroyed view leaves the waiting list: four were made, three remain.
  world.DestroyImmediate(gone->gameObject());
  EXPECT_EQ(registry.WaitingCount(), 3u);
  journal.lines.clear();
  StartContext();
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"map", "launch", "register camp1", "register tower"}));
  // The label leaves the list as well, although no row matches it, so three waiting views yield
  // two mediators.
  EXPECT_EQ(registry.WaitingCount(), 0u);
  EXPECT_EQ(Mediators(), 2u);
}

TEST_F(MediationTest, DestroyedContextRemovesItsMediatorsAndLaterViewsWait) {
  StartContext();
  Spawn<PlayerCampView>("camp");
  Spawn<TowerView>("tower");
  journal.lines.clear();
  context.reset();
  // Mediators go in reverse order of registration. The views live on, as no "destroy camp" line
  // appears.
  EXPECT_EQ(journal.lines, (std::vector<std::string>{"remove tower", "remove camp"}));
  EXPECT_EQ(registry.attached(), nullptr);

  auto* late = Spawn<TowerView>("late");
  // Counts the late view alone: camp and tower are still alive but were not put back in line when
  // their context went.
  EXPECT_EQ(registry.WaitingCount(), 1u);
  StartContext();
  EXPECT_NE(context->mediationBinder().MediatorFor(*late), nullptr);
}

TEST_F(MediationTest, ViewsOfAdditiveScenesShareTheOneContext) {
  Scene& main = world.CreateScene("MainScene");
  StartContext();
  Scene& popup = world.CreateScene("ShopPopup");
  Spawn<PlayerCampView>("camp", &main);
  Spawn<TowerView>("shopTower", &popup);
  EXPECT_EQ(Mediators(), 2u);
  // Takes the objects of that scene with it, while camp in the main scene keeps its mediator.
  // TowerView does not log its own destruction, so "remove shopTower" is the last line.
  world.UnloadScene(popup);
  EXPECT_EQ(Mediators(), 1u);
  EXPECT_EQ(journal.lines.back(), "remove shopTower");
}

TEST_F(MediationTest, WithoutARegistryAViewIsOnlyAComponent) {
  // This world is given no facility, so the view awakes without registering even though the
  // fixture has a registry.
  World bare;
  auto* view = bare.CreateGameObject("lonely").AddComponent<TowerView>();
  EXPECT_TRUE(view->awakened());
  EXPECT_FALSE(view->registered());
}

TEST_F(MediationTest, RegistryGoneBeforeItsViewsAndContext) {
  // The test needs a registry it can destroy midway, which the fixture's member does not allow.
  auto own = std::make_unique<ViewRegistry>();
  world.SetFacility(own.get());
  context = std::make_unique<TestContext>(own.get(), &journal);
  context->Start();
  auto* camp = Spawn<PlayerCampView>("camp");
  own.reset();  // mediators go with the attachment
  // The world would otherwise keep the address of the destroyed registry while views are still in
  // it.
  world.SetFacility<ViewRegistry>(nullptr);
  EXPECT_EQ(Mediators(), 0u);
  EXPECT_FALSE(context->mediationBinder().attached());
  EXPECT_FALSE(camp->registered());
  world.DestroyImmediate(camp->gameObject());
  context.reset();
  // Destroying the context adds nothing after this line, since the mediator was already removed
  // with the registry.
  EXPECT_EQ(journal.lines.back(), "destroy camp");
}
