// Turns a SaveInfo into the save file's JSON text and back. The text is compact, members in
// record order, enumerations as integers, null lists as null, dates as ISO 8601. Reading is
// forgiving: a missing member keeps its default, an unknown one is ignored, and a member of
// the wrong type is logged with its path ("SavedStates[2].DoneWavesCount") and keeps its default.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/SaveInfo.h"

namespace data {

class SaveJson {
 public:
  static std::string Write(const SaveInfo& info);

  // Fills a copy of `defaults` from `text`. None when the text is not a JSON object at all;
  // `error` then says why. Field problems are logged as "<source>: <field>: <problem>" and
  // counted in `fieldProblems` when given: such a record has lost what those fields held.
  static std::optional<SaveInfo> Read(std::string_view text, const SaveInfo& defaults, std::string_view source,
                                      std::string& error, int* fieldProblems = nullptr);
};

}  // namespace data
