#include "platform/storage/BackgroundTextWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>

#include "platform/core/Log.h"
#include "platform/storage/DirectTextWriter.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"

using platform::core::LogCapture;
using platform::storage::BackgroundTextWriter;
using platform::storage::DirectTextWriter;
using platform::storage::Storage;
using platform::storage::WriteStep;
namespace fs = std::filesystem;

namespace {

// Holds the worker inside its first write until the test lets it go, and counts how many
// writes are inside Storage at once.
class Gate {
 public:
  // The fault point: called on the worker at every step of a write.
  bool At(WriteStep step) {
    if (step == WriteStep::TempCreated) {
      const int inside = ++inFlight;
      maxInFlight = std::max(maxInFlight.load(), inside);
      std::unique_lock lock(mutex);
      entered = true;
      changed.notify_all();
      changed.wait(lock, [this] { return open; });
    }
    if (step == WriteStep::FolderFlushed) --inFlight;
    return false;
  }
  void WaitUntilEntered() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return entered; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }

  std::atomic<int> inFlight{0}, maxInFlight{0};

 private:
  std::mutex mutex;
  std::condition_variable changed;
  bool entered = false, open = false;
};

class BackgroundTextWriterTest : public ::testing::Test {
 protected:
  std::string Read(const fs::path& relative) { return storage.ReadText(relative).value_or("<none>"); }

  testing_support::TempFolder temp;
  Storage storage{temp.Path()};
};

TEST_F(BackgroundTextWriterTest, TextsHandedOverDuringAWriteCoalesceAndTheNewestLands) {
  Gate gate;
  storage.SetFaultPoint([&](WriteStep step) { return gate.At(step); });
  BackgroundTextWriter writer(storage);
  writer.Write("Saves/Save.txt", "coins 1");
  gate.WaitUntilEntered();
  // The first write is held inside its fsyncs; the coins keep coming.
  for (int coins = 2; coins <= 50; ++coins)
    EXPECT_TRUE(writer.Write("Saves/Save.txt", "coins " + std::to_string(coins)));
  writer.Write("prefs.json", "{}");
  EXPECT_EQ(Read("Saves/Save.txt"), "<none>") << "nothing is renamed while the write is held";
  gate.Open();
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(Read("Saves/Save.txt"), "coins 50");
  EXPECT_EQ(Read("prefs.json"), "{}");
  EXPECT_EQ(gate.maxInFlight, 1) << "one write in flight at a time";
  // 2..49 were replaced by a newer text before they were written; 1, 50 and prefs were written.
  EXPECT_EQ(writer.writesDone(), 3);
  EXPECT_EQ(writer.textsReplaced(), 48);
  storage.SetFaultPoint({});
}

TEST_F(BackgroundTextWriterTest, AppendedLinesLandInOrderManyToAWriteAndAFailedFileTakesNoMore) {
  Gate gate;
  storage.SetFaultPoint([&](WriteStep step) { return gate.At(step); });
  BackgroundTextWriter writer(storage);
  writer.Write("Saves/Save.txt", "coins 1");
  gate.WaitUntilEntered();
  // The worker is held inside the save: the lines wait, in order, for one append.
  std::string expected;
  for (int i = 1; i <= 100; ++i) {
    const std::string line = "event " + std::to_string(i) + "\n";
    EXPECT_TRUE(writer.Append("analytics.jsonl", line));
    expected += line;
  }
  gate.Open();
  EXPECT_TRUE(writer.Flush());
  storage.SetFaultPoint({});
  EXPECT_EQ(Read("analytics.jsonl"), expected);
  EXPECT_EQ(writer.writesDone(), 2);
  EXPECT_TRUE(writer.Append("analytics.jsonl", "event 101\n"));
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(Read("analytics.jsonl"), expected + "event 101\n");

  // A folder where the file should be: the append fails, is logged once on this thread, and
  // the file takes nothing more; other files go on.
  fs::create_directories(temp.Path() / "broken.jsonl");
  LogCapture log;
  EXPECT_TRUE(writer.Append("broken.jsonl", "lost\n")) << "handed over; the failure comes later";
  EXPECT_FALSE(writer.Flush());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("dropped")) << log.Text();
  EXPECT_FALSE(writer.Append("broken.jsonl", "refused\n"));
  EXPECT_TRUE(writer.Append("analytics.jsonl", "event 102\n"));
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_EQ(Read("analytics.jsonl"), expected + "event 101\nevent 102\n");
}

TEST_F(BackgroundTextWriterTest, DestroyingTheWriterWritesWhatIsWaiting) {
  // A clean quit: the last coins are on disk once the writer is gone.
  {
    BackgroundTextWriter writer(storage);
    for (int coins = 1; coins <= 20; ++coins) {
      writer.Write("Saves/Save.txt", "coins " + std::to_string(coins));
      writer.Append("analytics.jsonl", "coin\n");
    }
  }
  EXPECT_EQ(Read("Saves/Save.txt"), "coins 20");
  EXPECT_EQ(Read("analytics.jsonl").size(), 20u * 5u) << "no line is lost at a clean quit";
  EXPECT_FALSE(fs::exists(temp.Path() / "Saves/Save.txt.tmp"));
}

TEST_F(BackgroundTextWriterTest, AFailedWriteIsLoggedOnTheCallersThreadAndFlushSaysSo) {
  // A file where the save folder should be: the write cannot create its folder.
  std::ofstream(temp.Path() / "Saves") << "not a folder";
  BackgroundTextWriter writer(storage);
  LogCapture log;
  EXPECT_TRUE(writer.Write("Saves/Save.txt", "coins 1")) << "handed over; the failure comes later";
  EXPECT_FALSE(writer.Flush());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("Can't create folder")) << log.Text();
  // Reported once; a later good write flushes clean.
  writer.Write("prefs.json", "{}");
  EXPECT_TRUE(writer.Flush());
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_EQ(Read("prefs.json"), "{}");
}

TEST_F(BackgroundTextWriterTest, ACrashAtAnyStepLeavesTheOldOrTheNewTextWhole) {
  // The same atomic write as before, now on the worker: killed after any step, the file is
  // one of the two records, never a cut one.
  const std::string oldText(5000, 'o'), newText(7000, 'n');
  for (WriteStep crashAt : {WriteStep::TempCreated, WriteStep::TempWritten, WriteStep::TempFlushed, WriteStep::Renamed,
                            WriteStep::FolderFlushed}) {
    SCOPED_TRACE(static_cast<int>(crashAt));
    ASSERT_TRUE(storage.WriteText("Saves/Save.txt", oldText));
    {
      BackgroundTextWriter writer(storage);
      storage.SetFaultPoint([&](WriteStep step) { return step == crashAt; });
      writer.Write("Saves/Save.txt", newText);
      writer.Flush();
    }
    storage.SetFaultPoint({});
    const std::string text = Read("Saves/Save.txt");
    EXPECT_TRUE(text == oldText || text == newText) << text.size();
    EXPECT_EQ(text == newText, crashAt == WriteStep::Renamed || crashAt == WriteStep::FolderFlushed);
  }
}

TEST_F(BackgroundTextWriterTest, TheDirectWriterWritesAtOnceAndReportsItsFailure) {
  DirectTextWriter writer(storage);
  EXPECT_TRUE(writer.Write("Saves/Save.txt", "coins 1"));
  EXPECT_EQ(Read("Saves/Save.txt"), "coins 1");
  EXPECT_TRUE(writer.Flush());
  std::ofstream(temp.Path() / "Other") << "not a folder";
  LogCapture log;
  EXPECT_FALSE(writer.Write("Other/Save.txt", "coins 2"));
  EXPECT_FALSE(writer.Flush());
  EXPECT_TRUE(writer.Flush());
  EXPECT_TRUE(writer.Append("log.jsonl", "a\n"));
  EXPECT_TRUE(writer.Append("log.jsonl", "b\n"));
  EXPECT_EQ(Read("log.jsonl"), "a\nb\n");
}

}  // namespace
