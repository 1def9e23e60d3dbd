// The popup queue over real popup scenes in a headless game: one popup on screen at a time,
// the next loading only once the first is gone; a preloaded popup shown before its load ends
// shows with the show's parameters; closing unloads the scene; a missing scene is dropped
// without holding up the queue; a pausing popup stops time only once its fade-in has ended.
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "app/AvoidCollisionView.h"
#include "app/PausePopupView.h"
#include "app/ViewsManager.h"
#include "data/DataManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "shared/Signals.h"
#include "shared/popups/SceneViewInfo.h"
#include "support/PopupTestGame.h"

namespace {

using shared::SceneViewType;

// Boots a game with two popup scenes and records what the view signals report, so tests can check
// both the order of events and the scenes themselves.
struct ViewsManagerTest : ::testing::Test {
  test_support::PopupTestGame game;
  app::ViewsManager* views = nullptr;
  std::vector<std::string> loaded;  // "<type>:<parameter>" of every popup shown
  int unloadingStarted = 0, unloaded = 0;

  void SetUp() override {
    // Popup scenes are written before Boot. ShopPopup gets none, which the missing-scene test
    // relies on.
    game.WriteScene("PausePopup",
                    test_support::PopupSceneJson("PausePopupView",
                                                 R"(, "pauseGame": true, "continueButton": {"ref": "continue"})"));
    game.WriteScene("AvoidCollisionPopup",
                    test_support::PopupSceneJson("AvoidCollisionView", R"(, "continueButton": {"ref": "continue"})"));
    game.Boot();
    views = game.Get<app::ViewsManager>();
    game.Get<shared::OnSceneViewLoadedSignal>()->AddListener([this](shared::SceneViewInfo* info) {
      // The pointer form of any_cast gives null instead of throwing when the parameter is absent
      // or not an int; such a popup is recorded with "-". The number in front is the enum value: 6
      // for AvoidCollisionPopup, 7 for PausePopup.
      const int* p = std::any_cast<int>(&info->Parameters);
      loaded.push_back(std::to_string(static_cast<int>(info->Type)) + ":" + (p ? std::to_string(*p) : "-"));
    });
    game.Get<shared::OnSceneViewUnloadingStartedSignal>()->AddListener(
        [this](shared::SceneViewInfo*) { ++unloadingStarted; });
    game.Get<shared::OnSceneViewUnloadedSignal>()->AddListener([this](shared::SceneViewInfo*) { ++unloaded; });
  }
  // Tells whether the scene is loaded, not whether it is visible: a preloaded popup counts as open
  // while its body is inactive.
  bool SceneOpen(const char* name) { return game.world().GetSceneByName(name) != nullptr; }
  void ClickContinue(const char* scene) {
    auto* button = game.InScene(scene, "ContinueButton")->GetComponent<platform::ui::Button>();
    // Asserting the result makes a refused click show up here and not later as a popup that fails
    // to close.
    ASSERT_TRUE(button->Click()) << scene;
  }
};

TEST_F(ViewsManagerTest, TwoRequestsShowOneAfterTheOtherAndClosingUnloads) {
  views->ShowDialogPopup(SceneViewType::AvoidCollisionPopup, 1);
  views->ShowDialogPopup(SceneViewType::PausePopup, 2);
  game.Frames(3);
  EXPECT_EQ(loaded, (std::vector<std::string>{"6:1"}));
  EXPECT_TRUE(SceneOpen("AvoidCollisionPopup"));
  EXPECT_FALSE(SceneOpen("PausePopup")) << "the second waits, not even loading";
  // The queue counts the popup on screen as well as the waiting one.
  EXPECT_EQ(views->DialogPopupsOrder().size(), 2u);

  game.Seconds(0.6f);  // the fade-in
  ClickContinue("AvoidCollisionPopup");
  // Partway through the fade-out. The next 0.4 s brings the total to 0.7 s, by which time
  // unloading must have begun.
  game.Seconds(0.3f);
  EXPECT_FALSE(SceneOpen("PausePopup")) << "not before the first one's fade-out has ended";
  EXPECT_EQ(unloadingStarted, 0);
  game.Seconds(0.4f);
  EXPECT_EQ(unloadingStarted, 1);
  // These frames cover the unloading of the first scene and the loading of the second, which
  // follows it without a new request.
  game.Frames(3);
  EXPECT_FALSE(SceneOpen("AvoidCollisionPopup"));
  EXPECT_EQ(unloaded, 1);
  EXPECT_TRUE(SceneOpen("PausePopup"));
  EXPECT_EQ(loaded, (std::vector<std::string>{"6:1", "7:2"}));
  EXPECT_EQ(views->ActiveSceneViews().size(), 1u);
  // The closed popup has left the queue, taking it from 2 to 1; the one now showing remains in it.
  EXPECT_EQ(views->DialogPopupsOrder().size(), 1u);
  EXPECT_TRUE(game.Get<data::DataManager>()->SaveInfo()->AvoidCollisionPopupShown);
}

TEST_F(ViewsManagerTest, APreloadShownBeforeItsLoadEndsShowsWithTheShowsParameters) {
  views->PreloadDialogPopup(SceneViewType::AvoidCollisionPopup);
  // No frame runs between the two requests, so the preload is still under way when the show
  // arrives and has to be taken over.
  views->ShowDialogPopup(SceneViewType::AvoidCollisionPopup, 7);
  game.Frames(3);
  EXPECT_EQ(loaded, (std::vector<std::string>{"6:7"}));
  // This list holds popups that are loaded but not shown; the popup has moved on to the active
  // ones.
  EXPECT_TRUE(views->LoadedSceneViews().empty());
  EXPECT_EQ(views->ActiveSceneViews().size(), 1u);
  int scenes = 0;
  // Each match adds 1. A lookup by name would not reveal a second copy.
  for (auto* s : game.world().scenes()) scenes += s->name() == "AvoidCollisionPopup";
  EXPECT_EQ(scenes, 1) << "one load serves both";
}

TEST_F(ViewsManagerTest, APreloadedPopupWaitsHiddenUntilShown) {
  views->PreloadDialogPopup(SceneViewType::AvoidCollisionPopup);
  game.Frames(3);
  // Repeating the preload of a waiting popup must not add a second entry.
  views->PreloadDialogPopup(SceneViewType::AvoidCollisionPopup);
  game.Frames(3);
  EXPECT_TRUE(loaded.empty());
  ASSERT_EQ(views->LoadedSceneViews().size(), 1u);
  EXPECT_FALSE(game.InScene("AvoidCollisionPopup", "Body")->activeSelf()) << "nothing on screen";
  views->ShowDialogPopup(SceneViewType::AvoidCollisionPopup, 3);
  // Checked without running a frame, so the loaded signal must be dispatched within the call to
  // show.
  EXPECT_EQ(loaded, (std::vector<std::string>{"6:3"})) << "at once: the scene is there";
  EXPECT_TRUE(game.InScene("AvoidCollisionPopup", "Body")->activeSelf());
}

TEST_F(ViewsManagerTest, AMissingPopupSceneIsDroppedAndTheQueueGoesOn) {
  platform::core::LogCapture log;
  views->ShowDialogPopup(SceneViewType::ShopPopup);
  views->ShowDialogPopup(SceneViewType::AvoidCollisionPopup, 4);
  game.Frames(4);
  // At least one error, since the count may include messages from other layers; the manager's own
  // message is checked by its text.
  EXPECT_GE(log.Errors(), 1);
  EXPECT_NE(log.Text().find("ViewsManager -> No popup scene: ShopPopup"), std::string::npos) << log.Text();
  game.Frames(3);
  EXPECT_EQ(loaded, (std::vector<std::string>{"6:4"}));
  // Only the second request is left, so the failed one did not stay behind and block the queue.
  EXPECT_EQ(views->DialogPopupsOrder().size(), 1u);
}

TEST_F(ViewsManagerTest, APausingPopupStopsTimeOnceShownAndStartsItOnClose) {
  views->ShowDialogPopup(SceneViewType::PausePopup);
  game.Frames(3);
  auto* body = game.InScene("PausePopup", "Body")->GetComponent<platform::ui::CanvasGroup>();
  ASSERT_TRUE(body);
  // Inside the fade-in, so the alpha lies strictly between 0 and 1. The further 0.4 s makes 0.65
  // s, past its end.
  game.Seconds(0.25f);
  EXPECT_GT(body->alpha, 0.f);
  EXPECT_LT(body->alpha, 1.f);
  EXPECT_EQ(game.world().time().timeScale, 1.f) << "the fade-in runs in normal time";
  game.Seconds(0.4f);
  EXPECT_EQ(body->alpha, 1.f);
  EXPECT_EQ(game.world().time().timeScale, 0.f);
  // Frames continue below while game time stands still, so the two readings must be exactly equal.
  const float frozen = game.world().time().time;
  game.Seconds(0.5f);
  EXPECT_EQ(game.world().time().time, frozen);
  // The click has to work at time scale 0, or a paused game could not be resumed from its popup.
  ClickContinue("PausePopup");
  // Time runs again within two frames of the click, without waiting for the scene to unload; that
  // is checked 0.7 s later.
  game.Frames(2);
  EXPECT_EQ(game.world().time().timeScale, 1.f);
  game.Seconds(0.7f);
  EXPECT_FALSE(SceneOpen("PausePopup"));
  EXPECT_TRUE(views->DialogPopupsOrder().empty());
}

}  // namespace
