// Recording the mix through the loopback device, and reading the shipped Ogg Vorbis clips.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/VorbisReader.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace platform::audio;
namespace fs = std::filesystem;

namespace {

// A mono 440 Hz sine at 22050 Hz; one second gives 22050 samples. Its RMS is the amplitude divided
// by the square root of two, so 0.5 gives about 0.35, the level the recording test measures
// against.
std::shared_ptr<AudioClip> Tone(float seconds, float amplitude) {
  std::vector<float> samples(static_cast<size_t>(seconds * 22050));
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = amplitude * std::sin(2.f * 3.14159265f * 440.f * static_cast<float>(i) / 22050.f);
  return AudioClip::FromFloatSamples("tone", samples, 1, 22050);
}

// RMS of the recorded clip between two times, both channels.
float Rms(const AudioClip& clip, float from, float to) {
  // Summed in double, since a window holds tens of thousands of small squares: 0.05 to 0.45 s at
  // 44100 Hz is about 17640 frames, or 35280 samples over two channels.
  double sum = 0;
  int n = 0;
  for (int f = static_cast<int>(from * clip.frequency()); f < static_cast<int>(to * clip.frequency()); ++f)
    for (int c = 0; c < clip.channels(); ++c, ++n) sum += clip.GetSample(f, c) * clip.GetSample(f, c);
  // An empty window gives 0 instead of dividing by zero.
  return n ? static_cast<float>(std::sqrt(sum / n)) : 0.f;
}

class Recording : public ::testing::Test {
 protected:
  // Removing a file that was never written is not an error for fs::remove, so the fixture also
  // suits tests whose recording is refused.
  void TearDown() override { fs::remove(file); }
  // The process id keeps test processes running side by side from writing to the same file.
  fs::path file = fs::temp_directory_path() / ("recording_test_" + std::to_string(::getpid()) + ".wav");
};

TEST_F(Recording, TheFileHoldsWhatPlayedFrameByFrameAndThePauseIsSilence) {
  platform::core::World world;
  AudioDevice device(true);  // no speaker: the loopback device still mixes
  device.Install(world);
  // Recording has to begin before any source plays; the next test shows that a later start is
  // refused.
  ASSERT_TRUE(device.RecordTo(file.string()));
  auto& object = world.CreateGameObject("source");
  auto* source = object.AddComponent<AudioSource>();
  source->SetClip(Tone(1.f, 0.5f));
  source->Play();
  for (int i = 0; i < 30; ++i) world.Frame(1.f / 60);  // 0.5 s of tone
  device.SetPaused(true);
  for (int i = 0; i < 30; ++i) world.Frame(1.f / 60);  // 0.5 s paused
  device.SetPaused(false);
  for (int i = 0; i < 60; ++i) world.Frame(1.f / 60);  // the other half, then silence
  // Recording is stopped before the file is read back below, so the reader meets a finished file.
  device.StopRecording();

  platform::core::LogCapture log;
  auto clip = WavReader::Load(file.string(), "recorded");
  ASSERT_NE(clip, nullptr) << log.Text();
  EXPECT_EQ(clip->channels(), 2);
  EXPECT_EQ(clip->frequency(), 44100);
  // One frame of sound per game frame.
  EXPECT_NEAR(clip->length(), 120.f / 60, 0.005f);
  // A centred mono source is spread over both channels, each below the tone's own 0.35.
  EXPECT_GT(Rms(*clip, 0.05f, 0.45f), 0.15f);
  // The pause is written as silence and not left out, which is why the clip still lasts the full
  // 120 frames, or 2 s. Each window stays at least 0.05 s clear of the changes at 0.5, 1.0 and 1.5
  // s.
  EXPECT_LT(Rms(*clip, 0.55f, 0.95f), 0.01f);
  // Shows that the source stood still during the pause. Had it run on, the one-second tone would
  // have ended at 1.0 s and this window would be silent.
  EXPECT_GT(Rms(*clip, 1.05f, 1.45f), 0.15f);
  EXPECT_LT(Rms(*clip, 1.6f, 1.95f), 0.01f);
}

TEST_F(Recording, StartingLateOrToABadFileIsRefusedAndTheDeviceGoesOn) {
  platform::core::World world;
  AudioDevice device(true);
  device.Install(world);
  platform::core::LogCapture log;
  EXPECT_FALSE(device.RecordTo("/nonexistent-folder/x.wav"));
  EXPECT_FALSE(device.isRecording());
  auto& object = world.CreateGameObject("source");
  auto* source = object.AddComponent<AudioSource>();
  source->SetClip(Tone(1.f, 0.5f));
  source->Play();
  // The path is good this time; the refusal comes from the source that is already playing.
  // Together with the bad folder above, that makes the two errors expected at least.
  EXPECT_FALSE(device.RecordTo(file.string()));
  EXPECT_GE(log.Errors(), 2);
  world.Frame(1.f / 60);
  EXPECT_TRUE(source->isPlaying());
}

TEST(VorbisReader, DecodesAShippedClipAndRefusesBrokenBytes) {
  platform::core::LogCapture log;
  auto coin = VorbisReader::Load(std::string(GAME_CONTENT_DIR) + "/Sounds/Player/Coin.ogg", "coin");
  ASSERT_NE(coin, nullptr) << log.Text();
  EXPECT_EQ(coin->channels(), 1);
  EXPECT_EQ(coin->frequency(), 22050);
  EXPECT_GT(coin->length(), 0.1f);
  EXPECT_LT(coin->length(), 0.5f);

  // Begins with the OggS marker that opens an Ogg page, so the reader gets past a check of the
  // first bytes and has to refuse what follows.
  const std::vector<uint8_t> junk = {'O', 'g', 'g', 'S', 0, 2, 7, 7, 7, 7};
  EXPECT_EQ(VorbisReader::Parse(junk, "junk", "junk.ogg"), nullptr);
  EXPECT_EQ(VorbisReader::Parse({}, "empty", "empty.ogg"), nullptr);
  // One error for each refused input and none from the good clip. The message names the file, so a
  // bad clip can be found from the log.
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_TRUE(log.Contains("junk.ogg"));
}

TEST(AudioClipCache, ACompressedClipWinsOverAWavOfTheSameName) {
  const fs::path dir = fs::temp_directory_path() / ("clip_cache_ogg_" + std::to_string(::getpid()));
  fs::create_directories(dir / "Sounds");
  fs::copy_file(std::string(GAME_CONTENT_DIR) + "/Sounds/Player/Coin.ogg", dir / "Sounds/Coin.ogg");
  // Plain text, not wave data. The cache finishing with no logged error shows that it never tried
  // to parse this file once the .ogg was found.
  std::ofstream(dir / "Sounds/Coin.wav") << "not read";
  AudioClipCache cache(dir.string());
  platform::core::LogCapture log;
  auto clip = cache.Load("Sounds/Coin");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frequency(), 22050);
  EXPECT_EQ(log.Errors(), 0);
  fs::remove_all(dir);
}

TEST(AudioClipCache, PreloadedClipsAreTheFilesAndTheirErrorsAreLoggedWhenLoaded) {
  const fs::path dir = fs::temp_directory_path() / ("clip_cache_preload_" + std::to_string(::getpid()));
  fs::create_directories(dir / "Sounds/Music");
  const std::string shipped = std::string(GAME_CONTENT_DIR) + "/Sounds/Player/Coin.ogg";
  fs::copy_file(shipped, dir / "Sounds/Coin.ogg");
  fs::copy_file(shipped, dir / "Sounds/Music/Track.ogg");
  std::ofstream(dir / "Sounds/Broken.ogg") << "OggS but not really";
  std::ofstream(dir / "Elsewhere.ogg") << "outside the folder: not read ahead";
  platform::core::LogCapture log;
  // Decoded without the cache, as the reference that the preloaded clips must match in samples and
  // frequency.
  const auto direct = VorbisReader::Load(shipped, "direct");
  ASSERT_NE(direct, nullptr);
  {
    AudioClipCache cache(dir.string());
    cache.Preload("Sounds");
    // Asked for twice over, and in another order than they are decoded in.
    for (int pass = 0; pass < 2; ++pass) {
      for (const char* path : {"Sounds/Music/Track", "Sounds/Coin"}) {
        SCOPED_TRACE(path);
        auto clip = cache.Load(path);
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->data(), direct->data());
        EXPECT_EQ(clip->frequency(), direct->frequency());
        // A second load hands back the very same clip object, not another decode of the file.
        EXPECT_EQ(cache.Load(path), clip);
      }
    }
    // Broken.ogg lies in the preloaded folder, yet its failure is not in the log until somebody
    // asks for that clip.
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(cache.Load("Sounds/Broken"), nullptr);
    // The failure is remembered: the second request gives null again without logging a second
    // error.
    EXPECT_EQ(cache.Load("Sounds/Broken"), nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("Broken.ogg"));
    EXPECT_EQ(cache.Load("Elsewhere"), nullptr);  // a broken file, read on first use
    EXPECT_EQ(log.Errors(), 2);
  }
  {
    // Going away while decoding ahead: nothing is left running or leaked.
    AudioClipCache cache(dir.string());
    cache.Preload("Sounds");
  }
  // Both caches have gone out of scope by now, so no read-ahead can still be using the folder.
  fs::remove_all(dir);
}

}  // namespace
