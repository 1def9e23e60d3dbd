/*
 * Turns a progression status into its text; values outside the enum fall through to "Undefined" as
 * well.
 */
#include "platform/sdk/IAnalytics.h"

namespace platform::sdk {

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "Start";
    case ProgressionStatus::Complete:
      return "Complete";
    case ProgressionStatus::Fail:
      return "Fail";
    case ProgressionStatus::Undefined:
      break;
  }
  return "Undefined";
}

}  // namespace platform::sdk
