/*
 * Passes each text straight to Storage and remembers a failure until Flush, which reports it once
 * and clears it, so one check can cover many writes.
 */
#include "platform/storage/DirectTextWriter.h"

#include "platform/storage/Storage.h"

namespace platform::storage {

bool DirectTextWriter::Write(const std::filesystem::path& relative, std::string text) {
  const bool ok = storage_.WriteText(relative, text);
  failed = failed || !ok;
  return ok;
}

bool DirectTextWriter::Append(const std::filesystem::path& relative, std::string text) {
  const bool ok = storage_.AppendText(relative, text);
  failed = failed || !ok;
  return ok;
}

bool DirectTextWriter::Flush() {
  const bool ok = !failed;
  failed = false;
  return ok;
}

}  // namespace platform::storage
