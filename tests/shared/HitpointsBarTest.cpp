/*
 * Checks the hitpoints bar in a small hand-built world: its colour gradient, its fill, when it
 * shows itself and how it turns to the camera. The first test calls the gradient function alone;
 * the others build a scene, run one frame so that the bar starts, then set progress and look at
 * the object's active state. By default the bar is visible only below full, while IgnoreProgress
 * hands that choice to its owner.
 */
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/WorldSpaceCanvas.h"
#include "shared/HitpointsBar.h"

namespace shared::testing {
namespace {

using Key = shared::HitpointsBar::GradientKey;

// A tilted main camera and a unit with the bar as its child. The input and event system are
// installed into the world first, and the destructor uninstalls them in reverse while the world, a
// member, still exists.
struct BarScene {
  BarScene() {
    input.Install(world);
    events.Install(world);
    camera = &world.CreateGameObject("Camera");
    camera->tag = "MainCamera";
    camera->transform().SetEulerAngles({50, 20, 0});
    unit = &world.CreateGameObject("Unit");
    barObject = &world.CreateGameObject("Bar", &unit->transform());
    barObject->AddComponent<platform::ui::WorldSpaceCanvas>();
    bar = barObject->AddComponent<shared::HitpointsBar>();
    bar->stagesGradient = {{0, {1, 0, 0, 1}}, {0.5f, {1, 1, 0, 1}}, {1, {0, 1, 0, 1}}};
  }
  ~BarScene() {
    events.Uninstall();
    input.Uninstall();
  }
  platform::core::World world;
  platform::input::Input input;
  platform::ui::EventSystem events;
  platform::core::GameObject* camera = nullptr;
  platform::core::GameObject* unit = nullptr;
  platform::core::GameObject* barObject = nullptr;
  shared::HitpointsBar* bar = nullptr;
};

TEST(HitpointsBar, GradientInterpolatesBetweenKeysAndHoldsItsEnds) {
  const std::vector<Key> g = {{0.2f, {1, 0, 0, 1}}, {0.6f, {0, 0, 1, 1}}};
  EXPECT_EQ(shared::HitpointsBar::Evaluate(g, 0.f), glm::vec4(1, 0, 0, 1));
  // 0.4 lies halfway between the keys: (0.4 - 0.2) / (0.6 - 0.2) = 0.5, so half red and half blue.
  const glm::vec4 mid = shared::HitpointsBar::Evaluate(g, 0.4f);
  EXPECT_NEAR(glm::length(mid - glm::vec4(0.5f, 0, 0.5f, 1)), 0.f, 1e-5f);
  EXPECT_EQ(shared::HitpointsBar::Evaluate(g, 1.f), glm::vec4(0, 0, 1, 1));
  // Without keys the colour falls back to opaque white.
  EXPECT_EQ(shared::HitpointsBar::Evaluate({}, 0.3f), glm::vec4(1));
}

TEST(HitpointsBar, BuildsItsFillAndShowsOnlyWhileNotFull) {
  BarScene s;
  // The scene never assigns progressBar or progressImage; the bar has them once this first frame
  // has started it.
  s.world.Frame(0.02f);
  ASSERT_TRUE(s.bar->progressBar && s.bar->progressImage);
  // Started full: hidden.
  EXPECT_FALSE(s.barObject->activeSelf());
  s.bar->SetProgress(0.25f);
  EXPECT_TRUE(s.barObject->activeSelf());
  EXPECT_FLOAT_EQ(s.bar->progressBar->value(), 0.25f);
  // 0.25 is halfway from the red key at 0 to the yellow key at 0.5, which gives a green part of
  // 0.5.
  EXPECT_NEAR(glm::length(s.bar->progressImage->color - glm::vec4(1, 0.5f, 0, 1)), 0.f, 1e-5f);
  // Out of range values are clamped for the fill, the raw value decides the visibility.
  s.bar->SetProgress(-3.f);
  EXPECT_FLOAT_EQ(s.bar->Progress(), 0.f);
  EXPECT_TRUE(s.barObject->activeSelf());
  s.bar->SetProgress(1.f);
  EXPECT_FALSE(s.barObject->activeSelf());
  // A canvas draws the background and the fill.
  s.bar->IgnoreProgress = true;
  // The full bar above hid the object, and with IgnoreProgress set the test switches it on by
  // hand.
  s.barObject->SetActive(true);
  s.bar->SetProgress(0.5f);
  EXPECT_EQ(s.barObject->GetComponent<platform::ui::WorldSpaceCanvas>()->CollectDrawList().size(), 2u);
}

TEST(HitpointsBar, IgnoringProgressLeavesVisibilityToTheOwner) {
  BarScene s;
  s.world.Frame(0.02f);
  s.bar->IgnoreProgress = true;
  s.bar->SetProgress(0.3f);
  // Still hidden from its full start: 0.3 would have shown it without the flag.
  EXPECT_FALSE(s.barObject->activeSelf());
  s.barObject->SetActive(true);
  s.bar->SetProgress(1.f);
  EXPECT_TRUE(s.barObject->activeSelf());
  s.bar->IgnoreProgress = false;
  // Applies the visibility rule again to the stored progress of 1, so the full bar hides.
  s.bar->RefreshProgress();
  EXPECT_FALSE(s.barObject->activeSelf());
}

TEST(HitpointsBar, ProgressSetBeforeItStartsIsKeptAndItFacesTheCamera) {
  BarScene s;
  // Its owner sets it up first (the soldier does so on registration), then the bar starts.
  s.bar->SetProgress(0.6f);
  s.world.Frame(0.02f);
  EXPECT_TRUE(s.barObject->activeSelf());
  EXPECT_NEAR(s.bar->Progress(), 0.6f, 1e-6f);
  const glm::quat a = s.barObject->transform().rotation(), b = s.camera->transform().rotation();
  // A quaternion and its negative are the same rotation, so the absolute dot product is compared
  // with 1.
  EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.f, 1e-5f);
}

}  // namespace
}  // namespace shared::testing
