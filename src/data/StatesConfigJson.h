// Reads and writes the level data: a JSON list of StateRemoteInfo. The text comes from the
// remote configuration or a shipped file, so reading never throws and trusts nothing: a
// record or member of the wrong type is logged with its place and skipped or defaulted, and
// the lists are cut at sizes no campaign comes near.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/StateRemoteInfo.h"

namespace data {

class StatesConfigJson {
 public:
  static constexpr size_t MaxStates = 1000;
  static constexpr size_t MaxFirstWaveEnemies = 500;
  static constexpr size_t MaxBarracks = 64;
  static constexpr size_t MaxStages = 256;

  // The records of the text, or nothing when it is no JSON list or holds no usable record
  // (the caller logs that). `source` names the text in messages.
  static std::optional<std::vector<StateRemoteInfo>> Read(std::string_view text, const std::string& source);

  // The document: one record per line, members in their fixed order; a posed enemy without
  // OverrideValues leaves out the members it would override.
  static std::string Write(const std::vector<StateRemoteInfo>& states);
};

}  // namespace data
