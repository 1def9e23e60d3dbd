// The shipped flag and hint-arrow templates load without errors and are wired: the flag
// hears its zone through the forwarder, starts closed with the enemy cloth up, and captures.
#include <gtest/gtest.h>

#include "app/AppComponents.h"
#include "campaign/HintDirectionArrowView.h"
#include "campaign/StateComponents.h"
#include "campaign/StateFlag.h"
#include "campaign/TriggerEventsSender.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/RegisterPhysicsComponents.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/RenderComponents.h"

namespace {

using platform::core::GameObject;

// Registers the component types of physics, rendering, the app and the campaign states, so that
// the loader can build them by name. The registry has to be filled before a test instantiates a
// template. The loader is declared after the world and the registry because it is constructed from
// both.
struct TemplateScene {
  platform::core::World world;
  platform::content::ComponentRegistry registry;
  platform::content::ContentLoader loader{world, registry, GAME_CONTENT_DIR};
  TemplateScene() {
    world.SetActiveScene(&world.CreateScene("Main"));
    platform::physics::RegisterPhysicsComponents(registry);
    platform::render::RegisterRenderComponents(registry);
    app::RegisterAppComponents(registry);
    campaign::RegisterStateComponents(registry);
  }
};

TEST(FlagTemplates, TheFlagLoadsWiredAndCaptures) {
  // Placed ahead of the scene, so errors logged during registration and loading are counted too.
  platform::core::LogCapture log;
  TemplateScene s;
  GameObject* object = s.loader.Instantiate("Prefabs/Flag/StateFlag");
  ASSERT_NE(object, nullptr);
  auto* flag = object->GetComponent<campaign::StateFlag>();
  ASSERT_NE(flag, nullptr);
  // The references are asserted one by one, because an unset one in the template would be
  // dereferenced further down.
  ASSERT_NE(flag->capturingSphere, nullptr);
  ASSERT_NE(flag->capturingSprite, nullptr);
  ASSERT_NE(flag->flagTransform, nullptr);
  EXPECT_EQ(flag->enemyPoints.size(), 4u);
  EXPECT_TRUE(flag->capturingSphere->isTrigger());
  auto* sender = flag->capturingSphere->gameObject().GetComponent<campaign::TriggerEventsSender>();
  ASSERT_NE(sender, nullptr);
  // This link is what carries physics events from the sphere's object to the flag; without it the
  // zone would be deaf even though both components loaded.
  EXPECT_EQ(sender->Listener(), flag);
  EXPECT_FALSE(flag->IsCapturingAllowed());
  EXPECT_TRUE(flag->enemyFlag->activeSelf());
  EXPECT_FALSE(flag->playerFlag->activeSelf());
  EXPECT_NEAR(flag->ClothHeight(), 1.f, 1e-4f);

  flag->SetCapturingAllowed(true);
  GameObject& soldier = s.world.CreateGameObject("Soldier");
  soldier.tag = "Player";
  // Enters through the forwarder, not the flag, so the capture below also proves that the listener
  // link works. No physics is installed here, so the call stands in for the trigger event.
  sender->OnTriggerEnter(soldier);
  // Ends at the capture or after 300 frames, which is 6 seconds. The designers can therefore
  // change the capture speed without breaking the test, as long as a capture fits into that time.
  for (int i = 0; i < 300 && !flag->IsCaptured(); ++i) s.world.Frame(0.02f);
  EXPECT_TRUE(flag->IsCaptured());
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST(FlagTemplates, TheHintArrowLoads) {
  platform::core::LogCapture log;
  TemplateScene s;
  GameObject* object = s.loader.Instantiate("Prefabs/UI/HintArrow");
  ASSERT_NE(object, nullptr);
  auto* arrow = object->GetComponent<campaign::HintDirectionArrowView>();
  ASSERT_NE(arrow, nullptr);
  // Only the sign is checked, which leaves the exact values to the template while catching a field
  // that was left at zero.
  EXPECT_GT(arrow->scalingTime, 0.f);
  EXPECT_GT(arrow->hidingDistance, 0.f);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
