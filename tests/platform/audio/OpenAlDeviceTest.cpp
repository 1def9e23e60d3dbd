#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace platform::audio;

namespace {
// OpenAL's null backend: the real output path runs with no sound card, as on CI.
const bool kNullDriver = [] { return setenv("ALSOFT_DRIVERS", "null", 1) == 0; }();
}  // namespace

TEST(OpenAlDevice, BehavesLikeTheSilentDevice) {
  ASSERT_TRUE(kNullDriver);
  platform::core::LogCapture log;
  platform::core::World world;
  AudioDevice device(false, 4);
  EXPECT_FALSE(device.isSilent());
  EXPECT_EQ(device.voiceCount(), 4);
  device.Install(world);
  device.SetMasterVolume(0.5f);

  ClipRecipe r;
  r.duration = 0.5f;
  auto* shot = world.CreateGameObject("shot").AddComponent<AudioSource>();
  shot->SetClip(ClipSynth::Make("shot", r));
  shot->spatialBlend = 1;
  auto* music = world.CreateGameObject("music").AddComponent<AudioSource>();
  music->SetClip(ClipSynth::Make("music", r));
  music->loop = true;
  shot->Play();
  music->Play();
  device.SetPaused(true);
  world.Frame(0.1f);
  EXPECT_NEAR(shot->time(), 0.f, 1e-5f);
  device.SetPaused(false);
  for (int i = 0; i < 5; ++i) world.Frame(0.1f);
  EXPECT_FALSE(shot->isPlaying());
  EXPECT_TRUE(music->isPlaying());
  // A new clip replaces the old one, whose buffer is then freed.
  music->SetClip(ClipSynth::Make("music2", r));
  music->Play();
  world.Frame(0.1f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(log.Errors(), 0);
}
