// The shipped tower point, camp tower point and attack point templates load without errors and
// wire every reference their views need.
#include <gtest/gtest.h>

#include <string>

#include "app/AppComponents.h"
#include "campaign/StateComponents.h"
#include "campaign/TriggerEventsSender.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/RegisterPhysicsComponents.h"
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

// The loader is built in the constructor body because the registry has to be filled first. Members
// are destroyed in reverse order of declaration, so the loader goes before the registry and world
// it was built from; keep it declared last.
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
  // Starts capturing after the scene is set up, so the error count at the end covers the template
  // loads, not the component registration.
  platform::core::LogCapture log;
  for (const char* path : {"Prefabs/TowerPoint", "Prefabs/CampTowerPoint_Default", "Prefabs/CampTowerPoint_Tesla"}) {
    SCOPED_TRACE(path);
    platform::core::GameObject* object = scene.loader->Instantiate(path);
    // A null here ends the whole test, because the lines below dereference the pointer. The plain
    // EXPECT checks let the remaining references be examined, so one run can report several
    // missing wires.
    ASSERT_NE(object, nullptr);
    auto* view = object->GetComponent<BaseTowerPointView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->upgradingStages.size(), 4u);
    EXPECT_NE(view->fillProgressBar, nullptr);
    EXPECT_NE(view->towersContainer, nullptr);
    EXPECT_NE(view->buildCoinsText, nullptr);
    EXPECT_NE(view->upgradeCoinsText, nullptr);
    ASSERT_NE(view->buildTrigger, nullptr);
    ASSERT_NE(view->upgradeTrigger, nullptr);
    // Compares the direct parent only: the trigger may sit deeper under the point, but not
    // immediately beneath its root.
    EXPECT_NE(view->upgradeTrigger->transform().parent(), &object->transform()) << "the upgrade spot is its own node";
    ASSERT_NE(view->towerInfoPanel, nullptr) << "every point carries the panel over its tower";
    EXPECT_NE(view->towerInfoPanel->panelBody, nullptr);
    EXPECT_NE(view->towerInfoPanel->levelText, nullptr);
    EXPECT_NE(view->towerInfoPanel->damageStatText, nullptr);
    EXPECT_NE(view->towerInfoPanel->fireRateStatText, nullptr);
    // For a view of another kind the cast gives null and this check is skipped.
    if (auto* camp = dynamic_cast<CampTowerPointView*>(view)) {
      EXPECT_NE(camp->upgradeSpot, nullptr);
    }
  }
  // Loads a second instance, relying on the loop to have shown that this path yields a view. Its
  // first stage must be the basic tesla tower, so a stage list copied from another tower line
  // would fail.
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
  // Counts errors from every load above, including the attack point, and prints the captured log
  // on failure.
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
}  // namespace player
