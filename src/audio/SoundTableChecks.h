// Checks of the authored sound table that the game itself never runs (a test runs them over
// the shipped table): every sound type has one entry with clips, no type has two, and every
// clip file in the sounds folder is used by some entry.
#pragma once

#include <string>
#include <vector>

namespace data {
class SoundsOptions;
}

namespace audio {

class SoundTableChecks {
 public:
  // One message per problem, in the game's log wording; soundsFolder is content/Sounds.
  static std::vector<std::string> Run(const data::SoundsOptions& options, const std::string& soundsFolder);
};

}  // namespace audio
