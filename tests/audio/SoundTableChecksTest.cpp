/*
 * Tests the authoring checks that compare a sound table with a folder of clips and return one
 * message for each fault. The fixture builds a nearly complete table with matching files, and its
 * tests then damage it and compare the full list of messages. The last test reads the table out of
 * the shipped main scene and runs the same checks on the shipped clips.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "audio/SoundTableChecks.h"
#include "data/SoundsOptions.h"
#include "platform/content/JsonFieldReader.h"
#include "platform/storage/TempFolder.h"
#include "shared/EnumHelper.h"

namespace {

using shared::SoundType;
using ::testing::Contains;
using ::testing::IsEmpty;

data::SoundParameters Entry(SoundType type, std::vector<std::string> paths) {
  data::SoundParameters p;
  p.Type = type;
  p.Paths = std::move(paths);
  return p;
}

// Every type but the last gets one entry with a clip that exists.
struct TableFixture : ::testing::Test {
  void SetUp() override {
    // The temporary folder takes the place of "Sounds" in the table's paths: "Sounds/Ui/PlayerPay"
    // is the file Ui/PlayerPay.ogg in it.
    dir = temp.Path().string();
    std::filesystem::create_directories(dir + "/Ui");
    // The enum is walked by value until a value has no name, so a new type gets its entry without
    // a change here. Entries lie in enum order, which the erase by index in a test below relies
    // on.
    for (int i = 0; !shared::EnumHelper::Name(static_cast<SoundType>(i)).empty(); ++i) {
      const auto type = static_cast<SoundType>(i);
      if (type == SoundType::MusicNoAttack2) break;
      const std::string name(shared::EnumHelper::Name(type));
      options.Sounds.push_back(Entry(type, {"Sounds/Ui/" + name}));
      std::ofstream(dir + "/Ui/" + name + ".ogg") << "x";
    }
  }
  // The checks run on the table and folder as they are at the call, so a test makes its changes
  // first.
  std::vector<std::string> Run() { return audio::SoundTableChecks::Run(options, dir); }
  testing_support::TempFolder temp;
  std::string dir;
  data::SoundsOptions options;
};

TEST_F(TableFixture, ReportsEachKindOfAuthoringFault) {
  options.Sounds.push_back(Entry(SoundType::PlayerPay, {"Sounds/Ui/PlayerPay"}));
  // An entry without paths is reported as not specified, which differs from a type that has no
  // entry at all.
  options.Sounds.push_back(Entry(SoundType::MusicNoAttack2, {}));
  // One erased entry gives two messages: the type is missing, and its clip is no longer used.
  options.Sounds.erase(options.Sounds.begin() + 3);  // WeaponMachineGun and its clip's use
  // A .wav counts as a clip and is reported without its extension, while the .txt file gives no
  // message.
  std::ofstream(dir + "/Ui/Stray.wav") << "x";
  std::ofstream(dir + "/Ui/notes.txt") << "not a clip";
  EXPECT_THAT(Run(), ::testing::UnorderedElementsAre("SoundsManager -> Found duplicates for type: PlayerPay",
                                                     "SoundsManager -> Sound not specified for type: MusicNoAttack2",
                                                     "SoundsManager -> Can't find sound for type: WeaponMachineGun",
                                                     "SoundsManager -> Sound not used: Sounds/Ui/WeaponMachineGun",
                                                     "SoundsManager -> Sound not used: Sounds/Ui/Stray"));
}

TEST_F(TableFixture, ATypeWithoutAnyEntryIsReported) {
  EXPECT_THAT(Run(), ::testing::ElementsAre("SoundsManager -> Can't find sound for type: MusicNoAttack2"));
}

// The shipped table, as the main scene sets it, against the shipped clip folder.
TEST(ShippedSoundTable, PassesTheAuthoringChecksAndEveryClipIsThere) {
  const std::string content = GAME_CONTENT_DIR;
  std::ifstream in(content + "/Scenes/MainScene.json");
  ASSERT_TRUE(in);
  const nlohmann::json scene = nlohmann::json::parse(in);
  // This points into the parsed scene, which therefore has to stay alive and unchanged until the
  // record is read.
  const nlohmann::json* record = nullptr;
  // A std::function lets the lambda call itself for children at any depth. If several records
  // matched, the last one found would be kept.
  std::function<void(const nlohmann::json&)> find = [&](const nlohmann::json& object) {
    if (object.contains("components"))
      for (const auto& c : object["components"])
        if (c.value("type", "") == "SoundsOptions") record = &c;
    if (object.contains("children"))
      for (const auto& child : object["children"]) find(child);
  };
  for (const auto& object : scene["objects"]) find(object);
  ASSERT_NE(record, nullptr);
  data::SoundsOptions options;
  platform::content::JsonFieldReader reader("MainScene.json", "SoundsOptions", *record, nullptr, nullptr);
  // Visit fills the options from the JSON record through the reader.
  options.Visit(reader);

  EXPECT_THAT(audio::SoundTableChecks::Run(options, content + "/Sounds"), IsEmpty());
  int attack = 0, calm = 0;
  for (const data::SoundParameters& entry : options.Sounds) {
    for (const std::string& path : entry.Paths)
      EXPECT_TRUE(std::filesystem::is_regular_file(content + "/" + path + ".ogg")) << path;
    // Each flag adds 0 or 1, so the sums count the tracks; adding or removing a shipped track
    // means changing the numbers expected below.
    attack += entry.AttackMusic;
    calm += entry.NoAttackMusic;
  }
  EXPECT_EQ(attack, 3);
  EXPECT_EQ(calm, 2);
  // The sound folder stays small enough to ship.
  uintmax_t bytes = 0;
  // The walk includes subfolders and counts every regular file, used by the table or not; the
  // total must stay below 6,291,456 bytes.
  for (const auto& file : std::filesystem::recursive_directory_iterator(content + "/Sounds"))
    if (file.is_regular_file()) bytes += file.file_size();
  EXPECT_LT(bytes, 6u * 1024 * 1024);
}

}  // namespace
