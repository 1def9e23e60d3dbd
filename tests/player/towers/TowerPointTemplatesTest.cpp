// The shipped tower point, camp tower point and attack point templates load without errors and
// wire every reference their views need.
#include <gtest/gtest.h>

#include <string>

#include "app/AppComponents.h"
#include "campaign/ITriggerEventsListener.h"
#include "campaign/StateComponents.h"
#include "campaign/TriggerEventsSender.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/RenderComponents.h"
#include "platform/ui/RegisterUiComponents.h"
#include "platform/ui/Text.h"
#include "player/camp/CampComponents.h"
#include "player/towers/AttackPointView.h"
#include "player/towers/CampTowerPointView.h"
#include "player/towers/TowerComponents.h"
#include "player/towers/TowerInfoPanel.h"
#include "player/towers/TowerPointView.h"

namespace player {
namespace {

// One world with a loader for the shipped content. The loader is declared last, so it is destroyed
// before the world and registry it was built on.
struct TemplateScene {
  platform::core::World world;
  platform::content::ComponentRegistry registry;
  std::unique_ptr<platform::content::ContentLoader> loader;
  TemplateScene() {
    platform::physics::RegisterPhysicsComponents(registry);
    platform::render::RegisterRenderComponents(registry);
    platform::ui::RegisterUiComponents(registry);
    app::RegisterAppComponents(registry);
    campaign::RegisterStateComponents(registry);
    RegisterCampComponents(registry);
    RegisterTowerComponents(registry);
    loader = std::make_unique<platform::content::ContentLoader>(world, registry, GAME_CONTENT_DIR);
  }
};

TEST(TowerPointTemplates, PointsWireTheirSpotsAndStages) {
  TemplateScene scene;
  // Opened before the first load, so the error count at the end covers all five instantiations in
  // this test.
  platform::core::LogCapture log;
  for (const char* path : {"Prefabs/TowerPoint", "Prefabs/CampTowerPoint_Default", "Prefabs/CampTowerPoint_Tesla"}) {
    SCOPED_TRACE(path);
    platform::core::GameObject* object = scene.loader->Instantiate(path);
    ASSERT_NE(object, nullptr);
    // Looked up by the base type, so the same checks serve the plain tower point and both camp
    // points.
    auto* view = object->GetComponent<BaseTowerPointView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->upgradingStages.size(), 4u);
    EXPECT_NE(view->fillProgressBar, nullptr);
    EXPECT_NE(view->towersContainer, nullptr);
    EXPECT_NE(view->buildCoinsText, nullptr);
    EXPECT_NE(view->upgradeCoinsText, nullptr);
    ASSERT_NE(view->buildTrigger, nullptr);
    // ASSERT rather than EXPECT because the pointer is dereferenced next; a failure ends the whole
    // test, including the paths still to come.
    ASSERT_NE(view->upgradeTrigger, nullptr);
    EXPECT_NE(view->upgradeTrigger->transform().parent(), &object->transform()) << "the upgrade spot is its own node";
    ASSERT_NE(view->towerInfoPanel, nullptr) << "every point carries the panel over its tower";
    EXPECT_NE(view->towerInfoPanel->panelBody, nullptr);
    EXPECT_NE(view->towerInfoPanel->levelText, nullptr);
    EXPECT_NE(view->towerInfoPanel->damageStatText, nullptr);
    EXPECT_NE(view->towerInfoPanel->fireRateStatText, nullptr);
    // The plain tower point may yield null here and skips this check; only camp points have an
    // upgrade spot to wire.
    if (auto* camp = dynamic_cast<CampTowerPointView*>(view)) {
      EXPECT_NE(camp->upgradeSpot, nullptr);
    }
  }
  // The loop above checks only that there are four stages, so a Tesla point set up with another
  // tower would pass it. This pins the first stage to the Tesla tower.
  EXPECT_EQ(scene.loader->Instantiate("Prefabs/CampTowerPoint_Tesla")
                ->GetComponent<BaseTowerPointView>()
                ->upgradingStages[0]
                .Prefab,
            shared::TowerType::DefaultTesla);
  platform::core::GameObject* attack = scene.loader->Instantiate("Prefabs/AttackPoint");
  ASSERT_NE(attack, nullptr);
  auto* point = attack->GetComponent<AttackPointView>();
  ASSERT_NE(point, nullptr);
  EXPECT_NE(point->triggerEventsSender, nullptr);
  EXPECT_NE(point->fillProgressBar, nullptr);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

// The attack point starts the attack where its pad says: the soldier (his capsule as the main
// scene scales him) is on it while his feet stand on the 2.6-wide pad, and off it beside it, in
// every direction; a sphere's reach was narrower at the feet and wider at the chest.
TEST(TowerPointTemplates, TheAttackPointsTriggerMatchesItsPad) {
  // Keeps a net count, enters minus exits, so a value above zero after the last frame means the
  // soldier is still inside. Stay events are ignored because they would inflate it.
  struct Listener : campaign::ITriggerEventsListener {
    int inside = 0;
    void OnTriggerEnterEvent(platform::core::GameObject&) override { ++inside; }
    void OnTriggerStayEvent(platform::core::GameObject&) override {}
    void OnTriggerExitEvent(platform::core::GameObject&) override { --inside; }
  };
  // Half of 2.6 is 1.3, so 1.2 and 1.42 bracket the pad's edge closely. The distances hold in
  // every direction, which makes the zone round: 1.42 along the diagonal is about 1.0 on each
  // axis, and a square 2.6 wide would still contain that.
  const struct {
    float feet;  // distance of his feet from the pad's centre
    bool on;
  } cases[] = {{0.f, true}, {0.9f, true}, {1.2f, true}, {1.42f, false}, {1.7f, false}, {2.2f, false}};
  // Two axes and a diagonal, so a zone that fits along the axes but reaches too far at its corners
  // is caught. The second component is used as world z.
  for (const glm::vec2 direction : {glm::vec2(1, 0), glm::vec2(0, -1), glm::normalize(glm::vec2(1, 1))})
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "feet " << c.feet << " along " << direction.x << "," << direction.y);
      // Each case gets its own world and physics, so no contact or count carries over from the
      // previous distance.
      TemplateScene scene;
      // Matches the frame length used below, so the frames advance physics in even steps.
      scene.world.time().fixedDeltaTime = 0.02f;
      platform::physics::PhysicsWorld physics;
      physics.Install(scene.world);
      platform::core::GameObject* attack = scene.loader->Instantiate("Prefabs/AttackPoint");
      ASSERT_NE(attack, nullptr);
      auto* zone = attack->GetComponent<AttackPointView>()->triggerEventsSender;
      ASSERT_NE(zone, nullptr);
      Listener listener;
      zone->SetListener(&listener);
      platform::core::GameObject& soldier = scene.world.CreateGameObject("Soldier");
      soldier.tag = "Player";
      // Scales the capsule below too: radius 0.35 becomes 0.595 and height 1.8 becomes 3.06. His
      // body therefore reaches well beyond his feet, and a trigger as wide as the pad would catch
      // him while he stands beside it.
      soldier.transform().SetLocalScale(glm::vec3(1.7f));
      soldier.transform().SetPosition({direction.x * c.feet, 0, direction.y * c.feet});
      auto* capsule = soldier.AddComponent<platform::physics::CapsuleCollider>();
      capsule->SetRadius(0.35f);
      capsule->SetHeight(1.8f);
      capsule->SetDirection(1);
      // Half the height, which puts the capsule's lowest point at the object's origin, so the
      // position set above is that of his feet.
      capsule->SetCenter({0, 0.9f, 0});
      // Kinematic, so gravity and contacts don't move him and his distance from the centre stays
      // as the case states.
      soldier.AddComponent<platform::physics::Rigidbody>()->SetKinematic(true);
      // He is placed at his final spot and never walks in, so the enter event has to come from the
      // overlap found during these steps.
      for (int i = 0; i < 5; ++i) scene.world.Frame(0.02f);
      EXPECT_EQ(listener.inside > 0, c.on);
      // The listener is a local declared after the scene and dies before it, so the zone must let
      // go of it first. Physics is likewise uninstalled while the world still exists.
      zone->SetListener(nullptr);
      physics.Uninstall();
    }
}

}  // namespace
}  // namespace player
