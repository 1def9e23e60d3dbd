#include "platform/storage/Storage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/TempFolder.h"
#include "support/OddFiles.h"

using platform::core::LogCapture;
using platform::storage::AppendStep;
using platform::storage::PreferenceStore;
using platform::storage::Storage;
using platform::storage::WriteStep;
namespace fs = std::filesystem;

namespace {
// Sets an environment variable for one test and puts the old value back afterwards.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

class StorageTest : public ::testing::Test {
 protected:
  testing_support::TempFolder temp;
  Storage storage{temp.Path() / "data"};
};
}  // namespace

TEST(StorageFolder, DefaultFollowsXdgThenHome) {
  ScopedEnv home("HOME", "/home/player");
  {
    ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
    EXPECT_EQ(Storage::DefaultDataFolder(), fs::path("/xdg/data/states-defence"));
  }
  {
    // Relative XDG paths are ignored; an empty one means unset.
    ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(Storage::DefaultDataFolder(), fs::path("/home/player/.local/share/states-defence"));
  }
  {
    ScopedEnv xdg("XDG_DATA_HOME", "");
    EXPECT_EQ(Storage::DefaultDataFolder(), fs::path("/home/player/.local/share/states-defence"));
  }
}

TEST_F(StorageTest, FolderIsCreatedOnDemandOnly) {
  EXPECT_EQ(storage.DataFolder(), temp.Path() / "data");
  EXPECT_FALSE(fs::exists(storage.DataFolder()));
  EXPECT_FALSE(storage.ReadText("missing.txt").has_value());
  EXPECT_FALSE(fs::exists(storage.DataFolder()));

  ASSERT_TRUE(storage.WriteText("Saves/deep/file.txt", "x"));
  EXPECT_TRUE(fs::is_regular_file(temp.Path() / "data/Saves/deep/file.txt"));
  EXPECT_TRUE(storage.CreateFolder("Other"));
  EXPECT_TRUE(fs::is_directory(temp.Path() / "data/Other"));
}

TEST_F(StorageTest, WholeTextRoundTripsAndReplaces) {
  const std::string text = std::string("Länder \xF0\x9F\x9A\xA9 line\r\nnul:") + '\0' + "end";
  ASSERT_TRUE(storage.WriteText("a.txt", "a much longer first content that must disappear"));
  ASSERT_TRUE(storage.WriteText("a.txt", text));
  EXPECT_EQ(storage.ReadText("a.txt"), text);
  ASSERT_TRUE(storage.WriteText("a.txt", ""));
  EXPECT_EQ(storage.ReadText("a.txt"), std::string());
  EXPECT_FALSE(fs::exists(storage.DataFolder() / "a.txt.tmp"));
}

TEST_F(StorageTest, PathsOutsideTheFolderAreRefused) {
  LogCapture log;
  EXPECT_FALSE(storage.WriteText("/tmp/elsewhere.txt", "x"));
  EXPECT_FALSE(storage.ReadText("/etc/hostname").has_value());
  EXPECT_EQ(log.Errors(), 2);
  EXPECT_TRUE(log.Contains("/tmp/elsewhere.txt"));
}

TEST_F(StorageTest, FailedWriteKeepsOldContentAndLeavesNoTemp) {
  ASSERT_TRUE(storage.CreateFolder("busy"));
  LogCapture log;
  // A folder where the file should go: the rename over it fails.
  EXPECT_FALSE(storage.WriteText("busy", "new"));
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(log.Contains("busy"));
  EXPECT_TRUE(fs::is_directory(storage.DataFolder() / "busy"));
  EXPECT_FALSE(fs::exists(storage.DataFolder() / "busy.tmp"));
}

// What cannot be a file the game keeps is refused with an error naming it, without blocking
// on a FIFO or reading an endless device; the save, the preferences and the remote
// configuration all read through here, and the preference store starts empty.
TEST_F(StorageTest, WhatIsNotARegularFileOrTooLargeIsRefusedWithItsPath) {
  for (const test_support::OddFile kind : test_support::AllOddFiles) {
    SCOPED_TRACE(test_support::NameOf(kind));
    const fs::path save = storage.DataFolder() / "Saves/Save.txt";
    ASSERT_TRUE(test_support::MakeOddFile(save, kind, Storage::MaxTextBytes));
    {
      LogCapture log;
      EXPECT_FALSE(storage.ReadText("Saves/Save.txt").has_value());
      EXPECT_EQ(log.Errors(), 1) << log.Text();
      EXPECT_TRUE(log.Contains(save.string() + ": " + test_support::RefusalOf(kind))) << log.Text();
    }
    const fs::path prefs = storage.DataFolder() / PreferenceStore::FileName;
    ASSERT_TRUE(test_support::MakeOddFile(prefs, kind, PreferenceStore::MaxFileBytes));
    LogCapture log;
    PreferenceStore store(storage);
    EXPECT_EQ(log.Errors(), 1) << log.Text();
    EXPECT_TRUE(log.Contains(prefs.string() + ": " + test_support::RefusalOf(kind))) << log.Text();
    EXPECT_FALSE(store.HasKey("CurrentLevel"));
  }
}

// The cap is the file's size exactly; a link is followed to the file it names.
TEST_F(StorageTest, AFileUpToTheCapOrALinkToOneIsRead) {
  ASSERT_TRUE(storage.WriteText("ten.txt", "0123456789"));
  EXPECT_EQ(storage.ReadText("ten.txt", 10), "0123456789");
  LogCapture log;
  EXPECT_FALSE(storage.ReadText("ten.txt", 9).has_value());
  EXPECT_TRUE(log.Contains("ten.txt: larger than the 9 bytes allowed")) << log.Text();
  fs::create_symlink(storage.DataFolder() / "ten.txt", storage.DataFolder() / "link.txt");
  EXPECT_EQ(storage.ReadText("link.txt"), "0123456789");
  // A link to nothing is no file, as a missing one.
  fs::create_symlink(storage.DataFolder() / "gone.txt", storage.DataFolder() / "dangling.txt");
  EXPECT_FALSE(storage.ReadText("dangling.txt").has_value());
  EXPECT_EQ(log.Errors(), 1) << log.Text();
}

// A crash after any step leaves the old or the new content, never a mix or an empty file,
// and the next write recovers from the stray temporary file.
TEST_F(StorageTest, WriteStoppedAfterEachStepLeavesAWholeFile) {
  struct Case {
    WriteStep step;
    bool newContentVisible;
  };
  const Case cases[] = {
      {WriteStep::TempCreated, false}, {WriteStep::TempWritten, false},  {WriteStep::TempFlushed, false},
      {WriteStep::Renamed, true},      {WriteStep::FolderFlushed, true},
  };
  const std::string oldText(5000, 'o');
  const std::string newText(7000, 'n');
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    storage.SetFaultPoint({});
    ASSERT_TRUE(storage.WriteText("Save.txt", oldText));
    int calls = 0;
    storage.SetFaultPoint([&](WriteStep step) {
      ++calls;
      return step == c.step;
    });
    EXPECT_FALSE(storage.WriteText("Save.txt", newText));
    EXPECT_EQ(calls, static_cast<int>(c.step) + 1);

    Storage restarted(storage.DataFolder());
    EXPECT_EQ(restarted.ReadText("Save.txt"), c.newContentVisible ? newText : oldText);
    ASSERT_TRUE(restarted.WriteText("Save.txt", "after"));
    EXPECT_EQ(restarted.ReadText("Save.txt"), "after");
    EXPECT_FALSE(fs::exists(storage.DataFolder() / "Save.txt.tmp"));
  }
}

TEST_F(StorageTest, AppendsAddToTheEndAndCreateTheFileAndItsFolders) {
  ASSERT_TRUE(storage.AppendText("Logs/events.jsonl", "one\n"));
  ASSERT_TRUE(storage.AppendText("Logs/events.jsonl", "two\n"));
  EXPECT_EQ(storage.ReadText("Logs/events.jsonl"), "one\ntwo\n");
  EXPECT_FALSE(storage.AppendText("/tmp/outside.jsonl", "x\n"));
}

// A crash at any point of an append leaves the earlier lines as they were; only the line
// being added may be cut, and cutting the torn line gives back a file of whole lines.
TEST_F(StorageTest, AppendStoppedAfterEachStepKeepsEarlierLinesWhole) {
  struct Case {
    AppendStep step;
    const char* expected;  // the file after the crash
  };
  const Case cases[] = {
      {AppendStep::Opened, "old\n"},
      {AppendStep::HalfWritten, "old\nnew-"},
      {AppendStep::Written, "old\nnew-line\n"},
      {AppendStep::Flushed, "old\nnew-line\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    storage.SetAppendFaultPoint({});
    ASSERT_TRUE(storage.WriteText("a.jsonl", "old\n"));
    storage.SetAppendFaultPoint([&](AppendStep step) { return step == c.step; });
    EXPECT_FALSE(storage.AppendText("a.jsonl", "new-line\n"));

    Storage restarted(storage.DataFolder());
    EXPECT_EQ(restarted.ReadText("a.jsonl"), c.expected);
    const std::optional<std::size_t> cut = restarted.CutTornLastLine("a.jsonl");
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(*cut, c.step == AppendStep::HalfWritten ? 4u : 0u);
    ASSERT_TRUE(restarted.AppendText("a.jsonl", "after\n"));
    EXPECT_EQ(
        restarted.ReadText("a.jsonl"),
        std::string(c.step == AppendStep::Written || c.step == AppendStep::Flushed ? "old\nnew-line\n" : "old\n") +
            "after\n");
  }
}

TEST_F(StorageTest, TornLastLineIsCutBackToTheLastNewline) {
  // The last newline may lie far before the end, past the block the cut reads at a time.
  const std::string longTail(10000, 't');
  const struct {
    const char* what;
    std::string text;
    std::string kept;
  } cases[] = {
      {"empty", "", ""},
      {"whole lines", "a\nb\n", "a\nb\n"},
      {"torn last line", "a\nb\n{\"ev", "a\nb\n"},
      {"no newline at all", "abc", ""},
      {"long torn tail", "first\n" + longTail, "first\n"},
      {"long whole line", longTail + "\n", longTail + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(storage.WriteText("c.jsonl", c.text));
    const std::optional<std::size_t> cut = storage.CutTornLastLine("c.jsonl");
    ASSERT_TRUE(cut.has_value());
    EXPECT_EQ(*cut, c.text.size() - c.kept.size());
    EXPECT_EQ(storage.ReadText("c.jsonl"), c.kept);
  }
  EXPECT_EQ(storage.CutTornLastLine("missing.jsonl"), std::optional<std::size_t>(0));
}

TEST_F(StorageTest, AppendingToOrCuttingWhatIsNotARegularFileIsRefused) {
  using test_support::OddFile;
  for (OddFile kind : {OddFile::Fifo, OddFile::Folder, OddFile::LinkToDevice}) {
    SCOPED_TRACE(test_support::NameOf(kind));
    ASSERT_TRUE(test_support::MakeOddFile(storage.FullPath("odd.jsonl"), kind, 0));
    LogCapture log;
    EXPECT_FALSE(storage.AppendText("odd.jsonl", "x\n"));
    EXPECT_FALSE(storage.CutTornLastLine("odd.jsonl").has_value());
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("odd.jsonl"));
  }
}
