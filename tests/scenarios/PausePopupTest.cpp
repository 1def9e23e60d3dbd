// The pause button in the corner of the play screen, tapped as a player taps it, opens the
// pause dialog, which stops time once it is on screen; its continue button lets time run
// again and the dialog's scene goes. A touch on the dialog never walks the soldier.
#include <gtest/gtest.h>

#include "audio/GameSound.h"
#include "audio/SoundsManager.h"
#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "platform/audio/AudioDevice.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/input/ScriptedTouchSource.h"
#include "platform/ui/RectTransform.h"
#include "shared/Signals.h"
#include "support/WholeGameTest.h"

namespace {

class PausePopup : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("pause_popup");
    ASSERT_NO_FATAL_FAILURE(Boot());
  }
  // A quick tap on the middle of the object's rectangle.
  void Tap(platform::core::GameObject& object) {
    auto* rect = object.GetComponent<platform::ui::RectTransform>();
    ASSERT_NE(rect, nullptr) << object.name;
    game_->scriptedTouches().Press(rect->screenRect().center());
    game_->Frame(kDt);
    game_->scriptedTouches().Release();
    game_->Frame(kDt);
  }
};

TEST_F(PausePopup, ThePauseButtonStopsTimeUntilContinue) {
  platform::core::LogCapture log;
  Frames(0.5f);
  platform::core::GameObject* pause = game_->world().Find("PauseButton");
  ASSERT_NE(pause, nullptr);
  ASSERT_NO_FATAL_FAILURE(Tap(*pause));
  Frames(1);
  ASSERT_NE(game_->world().GetSceneByName("PausePopup"), nullptr);
  EXPECT_EQ(game_->world().time().timeScale, 0.f);
  const glm::vec3 soldierAt = soldier_->transform().position();

  platform::core::GameObject* resume = game_->world().Find("ContinueButton");
  ASSERT_NE(resume, nullptr);
  ASSERT_NO_FATAL_FAILURE(Tap(*resume));
  EXPECT_EQ(game_->world().time().timeScale, 1.f);
  Frames(1);
  EXPECT_EQ(game_->world().GetSceneByName("PausePopup"), nullptr);
  EXPECT_LT(glm::distance(soldier_->transform().position(), soldierAt), 0.05f) << "the taps did not walk him";
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST_F(PausePopup, TheShopHidesThePauseButtonUntilItCloses) {
  Frames(0.5f);
  platform::core::GameObject* pause = game_->world().Find("PauseButton");
  ASSERT_NE(pause, nullptr);
  context_->injector().Get<shared::ShowShopPopupSignal>()->Dispatch();
  EXPECT_FALSE(pause->activeSelf());
  context_->injector().Get<shared::HideShopPopupSignal>()->Dispatch();
  EXPECT_TRUE(pause->activeSelf());
}

// The three toggles of the pause popup, tapped: each silences what it names at once and the
// choice holds after the game is started again; the pause holds the game's sound meanwhile.
TEST_F(PausePopup, TheSettingsSilenceWhatTheyNameAtOnceAndHoldAfterARestart) {
  Frames(0.5f);
  auto* sounds = context_->injector().Get<audio::SoundsManager>();
  auto* device = game_->world().Facility<platform::audio::AudioDevice>();
  ASSERT_TRUE(sounds && device);
  auto musicOnAir = [&] {
    audio::GameSound* track = sounds->Music().PlayingSound();
    return track && track->IsPlaying();
  };
  ASSERT_TRUE(musicOnAir()) << "calm music from the start";
  ASSERT_NO_FATAL_FAILURE(Tap(*game_->world().Find("PauseButton")));
  Frames(1);
  EXPECT_TRUE(device->paused());
  for (const char* name : {"MusicButton", "SoundsButton", "VibrationsButton"}) {
    platform::core::GameObject* toggle = game_->world().Find(name);
    ASSERT_NE(toggle, nullptr) << name;
    ASSERT_NO_FATAL_FAILURE(Tap(*toggle));
    EXPECT_FALSE(toggle->transform().Find("On")->gameObject().activeSelf()) << name;
  }
  EXPECT_FALSE(musicOnAir());
  const data::SaveInfo* save = context_->injector().Get<data::DataManager>()->SaveInfo();
  EXPECT_FALSE(save->Music);
  EXPECT_FALSE(save->Sounds);
  EXPECT_FALSE(save->Vibrations);
  ASSERT_NO_FATAL_FAILURE(Tap(*game_->world().Find("ContinueButton")));
  EXPECT_FALSE(device->paused());

  ASSERT_NO_FATAL_FAILURE(Boot());
  Frames(1);
  sounds = context_->injector().Get<audio::SoundsManager>();
  EXPECT_FALSE(sounds->IsMusicOn());
  EXPECT_FALSE(sounds->IsSoundsOn());
  EXPECT_FALSE(sounds->Music().PlayingSound() && sounds->Music().PlayingSound()->IsPlaying());
}

}  // namespace
