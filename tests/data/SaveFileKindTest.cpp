// A save that is not a regular file (a FIFO, a folder, a link to /dev/zero) or is far too
// large must neither hang nor abort the start: the game plays a new record and leaves the
// thing where it is.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "data/SaveSystem.h"
#include "platform/core/Log.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Storage.h"
#include "platform/storage/TempFolder.h"
#include "support/OddFiles.h"

using platform::core::LogCapture;
using platform::storage::PreferenceStore;
using platform::storage::Storage;
namespace fs = std::filesystem;

TEST(SaveFileKind, ASaveThatIsNotARegularFileOrTooLargeStartsANewRecordAndStaysInPlace) {
  for (const test_support::OddFile kind : test_support::AllOddFiles) {
    SCOPED_TRACE(test_support::NameOf(kind));
    testing_support::TempFolder temp;
    const fs::path save = temp.Path() / "Saves/Save.txt";
    ASSERT_TRUE(test_support::MakeOddFile(save, kind, Storage::MaxTextBytes));
    struct stat before {};
    ASSERT_EQ(::lstat(save.c_str(), &before), 0);
    Storage storage(temp.Path());
    PreferenceStore prefs(storage);
    data::SaveSystem system(storage, prefs, "1.2.0");
    LogCapture log;
    const data::SaveInfo info = system.LoadSaveInfo();
    EXPECT_EQ(info.BundleId, "1.2.0");
    EXPECT_TRUE(info.SavedStates.empty());
    EXPECT_GE(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(save.string() + ": " + test_support::RefusalOf(kind))) << log.Text();
    struct stat after {};
    ASSERT_EQ(::lstat(save.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
  }
}
