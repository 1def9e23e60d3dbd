/*
 * Runs the sound manager in a simulated audio scene and checks which sources exist and which are
 * playing. The fixture fills the sound table, and a test may still add to it before calling Start.
 * After that the manager is driven by sound type for one-shots, or by the id from
 * CreateUniqueSoundId for lasting sources. Frames moves simulated time on, so lifetimes and pauses
 * show up as source counts and clip positions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioTestScene.h"
#include "platform/core/Log.h"

namespace audiotest {
namespace {

using ::testing::ElementsAre;

class SoundsManagerTest : public AudioScene {
 protected:
  void SetUp() override {
    AudioScene::SetUp();
    // LuckyShot has no entry here, and the missing-type test depends on that; adding one would
    // give that test a sound to play.
    soundsOptions->Sounds = {Entry(SoundType::PlayerPay, {"Sounds/Coin"}),
                             Entry(SoundType::PlayerWalk, {"Sounds/Step1", "Sounds/Step2"}),
                             Entry(SoundType::PopupClose, {"Sounds/Close"})};
    // Sets the flag on PopupClose because it is last in the list; an entry added after it would
    // take the flag instead.
    soundsOptions->Sounds.back().IgnorePause = true;
  }
};

TEST_F(SoundsManagerTest, OneShotSoundsAtItsTargetAndGoesASecondAfterItsClip) {
  ClipOf("Sounds/Coin", 0.5f);
  Start();
  auto& target = world.CreateGameObject("Tower");
  target.transform().SetPosition({10, 0, -2});
  sounds->PlayByType(SoundType::PlayerPay, &target);
  ASSERT_EQ(Sources(), 1);
  EXPECT_THAT(Playing(), ElementsAre("PlayerPay"));
  EXPECT_EQ(container->transform().GetChild(0).position(), glm::vec3(10, 0, -2));
  // The source is due to go at 0.5 + 1 = 1.5 s, so 1.3 s falls just before that and 1.3 + 0.4 =
  // 1.7 s just after.
  Frames(1.3f);
  EXPECT_EQ(Sources(), 1);  // the clip (0.5 s) is over, its second is not
  Frames(0.4f);
  EXPECT_EQ(Sources(), 0);
}

TEST_F(SoundsManagerTest, OneShotWithoutTargetSoundsAtThePlayer) {
  Start();
  sounds->PlayByType(SoundType::PlayerPay);
  ASSERT_EQ(Sources(), 1);
  EXPECT_EQ(container->transform().GetChild(0).position(), glm::vec3(3, 0, 4));
}

TEST_F(SoundsManagerTest, ATypeWithoutEntryIsLoggedAndStaysSilent) {
  Start();
  platform::core::LogCapture log;
  sounds->PlayByType(SoundType::LuckyShot);
  EXPECT_EQ(sounds->CreateUniqueSoundId(SoundType::LuckyShot, nullptr, false), -1);
  EXPECT_EQ(Sources(), 0);
  EXPECT_TRUE(log.Contains("SoundsManager -> Can't find sound for type: LuckyShot"));
}

TEST_F(SoundsManagerTest, UniqueSoundsAreMadeOnceAndPlayedById) {
  Start();
  // Asking again with the same type, target and flag gives the same id; a different flag alone
  // gives a second source.
  const int walk = sounds->CreateUniqueSoundId(SoundType::PlayerWalk, nullptr, true);
  EXPECT_EQ(sounds->CreateUniqueSoundId(SoundType::PlayerWalk, nullptr, true), walk);
  const int other = sounds->CreateUniqueSoundId(SoundType::PlayerWalk, nullptr, false);
  EXPECT_NE(other, walk);
  EXPECT_EQ(Sources(), 2);
  sounds->PlayById(walk);
  EXPECT_TRUE(sounds->IsPlayingById(walk));
  const std::string firstClip = sounds->GameSoundById(walk)->CurrentPath();
  EXPECT_TRUE(firstClip == "Sounds/Step1" || firstClip == "Sounds/Step2");
  sounds->StopById(walk);
  EXPECT_FALSE(sounds->IsPlayingById(walk));
  Frames(3);
  EXPECT_EQ(Sources(), 2);  // unique sources stay for the scene

  platform::core::LogCapture log;
  sounds->StopById(7);
  EXPECT_TRUE(log.Contains("SoundsManager -> Can't find unique sound to stop for id: 7"));
  EXPECT_EQ(sounds->GameSoundById(-1), nullptr);
  EXPECT_TRUE(log.Contains("SoundsManager -> Can't find unique sound by id: -1"));
}

TEST_F(SoundsManagerTest, SoundsOffPlaysNothingStopsEverythingButMusicAndStopsNothingLater) {
  // The music starts without a play call, which is why three sounds play below although the test
  // starts only two.
  soundsOptions->Sounds.push_back(Music(SoundType::MusicNoAttack1, "Sounds/Calm", false, {2, 2}));
  Start();
  const int walk = sounds->CreateUniqueSoundId(SoundType::PlayerWalk, nullptr, true);
  sounds->PlayById(walk);
  sounds->PlayByType(SoundType::PlayerPay);
  ASSERT_EQ(Playing().size(), 3u);

  data->SaveSounds(false);
  EXPECT_THAT(Playing(), ElementsAre("MusicNoAttack1"));
  sounds->PlayByType(SoundType::PlayerPay);
  sounds->PlayById(walk);
  EXPECT_THAT(Playing(), ElementsAre("MusicNoAttack1"));

  // A unique sound started before the switch, on again, is not stopped by a StopById while off.
  data->SaveSounds(true);
  sounds->PlayById(walk);
  data->SaveSounds(false);
  sounds->PlayById(walk);
  EXPECT_FALSE(sounds->IsPlayingById(walk));
}

TEST_F(SoundsManagerTest, PauseHoldsAllButPauseExemptSources) {
  Start();
  const int walk = sounds->CreateUniqueSoundId(SoundType::PlayerWalk, nullptr, true);
  const int close = sounds->CreateUniqueSoundId(SoundType::PopupClose, nullptr, true);
  sounds->PlayById(walk);
  sounds->PlayById(close);
  sounds->Pause(true);
  Frames(0.5f);
  EXPECT_TRUE(device.paused());
  // Only the pause-exempt clip runs on through the half second; the other clip counts its 0.25 s
  // from the resume.
  EXPECT_NEAR(sounds->GameSoundById(close)->audioSource->time(), 0.5f, 0.05f);
  EXPECT_NEAR(sounds->GameSoundById(walk)->audioSource->time(), 0.f, 0.02f);
  sounds->Pause(false);
  Frames(0.25f);
  EXPECT_NEAR(sounds->GameSoundById(walk)->audioSource->time(), 0.25f, 0.05f);
}

}  // namespace
}  // namespace audiotest
