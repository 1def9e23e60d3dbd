#include <gmock/gmock.h>

#include "UiFixture.h"

namespace platform::ui::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// background (full screen) < panel < icon and label on the panel.
class RaycastTest : public UiFixture {
 protected:
  RaycastTest() {
    auto& canvas = MakeCanvas();
    root = &canvas;
    background = &MakeRect("background", canvas, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    background->AddComponent<Image>();
    panel = &MakeImage("panel", canvas, {360, 640}, {400, 400});
    // Positions count from the panel's bottom-left corner, so (200, 200) in the 400-wide panel is
    // the screen's centre again.
    icon = &MakeImage("icon", *panel, {200, 200}, {100, 100});
    auto& label = MakeRect("label", *panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // Covers the whole panel and is drawn above the icon, but must not turn up in the results.
    label.AddComponent<Text>()->raycastTarget = false;
  }
  const glm::vec2 center{360, 640};
  core::GameObject* root;
  core::GameObject* background;
  core::GameObject* panel;
  core::GameObject* icon;
};

TEST_F(RaycastTest, TopmostFirst) {
  EXPECT_THAT(NamesUnder(center), ElementsAre("icon", "panel", "background"));
  // Outside the panel, which spans x 160 to 560 and y 440 to 840.
  EXPECT_THAT(NamesUnder({10, 10}), ElementsAre("background"));
}

TEST_F(RaycastTest, GoesThroughAGroupThatDoesNotBlockRaycasts) {
  auto* group = panel->AddComponent<CanvasGroup>();
  group->blocksRaycasts = false;
  EXPECT_THAT(NamesUnder(center), ElementsAre("background"));
  // A group that ignores its parents blocks again below a non-blocking one.
  icon->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
  EXPECT_THAT(NamesUnder(center), ElementsAre("icon", "background"));
  // A disabled group has no effect.
  group->SetEnabled(false);
  EXPECT_THAT(NamesUnder(center), ElementsAre("icon", "panel", "background"));
}

TEST_F(RaycastTest, NothingInactiveOrDisabledIsHitEvenInTheSameFrame) {
  Frame();
  panel->SetActive(false);  // takes its icon along
  EXPECT_THAT(NamesUnder(center), ElementsAre("background"));
  panel->SetActive(true);
  // Disabling one image takes out that element alone, unlike deactivating an object, which takes
  // its children along.
  icon->GetComponent<Image>()->SetEnabled(false);
  EXPECT_THAT(NamesUnder(center), ElementsAre("panel", "background"));
  panel->GetComponent<Image>()->raycastTarget = false;
  EXPECT_THAT(NamesUnder(center), ElementsAre("background"));
}

TEST_F(RaycastTest, HigherSortingOrderCanvasIsHitFirst) {
  auto& popup = MakeCanvas("popup", 10);
  MakeImage("dialog", popup, {360, 640}, {100, 100});
  auto& hud = MakeCanvas("hud", 5);  // registered later, sorted below the popup
  MakeImage("hudButton", hud, {360, 640}, {100, 100});
  EXPECT_THAT(NamesUnder(center), ElementsAre("dialog", "hudButton", "icon", "panel", "background"));
  // A canvas given a new order moves there from the next frame on.
  hud.GetComponent<Canvas>()->sortingOrder = 20;
  Frame();
  EXPECT_THAT(NamesUnder(center), ElementsAre("hudButton", "dialog", "icon", "panel", "background"));
  popup.SetActive(false);
  EXPECT_THAT(NamesUnder(center), ElementsAre("hudButton", "icon", "panel", "background"));
}

TEST_F(RaycastTest, DestroyedObjectsAndCanvasesDropOut) {
  world.Destroy(*icon);  // deferred, but already out of ray casts
  EXPECT_THAT(NamesUnder(center), ElementsAre("panel", "background"));
  Frame();
  EXPECT_THAT(NamesUnder(center), ElementsAre("panel", "background"));
  // Destroying the canvas object removes the elements under it as well.
  world.Destroy(*root);
  Frame();
  EXPECT_THAT(NamesUnder(center), IsEmpty());
}

TEST_F(RaycastTest, CanvasesMadeBeforeTheEventSystemAreFound) {
  EventSystem late;
  events.Uninstall();
  late.Install(world);
  // The icon, the panel and the background: installing has to pick up canvases that already exist
  // in the world.
  EXPECT_THAT(late.RaycastAll(center).size(), 3u);
}

}  // namespace
}  // namespace platform::ui::testing
