/*
 * Compares the sound table with the sound types and with the files on disk, and returns what does
 * not match as text. One pass over the entries counts them by type and gathers their clip paths;
 * the later passes use these to find absent or doubled types and unused files.
 */
#include "audio/SoundTableChecks.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "data/SoundsOptions.h"
#include "shared/EnumHelper.h"

namespace audio {

std::vector<std::string> SoundTableChecks::Run(const data::SoundsOptions& options, const std::string& soundsFolder) {
  std::vector<std::string> problems;
  std::map<int, int> entriesByType;
  std::set<std::string> used;
  for (const data::SoundParameters& entry : options.Sounds) {
    ++entriesByType[static_cast<int>(entry.Type)];
    if (entry.Paths.empty())
      problems.push_back("SoundsManager -> Sound not specified for type: " +
                         std::string(shared::EnumHelper::Name(entry.Type)));
    used.insert(entry.Paths.begin(), entry.Paths.end());
  }
  // Runs from 0 until a value has no name, so the types must be numbered without gaps: a gap would
  // end the check early.
  for (int i = 0;; ++i) {
    const auto type = static_cast<shared::SoundType>(i);
    const std::string name(shared::EnumHelper::Name(type));
    if (name.empty()) break;
    const int count = entriesByType.count(i) ? entriesByType[i] : 0;
    if (count == 0) problems.push_back("SoundsManager -> Can't find sound for type: " + name);
    if (count >= 2) problems.push_back("SoundsManager -> Found duplicates for type: " + name);
  }
  std::error_code ec;
  std::vector<std::string> files;
  // A folder that can't be opened gives the end iterator at once instead of throwing, and no file
  // is reported.
  for (auto it = std::filesystem::recursive_directory_iterator(soundsFolder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string extension = it->path().extension().string();
    if (extension != ".ogg" && extension != ".wav") continue;
    // "Sounds", the file's folder under it and its name without extension, joined by "/".
    std::filesystem::path relative = std::filesystem::relative(it->path(), soundsFolder, ec);
    // Music/calm.ogg under the folder becomes Sounds/Music/calm, the form looked up among the
    // table's paths.
    relative.replace_extension();
    files.push_back("Sounds/" + relative.generic_string());
  }
  // Directory order is unspecified; sorting keeps the messages in a steady order.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files)
    if (!used.count(file)) problems.push_back("SoundsManager -> Sound not used: " + file);
  return problems;
}

}  // namespace audio
