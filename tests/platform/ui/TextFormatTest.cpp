/*
 * Checks the text formatter against a table of format strings and expected results, and then its
 * handling of placeholders it cannot fill. The good cases cover plain and repeated placeholders,
 * number patterns, alignment, escaped braces and non-numeric arguments.
 */
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/ui/TextFormat.h"

namespace platform::ui {
namespace {

TEST(TextFormat, PlaceholdersAndNumberFormats) {
  // Both strings are filled in when the table is built, so the loop below just compares them.
  // Among the edge cases, -0.04 rounds to zero and loses its sign, and a number pattern applied to
  // text is ignored.
  struct Case {
    std::string got, expected;
  };
  const Case cases[] = {
      {TextFormat::Format("Level {0}", 3), "Level 3"},
      {TextFormat::Format("{1} / {0}", 150, 20), "20 / 150"},
      {TextFormat::Format("{0}{0}", "ab"), "abab"},
      {TextFormat::Format("{0:00}:{1:00}:{2:00}", 1, 2, 35), "01:02:35"},
      {TextFormat::Format("{0:00}", 123), "123"},
      {TextFormat::Format("{0:00}", -5), "-05"},
      {TextFormat::Format("{0:0.##}", 3.1f), "3.1"},
      {TextFormat::Format("{0:0.##}", 2.456), "2.46"},
      {TextFormat::Format("{0:0.##}", 3.0), "3"},
      {TextFormat::Format("{0:0.#}", 2.25), "2.3"},  // halves round away from zero
      {TextFormat::Format("{0:0.#}", -0.04), "0"},
      {TextFormat::Format("+{0:0.##}", 0.5f), "+0.5"},
      {TextFormat::Format("{0:#,0}", 1234567), "1,234,567"},
      {TextFormat::Format("{0:F1}", 2), "2.0"},
      {TextFormat::Format("{0:N0}", 9876.5), "9,877"},
      {TextFormat::Format("{0:D3}", 7), "007"},
      {TextFormat::Format("{0:P0}", 0.25), "25%"},
      {TextFormat::Format("[{0,4}|{1,-3}]", 7, "x"), "[   7|x  ]"},
      {TextFormat::Format("{0}", 0.1f), "0.1"},
      {TextFormat::Format("{0}", 2.5), "2.5"},
      {TextFormat::Format("{0}", 100000.f), "100000"},
      {TextFormat::Format("{{0}} {0}", 1), "{0} 1"},
      {TextFormat::Format("x {0:00} y", std::string("text")), "x text y"},
  };
  core::LogCapture log;
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
  EXPECT_EQ(log.Errors(), 0);
}

TEST(TextFormat, BadPlaceholdersAreKeptAndLogged) {
  core::LogCapture log;
  // A placeholder without a matching argument stays in the output as written, while its neighbours
  // are still filled in.
  EXPECT_EQ(TextFormat::Format("{0} of {1}", 5), "5 of {1}");
  EXPECT_EQ(TextFormat::Format("{a} {0}", 5), "{a} 5");
  EXPECT_EQ(TextFormat::Format("{0", 5), "{0");
  // D is for whole numbers; a fraction falls back to its plain form instead of being cut off.
  EXPECT_EQ(TextFormat::Format("{0:D2}", 1.5), "1.5");
  // One error for each of the four calls above.
  EXPECT_EQ(log.Errors(), 4);
}

}  // namespace
}  // namespace platform::ui
