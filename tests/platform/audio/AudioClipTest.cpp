/*
 * Builds WAV files byte by byte, feeds them to the reader from memory and from disk, and checks
 * the decoded samples or the single logged error. The same bytes serve the clip cache, which is
 * tested for loading a path once and for letting added clips replace files. The last group makes
 * clips from recipes and measures their length, peak, zero crossings and data. Log captures are
 * opened just before the calls whose errors are counted.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioClipCache.h"
#include "platform/audio/ClipSynth.h"
#include "platform/audio/WavReader.h"
#include "platform/core/Log.h"

using namespace platform::audio;
using platform::core::LogCapture;

namespace {

void Put16(std::vector<uint8_t>& b, uint16_t v) {
  b.push_back(v & 0xFF);
  b.push_back(v >> 8);
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  // Low byte first, as RIFF files store their numbers: 16 becomes 10 00 00 00 in hex.
  for (int i = 0; i < 4; ++i) b.push_back((v >> (8 * i)) & 0xFF);
}
void PutTag(std::vector<uint8_t>& b, const char* tag) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(tag[i]));
}

// A WAV file as a writer would make it, with an odd-sized extra chunk before the data to
// check that chunk padding is honoured.
std::vector<uint8_t> Wav(int channels, int bits, int rate, const std::vector<uint8_t>& data, uint16_t format = 1) {
  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  Put32(body, 16);
  Put16(body, format);
  Put16(body, static_cast<uint16_t>(channels));
  Put32(body, static_cast<uint32_t>(rate));
  Put32(body, static_cast<uint32_t>(rate * channels * bits / 8));
  Put16(body, static_cast<uint16_t>(channels * bits / 8));
  Put16(body, static_cast<uint16_t>(bits));
  PutTag(body, "LIST");
  // The size leaves out the pad byte, so a reader that skips exactly 3 bytes lands on the pad and
  // misreads the tag of the data chunk.
  Put32(body, 3);
  body.insert(body.end(), {'a', 'b', 'c', 0});  // 3 bytes and a pad byte
  PutTag(body, "data");
  Put32(body, static_cast<uint32_t>(data.size()));
  body.insert(body.end(), data.begin(), data.end());
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  // The RIFF size counts what follows the size field, which is the body from "WAVE" on, not the 8
  // bytes before it.
  Put32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::vector<uint8_t> Le16(std::initializer_list<int16_t> values) {
  std::vector<uint8_t> out;
  for (int16_t v : values) Put16(out, static_cast<uint16_t>(v));
  return out;
}

// A directory that lives as long as the object. The process id in its name keeps test processes
// that run at the same time apart, and the destructor removes it with its contents.
class TempDir {
 public:
  TempDir() : path_(std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_ / "Sounds");
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const {
    const auto file = path_ / relative;
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the caller gets the path and opens the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return file.string();
  }
  std::string str() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace

TEST(WavReader, ReadsPcmFormatsWrittenToDisk) {
  struct Case {
    const char* name;
    int channels, bits, rate;
    std::vector<uint8_t> data;
    int frames;
    float first, last;  // first and last sample, -1..1
  };
  // 8-bit samples are unsigned around 128, so 192 reads as (192 - 128) / 128 = 0.5 and 0 as -1.
  // 16-bit samples are signed and divided by 32768, so -16384 reads as -0.5.
  const std::vector<Case> cases = {
      {"mono8", 1, 8, 8000, {128, 255, 0, 192}, 4, 0.f, 0.5f},
      {"stereo8", 2, 8, 11025, {0, 128, 255, 64}, 2, -1.f, -0.5f},
      {"mono16", 1, 16, 22050, Le16({0, 16384, -32768}), 3, 0.f, -1.f},
      {"stereo16", 2, 16, 44100, Le16({-16384, 32767, 8192, 1}), 2, -0.5f, 1.f / 32768.f},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const std::string file = dir.Write(std::string(c.name) + ".wav", Wav(c.channels, c.bits, c.rate, c.data));
    auto clip = WavReader::Load(file, c.name);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(log.Errors(), 0);
    EXPECT_EQ(clip->name(), c.name);
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frequency(), c.rate);
    // Samples are counted per channel: the four values of stereo16 make two frames, and the length
    // in seconds follows from frames, not from values.
    EXPECT_EQ(clip->samples(), c.frames);
    EXPECT_FLOAT_EQ(clip->length(), static_cast<float>(c.frames) / c.rate);
    EXPECT_NEAR(clip->GetSample(0, 0), c.first, 1e-4f);
    EXPECT_NEAR(clip->GetSample(c.frames - 1, c.channels - 1), c.last, 1e-4f);
  }
}

TEST(WavReader, RefusesBrokenFilesWithOneError) {
  // The header is valid, but the data chunk comes before any format chunk, so there is no channel
  // count or sample size to read it with.
  std::vector<uint8_t> dataFirst = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0};
  std::vector<uint8_t> truncatedFmt = Wav(1, 16, 8000, {});
  // 24 bytes are the 12-byte file header, the 8-byte chunk header and 4 of the 16 format bytes, so
  // the chunk claims more than the file holds.
  truncatedFmt.resize(24);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  };
  const std::vector<Case> cases = {
      {"empty", {}},
      {"not riff", std::vector<uint8_t>(64, 'x')},
      {"data before format", dataFirst},
      {"truncated format", truncatedFmt},
      {"float samples", Wav(1, 32, 8000, {0, 0, 0, 0}, 3)},
      {"24-bit", Wav(1, 24, 8000, {0, 0, 0})},
      {"5 channels", Wav(5, 16, 8000, Le16({0, 0, 0, 0, 0}))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // The bytes come from memory; the path is passed along so the error can name its source, which
    // is checked below.
    EXPECT_EQ(WavReader::Parse(c.bytes, "clip", "Sounds/Broken.wav"), nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("Sounds/Broken.wav"));
  }
}

// A sound path that is not a plain file must fail at once: a FIFO would block the reader and a
// directory would read as nothing.
TEST(WavReader, RefusesPathsThatAreNotRegularFiles) {
  const auto dir = std::filesystem::temp_directory_path() / ("wav_paths_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto fifo = dir / "Sound.wav";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::filesystem::path path;
    const char* says;
  };
  const std::vector<Case> cases = {
      {"fifo", fifo, "FIFO"},
      {"directory", dir, "not a regular file"},
      {"missing", dir / "Missing.wav", "no such file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    EXPECT_EQ(WavReader::Load(c.path.string(), "clip"), nullptr);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(c.says)) << log.Text();
  }
  std::filesystem::remove_all(dir);
}

TEST(WavReader, OverlongDataChunkKeepsWhatIsThere) {
  auto bytes = Wav(1, 16, 8000, Le16({100, 200, 300}));
  // The chunk still claims 6 bytes but 5 are left: two whole samples are kept and the odd byte is
  // dropped.
  bytes.resize(bytes.size() - 1);  // cut in the middle of the last sample
  LogCapture log;
  auto clip = WavReader::Parse(bytes, "clip", "cut.wav");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), 2);
}

TEST(AudioClipCache, LoadsFilesOnceAndReportsMissingPathsOnce) {
  TempDir dir;
  dir.Write("Sounds/Shot.wav", Wav(1, 16, 8000, Le16({1, 2, 3, 4})));
  AudioClipCache cache(dir.str());

  LogCapture log;
  auto shot = cache.Load("Sounds/Shot");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->samples(), 4);
  // Compares pointers, not contents: the second call must hand out the same clip object.
  EXPECT_EQ(cache.Load("Sounds/Shot"), shot);

  EXPECT_EQ(cache.Load("Sounds/Missing"), nullptr);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("Sounds/Missing"));
  // A failed path is remembered too, so a sound asked for on each shot doesn't fill the log.
  EXPECT_EQ(cache.Load("Sounds/Missing"), nullptr);
  EXPECT_EQ(log.Errors(), 1);

  // A synthesised clip under the same path wins over the file.
  auto synth = ClipSynth::Silence("synth", 0.1f);
  cache.Add("Sounds/Shot", synth);
  // Adding a clip also has to override the remembered failure, or this path would go on returning
  // null.
  cache.Add("Sounds/Missing", synth);
  EXPECT_EQ(cache.Load("Sounds/Shot"), synth);
  EXPECT_EQ(cache.Load("Sounds/Missing"), synth);
  EXPECT_EQ(log.Errors(), 1);
}

namespace {
// Counts sign changes between neighbouring samples in [from, to). Zero counts as non-negative, so
// a wave that touches zero from above adds nothing. The loop starts one past from because each
// sample is compared with the one before it.
int ZeroCrossings(const AudioClip& clip, int from, int to) {
  int n = 0;
  for (int i = from + 1; i < to; ++i)
    if ((clip.GetSample(i - 1) < 0) != (clip.GetSample(i) < 0)) ++n;
  return n;
}
float Peak(const AudioClip& clip) {
  float peak = 0;
  for (int i = 0; i < clip.samples(); ++i) peak = std::max(peak, std::abs(clip.GetSample(i)));
  return peak;
}
}  // namespace

TEST(ClipSynth, ClipsHaveTheRecipeLengthAndStayInRange) {
  using Wave = ClipRecipe::Wave;
  for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw, Wave::Noise}) {
    SCOPED_TRACE(static_cast<int>(wave));
    ClipRecipe r;
    r.wave = wave;
    r.duration = 0.25f;
    r.startFrequency = 300;
    r.endFrequency = 900;
    r.volume = 0.6f;
    r.attack = 0.01f;
    r.release = 0.05f;
    auto clip = ClipSynth::Make("fx", r, 8000);
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_EQ(clip->frequency(), 8000);
    // 0.25 s at 8000 samples per second.
    EXPECT_EQ(clip->samples(), 2000);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    EXPECT_LE(Peak(*clip), 0.6f + 1e-3f);
    EXPECT_GT(Peak(*clip), 0.4f);  // not silent
    // The envelope starts and ends at silence, so the clip does not click.
    EXPECT_EQ(clip->GetSample(0), 0.f);
    EXPECT_NEAR(clip->GetSample(clip->samples() - 1), 0.f, 0.01f);
  }
}

TEST(ClipSynth, PitchSweepsAndDecayFades) {
  ClipRecipe r;
  r.duration = 1.f;
  r.startFrequency = 200;
  r.endFrequency = 800;
  r.attack = r.release = 0;
  auto sweep = ClipSynth::Make("sweep", r, 8000);
  // About 2 crossings per period: ~200 Hz near the start, ~800 Hz near the end.
  EXPECT_NEAR(ZeroCrossings(*sweep, 0, 800), 2 * 0.1 * 215, 12);
  // 800 samples are 0.1 s, and a mean of 765 Hz over them gives 153 crossings. The mean is below
  // 800 because the pitch is still rising in this window, and the margin of 12 leaves the exact
  // shape of the sweep open.
  EXPECT_NEAR(ZeroCrossings(*sweep, 7200, 8000), 2 * 0.1 * 765, 12);

  r.endFrequency = 200;
  r.decay = 5;
  auto decaying = ClipSynth::Make("decay", r, 8000);
  float early = 0, late = 0;
  for (int i = 0; i < 400; ++i) {
    early = std::max(early, std::abs(decaying->GetSample(i)));
    // The late window starts at sample 7600, which is 0.95 s. Its loudest part has decayed to
    // about e^-4.75, or 0.009 of the start, well inside the 0.02 allowed below.
    late = std::max(late, std::abs(decaying->GetSample(7600 + i)));
  }
  EXPECT_LT(late, early * 0.02f);  // e^-5 of the start
}

TEST(ClipSynth, NoiseRepeatsForASeed) {
  ClipRecipe r;
  r.wave = ClipRecipe::Wave::Noise;
  r.startFrequency = r.endFrequency = 22050;
  auto a = ClipSynth::Make("a", r), b = ClipSynth::Make("b", r);
  // Nothing but the seed and the name changes for the third clip, so a difference in its data
  // comes from the seed. The first two share the default seed under different names.
  r.seed = 2;
  auto c = ClipSynth::Make("c", r);
  EXPECT_EQ(a->data(), b->data());
  EXPECT_NE(a->data(), c->data());
}

TEST(ClipSynth, SequenceJoinsAndMixClips) {
  ClipRecipe r;
  r.duration = 0.1f;
  r.volume = 0.7f;
  r.attack = r.release = 0;
  r.wave = ClipRecipe::Wave::Square;
  auto note = ClipSynth::Make("note", r, 1000);
  auto rest = ClipSynth::Silence("rest", 0.05f, 1000);
  auto other = ClipSynth::Silence("other rate", 1.f, 2000);
  auto tune = ClipSynth::Sequence("tune", {note, rest, note, other});
  // 100 + 50 + 100 samples. The clip at 2000 Hz is left out because its rate differs from the
  // others; joined in, it would add 2000 samples.
  EXPECT_EQ(tune->samples(), 250);
  // Sample 120 falls in the rest, which covers 100 to 149, so the clips are joined in the order
  // given.
  EXPECT_EQ(tune->GetSample(120), 0.f);

  auto loud = ClipSynth::Mix("loud", {note, note, rest});
  // A mix is as long as its longest clip; the 50-sample rest simply ends earlier.
  EXPECT_EQ(loud->samples(), 100);
  EXPECT_NEAR(Peak(*loud), 1.f, 1e-3f);  // 1.4 clipped to full scale
}
