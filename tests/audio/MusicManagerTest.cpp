/*
 * Runs the music side of the sounds service in small scripted scenes and checks which track plays,
 * at what volume and for how many passes. Each test writes its sound table first and then starts
 * the services. Time moves only through Frames, in steps of 1/60 s, while signals and the saved
 * music setting switch between the calm list, the attack list and silence.
 */
#include <gtest/gtest.h>

#include <set>

#include "audio/AudioTestScene.h"

namespace audiotest {
namespace {

// Two calm tracks and two attack tracks of 2 s each; fades of 0.5 s.
class MusicManagerTest : public AudioScene {
 protected:
  // The base SetUp goes first because it creates soundsOptions. Loop times of {2, 2} leave no
  // choice in the draw, so a 2 s track lasts exactly 4 s.
  void SetUp() override {
    AudioScene::SetUp();
    soundsOptions->Sounds = {Music(SoundType::MusicNoAttack1, "Sounds/Calm1", false, {2, 2}),
                             Music(SoundType::MusicAttack1, "Sounds/Attack1", true, {2, 2}),
                             Music(SoundType::MusicNoAttack2, "Sounds/Calm2", false, {2, 2}),
                             Music(SoundType::MusicAttack2, "Sounds/Attack2", true, {2, 2})};
  }
  // The clips are added before Start, which gives a 1 s tone to the table's paths that have none
  // yet.
  void StartWithClips() {
    for (const char* path : {"Sounds/Calm1", "Sounds/Calm2", "Sounds/Attack1", "Sounds/Attack2"}) ClipOf(path, 2.f);
    Start();
  }
  // Without a track the result is -1, so a missing track cannot pass for one at volume 0.
  float Volume() const { return Track() ? Track()->audioSource->volume : -1.f; }
};

TEST_F(MusicManagerTest, CalmMusicPlaysFromTheStartWithAFadeIn) {
  StartWithClips();
  EXPECT_EQ(sounds->Music().NoAttackIds().size(), 2u);
  EXPECT_EQ(sounds->Music().AttackIds().size(), 2u);
  EXPECT_EQ(TrackName(), "MusicNoAttack1");
  EXPECT_FLOAT_EQ(Volume(), 0.f);
  Frames(0.25f);
  // Half of the 0.5 s fade gives half of the table's 0.8; one frame moves the volume by about
  // 0.027, well inside the tolerance.
  EXPECT_NEAR(Volume(), 0.4f, 0.05f);
  Frames(0.5f);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);
}

TEST_F(MusicManagerTest, ATrackPlaysItsPassesFadesOutOnTheLastAndHandsOverToTheNext) {
  StartWithClips();
  audio::GameSound* first = Track();
  Frames(2.1f);  // into the second of two passes
  EXPECT_EQ(Track(), first);
  EXPECT_TRUE(first->IsPlaying());
  Frames(1.6f);  // 3.7 s: inside the last 0.5 s, fading
  EXPECT_LT(first->audioSource->volume, 0.8f);
  // 4.2 s in all, past the two passes of 2 s.
  Frames(0.5f);
  EXPECT_EQ(TrackName(), "MusicNoAttack2");
  EXPECT_FALSE(first->IsPlaying());
  Frames(4.2f);  // the second calm track's two passes: the list wraps around
  EXPECT_EQ(TrackName(), "MusicNoAttack1");
}

TEST_F(MusicManagerTest, TheAttackReplacesCalmMusicAtOnceAndKeepsItsOwnTrack) {
  StartWithClips();
  Frames(1);
  audio::GameSound* calm = Track();
  Signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_FALSE(calm->IsPlaying());  // no fade-out of the old one
  EXPECT_EQ(TrackName(), "MusicAttack1");
  EXPECT_FLOAT_EQ(Volume(), 0.f);
  Frames(0.3f);
  audio::GameSound* attack = Track();
  // The second signal comes 0.3 s into the attack track, so a restart would put its time back near
  // 0.
  Signal<shared::StartAttackSignal>().Dispatch();
  EXPECT_EQ(Track(), attack);
  EXPECT_GT(attack->audioSource->time(), 0.2f);  // not restarted
}

TEST_F(MusicManagerTest, WinningTheAttackFadesOutAndSilenceHoldsUntilTheNextLevelStart) {
  StartWithClips();
  Signal<shared::StartAttackSignal>().Dispatch();
  Frames(1);
  Signal<shared::FlagCapturingAllowedSignal>().Dispatch();
  Frames(0.6f);
  EXPECT_TRUE(Playing().empty());
  // Switching music off and on would normally start the current list again; after a win it must
  // not.
  data->SaveMusic(false);
  data->SaveMusic(true);
  Frames(5);
  EXPECT_TRUE(Playing().empty());
  Signal<shared::LevelPlayStartSignal>().Dispatch();
  Frames(0.1f);
  // The calm list goes on from where it stood: its first track was used at the start, so the
  // second one follows.
  EXPECT_EQ(Playing(), std::vector<std::string>{"MusicNoAttack2"});
}

TEST_F(MusicManagerTest, MusicOffStopsAtOnceAndOnAgainPlaysTheCurrentList) {
  StartWithClips();
  Signal<shared::StartAttackSignal>().Dispatch();
  data->SaveMusic(false);
  EXPECT_TRUE(Playing().empty());
  Frames(3);
  EXPECT_TRUE(Playing().empty());  // no pass starts while music is off
  data->SaveMusic(true);
  // Music switched on again takes the next attack track, not the interrupted one.
  EXPECT_EQ(TrackName(), "MusicAttack2");
  EXPECT_TRUE(Track()->IsPlaying());
}

struct PassesCase {
  glm::vec2 loopTimes;
  std::set<int> allowed;
};

class LoopPassesTest : public AudioScene, public ::testing::WithParamInterface<PassesCase> {};

TEST_P(LoopPassesTest, APassCountIsDrawnFromBothEndsOfTheRange) {
  soundsOptions->Sounds = {Music(SoundType::MusicNoAttack1, "Sounds/Calm1", false, GetParam().loopTimes)};
  // Init is skipped, so the test makes the sounds itself.
  Start(false);
  std::set<int> seen;
  // With three equally likely values, 60 draws miss one of them less than once in a billion runs.
  for (int i = 0; i < 60; ++i) {
    const int id = sounds->CreateUniqueSoundId(SoundType::MusicNoAttack1, nullptr, false);
    seen.insert(sounds->GameSoundById(id)->LoopTimes());
  }
  EXPECT_EQ(seen, GetParam().allowed);
}

// Both ends can be drawn, 0 included; 3.9 and 3.2, fractional and in reverse order, leave only 3.
INSTANTIATE_TEST_SUITE_P(Ranges, LoopPassesTest,
                         ::testing::Values(PassesCase{{2, 4}, {2, 3, 4}}, PassesCase{{0, 1}, {0, 1}},
                                           PassesCase{{3.9f, 3.2f}, {3}}));

TEST_F(MusicManagerTest, ATrackDrawnWithNoPassesPlaysOnceWithoutFadeAndStartsNothing) {
  soundsOptions->Sounds = {Music(SoundType::MusicNoAttack1, "Sounds/Calm1", false, {0, 0}),
                           Music(SoundType::MusicNoAttack2, "Sounds/Calm2", false, {2, 2})};
  StartWithClips();
  ASSERT_EQ(Track()->LoopTimes(), 0);
  // 1.8 s lies in the clip's last 0.5 s, where a track with counted passes would be fading.
  Frames(1.8f);
  EXPECT_FLOAT_EQ(Volume(), 0.8f);  // no fade-out towards the end
  Frames(1.f);
  EXPECT_TRUE(Playing().empty());
  // The second calm track is in the table to show that it is not started.
  Frames(3.f);
  EXPECT_TRUE(Playing().empty());
}

}  // namespace
}  // namespace audiotest
