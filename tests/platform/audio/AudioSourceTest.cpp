/*
 * Runs audio sources against a silent device and steps the world by hand, so playback positions
 * and voice counts can be checked exactly without sound hardware. A source needs a clip and an
 * installed device to play; each frame then moves its position on, and the device decides who
 * holds a voice when there are too few. The tests cover timing, pausing, voice stealing, lifetime
 * on both sides, and the gain and position computed from the listener.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/RegisterAudioComponents.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

using namespace platform::audio;
using platform::core::GameObject;
using platform::core::World;

namespace {

// Silence is enough, since the tests look at time, voices and gain, not at samples.
std::shared_ptr<AudioClip> Clip(float seconds) { return ClipSynth::Silence("clip", seconds, 1000); }

// A tiny scene: a world with a silent device of a few voices.
class AudioSourceTest : public ::testing::Test {
 protected:
  // The device is installed before a test body runs, so sources created there can find it through
  // the world.
  explicit AudioSourceTest(int voices = 8) : device(true, voices) { device.Install(world); }

  // A lower priority number means a more important source; the default of 128 leaves room on both
  // sides.
  AudioSource& Source(float clipSeconds, int priority = 128, const char* name = "source") {
    GameObject& o = world.CreateGameObject(name);
    auto* s = o.AddComponent<AudioSource>();
    s->SetClip(Clip(clipSeconds));
    s->priority = priority;
    return *s;
  }
  void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) world.Frame(dt);
  }

  // Declared before the device, so it is built first and still exists when the device is
  // destroyed.
  World world;
  AudioDevice device;
};

class TwoVoices : public AudioSourceTest {
 protected:
  TwoVoices() : AudioSourceTest(2) {}
};

// Calls Play from inside a frame rather than between two frames. The flag keeps later updates from
// restarting the sound, which would set its position back to 0 each time.
struct Starter : platform::core::Component {
  AudioSource* source = nullptr;
  bool done = false;
  void Update() override {
    if (!done) source->Play();
    done = true;
  }
};

}  // namespace

TEST_F(AudioSourceTest, NonLoopingSourceStopsAfterItsLengthInRealTime) {
  struct Case {
    float pitch;
    int framesStillPlaying;  // 0.1 s frames
  };
  // Pitch changes how long the 0.5 s clip lasts. At pitch 2 it takes 0.25 s, so it plays after two
  // frames and has ended after the third; at 0.5 it takes 1 s and ends on the tenth.
  for (Case c : {Case{1.f, 4}, Case{2.f, 2}, Case{0.5f, 9}}) {
    SCOPED_TRACE(c.pitch);
    AudioSource& s = Source(0.5f);
    s.pitch = c.pitch;
    world.time().timeScale = 0;  // a paused game does not stop sounds
    s.Play();
    Frames(c.framesStillPlaying);
    EXPECT_TRUE(s.isPlaying());
    // The time is a position in the clip, not elapsed time: two frames at pitch 2 give 0.4.
    EXPECT_NEAR(s.time(), 0.1f * c.framesStillPlaying * c.pitch, 1e-4f);
    Frames(1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(s.time(), 0.f);
    EXPECT_EQ(device.activeVoices(), 0);
  }
}

TEST_F(AudioSourceTest, PlayFromUpdateLastsTheClipLengthFromThatFrame) {
  AudioSource& s = Source(0.5f);
  auto* starter = world.CreateGameObject("starter").AddComponent<Starter>();
  starter->source = &s;
  Frames(1);  // Play happens inside this frame
  EXPECT_TRUE(s.isPlaying());
  // The frame in which Play is called doesn't count towards the clip, so five full frames are
  // still to come.
  EXPECT_EQ(s.time(), 0.f);
  Frames(4);
  EXPECT_TRUE(s.isPlaying());
  Frames(1);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, LoopWrapsUntilStopped) {
  AudioSource& s = Source(0.5f);
  s.loop = true;
  s.Play();
  Frames(7);
  EXPECT_TRUE(s.isPlaying());
  // 0.7 s of playing in a 0.5 s clip wraps once and leaves 0.2.
  EXPECT_NEAR(s.time(), 0.2f, 1e-4f);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(device.activeVoices(), 0);
  // Play after Stop starts from the beginning.
  s.Play();
  EXPECT_EQ(s.time(), 0.f);
}

TEST_F(AudioSourceTest, PauseKeepsPositionAndPlayRestarts) {
  AudioSource& s = Source(1.f);
  s.Play();
  Frames(3);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  Frames(5);
  EXPECT_NEAR(s.time(), 0.3f, 1e-4f);
  s.UnPause();
  Frames(2);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(s.time(), 0.5f, 1e-4f);
  s.Play();
  EXPECT_EQ(s.time(), 0.f);
  // Playing again restarts on the voice the source already has; taking a second one would leak the
  // first.
  EXPECT_EQ(device.activeVoices(), 1);
}

TEST_F(AudioSourceTest, SourceWithoutClipOrDisabledStaysSilent) {
  AudioSource& noClip = Source(1.f);
  noClip.SetClip(nullptr);
  noClip.Play();
  EXPECT_FALSE(noClip.isPlaying());

  AudioSource& s = Source(1.f);
  s.Play();
  s.gameObject().SetActive(false);  // disabling stops, as the voice must be freed
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(device.activeVoices(), 0);
  platform::core::LogCapture log;
  s.Play();
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, GlobalPauseHoldsAllButExemptSources) {
  AudioSource& music = Source(10.f, 128, "music");
  AudioSource& popup = Source(0.3f, 128, "popup");
  AudioSource& paused = Source(10.f, 128, "paused");
  popup.ignoreListenerPause = true;
  music.Play();
  paused.Play();
  Frames(1);
  paused.Pause();
  device.SetPaused(true);
  // Started under the global pause, this 0.3 s clip must still run out within the five frames
  // below.
  popup.Play();
  AudioSource& late = Source(10.f, 128, "late");
  late.Play();  // started during the pause: held until it ends

  Frames(5);
  EXPECT_NEAR(music.time(), 0.1f, 1e-4f);
  EXPECT_TRUE(music.isPlaying());  // held, not stopped
  EXPECT_EQ(late.time(), 0.f);
  EXPECT_FALSE(popup.isPlaying());  // the exempt one ran to its end

  device.SetPaused(false);
  Frames(1);
  // Just the one frame after the pause is added to the 0.1 s from before it; the five held frames
  // leave no trace.
  EXPECT_NEAR(music.time(), 0.2f, 1e-4f);
  EXPECT_NEAR(late.time(), 0.1f, 1e-4f);
  EXPECT_TRUE(paused.isPaused());  // its own pause outlives the global one
  EXPECT_NEAR(paused.time(), 0.1f, 1e-4f);
}

TEST_F(TwoVoices, LeastImportantSourceLosesItsVoice) {
  AudioSource& mid = Source(10.f, 128, "mid");
  AudioSource& low = Source(10.f, 200, "low");
  mid.Play();
  low.Play();

  // Both voices are taken by priorities 128 and 200. The newcomer at 100 takes the voice of the
  // 200, not that of the source that started first.
  AudioSource& high = Source(10.f, 100, "high");
  high.Play();
  EXPECT_TRUE(high.isPlaying());
  EXPECT_FALSE(low.isPlaying());
  EXPECT_TRUE(mid.isPlaying());

  // Less important than everything playing: dropped, nobody else is cut.
  AudioSource& lowest = Source(10.f, 250, "lowest");
  lowest.Play();
  EXPECT_FALSE(lowest.isPlaying());
  EXPECT_TRUE(mid.isPlaying());
  EXPECT_TRUE(high.isPlaying());

  // Equal importance: the older one makes way.
  AudioSource& mid2 = Source(10.f, 128, "mid2");
  mid2.Play();
  EXPECT_TRUE(mid2.isPlaying());
  EXPECT_FALSE(mid.isPlaying());
  EXPECT_TRUE(high.isPlaying());

  // A stolen source that plays again fights like a newcomer.
  low.Play();
  // At 200 it is less important than the two now playing, 100 and 128, so having held a voice
  // earlier gives it no claim.
  EXPECT_FALSE(low.isPlaying());
  Frames(1);
  EXPECT_EQ(device.activeVoices(), 2);
  // One frame has run since the start, so the fights over voices neither restarted nor moved this
  // source.
  EXPECT_NEAR(high.time(), 0.1f, 1e-4f);
}

TEST_F(TwoVoices, DestroyedSourcesGiveBackTheirVoices) {
  AudioSource& a = Source(10.f);
  AudioSource& b = Source(10.f);
  a.Play();
  b.Play();
  world.Destroy(a.gameObject());
  Frames(1);
  // Checked after a frame, so the voice need not be back as soon as Destroy returns.
  EXPECT_EQ(device.activeVoices(), 1);
  AudioSource& c = Source(10.f, 200);
  c.Play();  // gets the free voice instead of failing against b
  EXPECT_TRUE(c.isPlaying());
  EXPECT_TRUE(b.isPlaying());
}

TEST(AudioDeviceLifetime, DeviceGoingFirstLeavesSourcesStopped) {
  World world;
  auto device = std::make_unique<AudioDevice>(true);
  device->Install(world);
  auto* s = world.CreateGameObject("s").AddComponent<AudioSource>();
  s->SetClip(Clip(1.f));
  s->Play();
  // The device goes while the world and a playing source live on. It must withdraw itself from the
  // world and stop the source, or both would keep a dangling pointer.
  device.reset();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(world.Facility<AudioDevice>(), nullptr);
  world.Frame(0.1f);
  s->Stop();
  // The capture starts after Stop, so the single error counted belongs to Play.
  platform::core::LogCapture log;
  s->Play();  // no device any more: reported, not a crash
  EXPECT_EQ(log.Errors(), 1);
}

TEST(AudioRolloff, LinearBetweenMinAndMaxDistance) {
  struct Case {
    float distance, expected;
  };
  for (Case c : {Case{0.f, 1.f}, Case{2.f, 1.f}, Case{11.f, 0.5f}, Case{20.f, 0.f}, Case{35.f, 0.f}}) {
    SCOPED_TRACE(c.distance);
    // Between the limits the gain is (max - distance) / (max - min): at 11 that is 9 / 18 = 0.5.
    EXPECT_NEAR(AudioDevice::LinearRolloff(c.distance, 2.f, 20.f), c.expected, 1e-5f);
  }
}

TEST_F(AudioSourceTest, SpatialBlendMixesFlatAndPositionalSound) {
  GameObject& camera = world.CreateGameObject("camera");
  camera.AddComponent<AudioListener>();
  camera.transform().SetPosition({0, 0, 0});
  camera.transform().SetEulerAngles({0, 90, 0});  // looking along +X
  ASSERT_EQ(device.listenerTarget(), &camera.transform());

  struct Case {
    float blend, gain;
    glm::vec3 heardAt;  // listener space: +Z ahead
  };
  // At distance 11 the rolloff is 0.5. Full blend gives 0.8 * 0.5 = 0.4; half blend averages 1 and
  // 0.5 to 0.75, which gives 0.6. The heard position shrinks with the blend too, from 11 ahead to
  // 5.5, and to the listener's own place at 0.
  for (Case c : {Case{0.f, 0.8f, {0, 0, 0}}, Case{1.f, 0.4f, {0, 0, 11}}, Case{0.5f, 0.6f, {0, 0, 5.5f}}}) {
    SCOPED_TRACE(c.blend);
    AudioSource& s = Source(5.f);
    s.transform().SetPosition({11, 0, 0});
    s.volume = 0.8f;
    s.spatialBlend = c.blend;
    s.minDistance = 2;
    s.maxDistance = 20;
    s.Play();
    Frames(1);
    EXPECT_NEAR(s.effectiveGain(), c.gain, 1e-4f);
    EXPECT_NEAR(glm::length(s.listenerSpacePosition() - c.heardAt), 0.f, 1e-3f);
  }

  // Positional sources follow their target and the listener every frame.
  AudioSource& s = Source(5.f);
  GameObject& enemy = world.CreateGameObject("enemy");
  s.spatialBlend = 1;
  s.minDistance = 1;
  s.maxDistance = 20;
  s.SetFollowTarget(&enemy.transform());
  s.Play();
  // 25 is beyond the maximum distance of 20, so the gain is exactly 0 until the camera moves
  // closer.
  enemy.transform().SetPosition({0, 0, 25});
  Frames(1);
  EXPECT_EQ(s.effectiveGain(), 0.f);
  camera.transform().SetPosition({0, 0, 15});
  Frames(1);
  // The camera is now 10 away from the enemy, so the gain is 1 - (10 - 1) / (20 - 1), about 0.526.
  EXPECT_NEAR(s.effectiveGain(), 1.f - 9.f / 19.f, 1e-4f);
  camera.GetComponent<AudioListener>()->SetEnabled(false);
  // No frame runs in between: disabling the listener must clear the device's pointer at once.
  EXPECT_EQ(device.listenerTarget(), nullptr);
}

TEST(AudioComponents, RegisteredByClassName) {
  platform::content::ComponentRegistry registry;
  RegisterAudioComponents(registry);
  for (const char* name : {"AudioSource", "AudioListener"}) {
    const auto* entry = registry.Find(name);
    ASSERT_NE(entry, nullptr) << name;
    EXPECT_NE(entry->create(), nullptr);
  }
}
