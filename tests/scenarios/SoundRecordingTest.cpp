// A minute of autopiloted play recorded through the loopback device to a WAV file, as a person
// would hear it: loud enough, the calm music giving way to the attack music when the attack
// starts, and with the Sounds setting off nothing but music. Loudness is measured per second.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "audio/GameSound.h"
#include "audio/SoundsManager.h"
#include "autopilot/Autopilot.h"
#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "data/SoundsOptions.h"
#include "shared/Signals.h"
#include "support/WholeGameTest.h"

namespace {

// Loudness (RMS, 0..1) of each whole second of a 16-bit stereo WAV file.
std::vector<double> LoudnessPerSecond(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 44) return {};
  const int rate =
      static_cast<uint8_t>(bytes[24]) | static_cast<uint8_t>(bytes[25]) << 8 | static_cast<uint8_t>(bytes[26]) << 16;
  const size_t frames = (bytes.size() - 44) / 4;
  std::vector<double> out;
  for (size_t start = 0; start + static_cast<size_t>(rate) <= frames; start += static_cast<size_t>(rate)) {
    double sum = 0;
    for (size_t f = start; f < start + static_cast<size_t>(rate); ++f)
      for (int c = 0; c < 2; ++c) {
        const size_t at = 44 + f * 4 + static_cast<size_t>(c) * 2;
        const auto v = static_cast<int16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
        sum += (v / 32768.0) * (v / 32768.0);
      }
    out.push_back(std::sqrt(sum / (2.0 * rate)));
  }
  return out;
}

struct RunRecord {
  std::vector<double> loudness;
  std::vector<std::string> trackBySecond;  // the music track on air at the end of each second
  int attackSecond = -1;
  bool effectPlayedWhileSoundsOff = false;
};

class SoundRecording : public test_support::WholeGameTest {
 protected:
  void SetUp() override { PrepareGame("sound_recording"); }

  RunRecord Run(bool soundsOn) {
    std::filesystem::remove_all(dataDir_);
    const std::string wav = (dataDir_.parent_path() / (dataDir_.filename().string() + ".wav")).string();
    app::GameOptions options = options_;
    options.autoplay = true;
    options.recordAudio = wav;
    RunRecord record;
    {
      app::GameApplication game(options, &autopilot::Autopilot::Create);
      EXPECT_TRUE(game.Boot());
      game.Frame(kDt);
      auto& in = game.mainContext()->injector();
      auto* data = in.Get<data::DataManager>();
      auto* sounds = in.Get<audio::SoundsManager>();
      if (!data || !sounds) {
        ADD_FAILURE() << "no sounds service";
        return record;
      }
      if (!soundsOn) data->SaveSounds(false);
      in.Get<shared::StartAttackSignal>()->AddListener(
          [&] { record.attackSecond = static_cast<int>(game.world().time().unscaledTime); });
      for (int frame = 1; frame < 60 * 60; ++frame) {
        game.Frame(kDt);
        if (!soundsOn && !record.effectPlayedWhileSoundsOff) {
          for (int id = 0; id < sounds->UniqueSoundCount(); ++id)
            if (audio::GameSound* s = sounds->GameSoundById(id); s && s->IsPlaying() && !s->IsMusic())
              record.effectPlayedWhileSoundsOff = true;
        }
        if (frame % 60 == 59) {
          audio::GameSound* track = sounds->Music().PlayingSound();
          record.trackBySecond.push_back(track && track->IsPlaying() ? track->gameObject().name : "");
        }
      }
    }
    record.loudness = LoudnessPerSecond(wav);
    std::filesystem::remove(wav);
    return record;
  }
};

TEST_F(SoundRecording, AMinuteOfPlayIsHeardWithItsMusicAndWithSoundsOffOnlyMusic) {
  const RunRecord on = Run(true);
  ASSERT_GE(on.loudness.size(), 59u);
  ASSERT_GT(on.attackSecond, 2) << "the pilot starts an attack within the minute";
  ASSERT_LT(on.attackSecond + 8, 60);

  // Never silent for long: music plays before the attack and during it.
  for (int s = 0; s < on.attackSecond; ++s) EXPECT_GT(on.loudness[static_cast<size_t>(s)], 0.003) << s;
  const std::string calm = on.trackBySecond[static_cast<size_t>(on.attackSecond - 1)];
  const std::string attack = on.trackBySecond[static_cast<size_t>(on.attackSecond + 1)];
  EXPECT_EQ(calm.rfind("MusicNoAttack", 0), 0u) << calm;
  EXPECT_EQ(attack.rfind("MusicAttack", 0), 0u) << attack;

  const RunRecord off = Run(false);
  ASSERT_EQ(off.attackSecond, on.attackSecond) << "the same seed plays the same minute";
  EXPECT_FALSE(off.effectPlayedWhileSoundsOff);
  EXPECT_EQ(off.trackBySecond[static_cast<size_t>(off.attackSecond + 1)].rfind("MusicAttack", 0), 0u);
  // The attack music, once faded in, is heard; the battle's effects are gone from the mix.
  double onSum = 0, offSum = 0;
  for (int s = on.attackSecond + 4; s < on.attackSecond + 8; ++s) {
    EXPECT_GT(off.loudness[static_cast<size_t>(s)], 0.01) << s;
    onSum += on.loudness[static_cast<size_t>(s)];
    offSum += off.loudness[static_cast<size_t>(s)];
  }
  EXPECT_LT(offSum, onSum);
  // The calm track stops at once and the attack track fades in from nothing: the second of the
  // change is quieter than the one before it.
  EXPECT_LT(off.loudness[static_cast<size_t>(off.attackSecond)],
            off.loudness[static_cast<size_t>(off.attackSecond - 1)]);
}

}  // namespace
