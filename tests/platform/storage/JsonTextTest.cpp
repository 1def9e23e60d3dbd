#include "platform/storage/JsonText.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

using platform::storage::ParseJson;

// The save, the preferences and the remote configuration parse through here: a bad text is
// an error that says what and where, never an exception, whatever the fault.
TEST(JsonText, BadTextsAreErrorsWithThePlaceNeverExceptions) {
  struct Case {
    const char* name;
    std::string text;
    const char* expectedError;  // null: the text is good
    const char* expectedPlace;
  };
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  const Case cases[] = {
      {"number beyond the double range", R"({"SoftCount": 1e400})", "number overflow", "at byte 19"},
      {"negative number beyond the double range", R"([-1e400])", "number overflow", "at byte 7"},
      {"truncated", R"({"SavedStates": [{"Id": "State_1", "Done)", "syntax error", "at line 1, column 41"},
      {"wrong nesting", R"({"SavedStates": [{"Id": "State_1"}})", "syntax error", "at line 1, column 35"},
      {"broken UTF-8 in a string", "{\"Id\": \"\xff\"}", "syntax error", "at line 1, column 9"},
      {"nothing", "", "syntax error", "at line 1, column 1"},
      {"nested 100,000 deep", deep, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::json out;
    std::string error;
    const bool parsed = ParseJson(c.text, out, error);
    if (!c.expectedError) {
      EXPECT_TRUE(parsed) << error;
      continue;
    }
    EXPECT_FALSE(parsed);
    EXPECT_TRUE(out.is_null());
    EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
    EXPECT_NE(error.find(c.expectedPlace), std::string::npos) << error;
  }
}
