/*
 * Checks the command line parser from both sides of its limits. One table feeds it values that
 * must be refused and compares the start of the message; the other test passes boundary values and
 * ordinary combinations, then reads the parsed fields back. Both go through a helper that builds
 * an argv and turns an absent message into an empty string, so an empty result means the arguments
 * were accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameOptions.h"

namespace {

// Parses the arguments after the program name; the message, or "" when they were taken.
std::string Parse(std::vector<std::string> args, app::GameOptions& out) {
  // Inserted before the pointers are collected, since inserting moves the strings and would leave
  // earlier pointers dangling. The arguments die when this helper returns, so the options must
  // keep copies of their text.
  args.insert(args.begin(), "game");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  const auto message = app::GameOptions::Parse(static_cast<int>(argv.size()), argv.data(), out);
  return message.value_or("");
}

// A value the run could not use is refused with the option's message (the executable exits 2)
// instead of being taken as something else: a run that never ends, a wrapped seed, a window
// read past an int.
TEST(GameOptions, ValuesOutOfRangeAreRefusedWithTheOptionsMessage) {
  // Several values are picked for how they would slip through a careless conversion. 4294967297
  // wraps to 1 in 32 bits and 4294967296 to 0; 1e400 overflows a double, while 1e39 fits a double
  // but not a float. Others carry a leading space or trailing text, and a lone option has no value
  // at all. The screenshot conflict appears in both orders, so the check cannot depend on which
  // option comes first.
  const struct {
    std::vector<std::string> args;
    const char* message;  // the start of the expected message
  } cases[] = {
      {{"--seconds", "1e400"}, "--seconds: expected a number of seconds from 0 to 100000"},
      {{"--seconds", "inf"}, "--seconds: expected"},
      {{"--seconds", "nan"}, "--seconds: expected"},
      {{"--seconds", "-1"}, "--seconds: expected"},
      {{"--seconds", "100001"}, "--seconds: expected"},
      {{"--seconds", "5s"}, "--seconds: expected"},
      {{"--seconds"}, "--seconds: expected"},
      {{"--frames", "99999999999999999999"}, "--frames: expected a number of frames"},
      {{"--frames", "-5"}, "--frames: expected"},
      {{"--frames", "1.5"}, "--frames: expected"},
      {{"--frames", " 5"}, "--frames: expected"},
      {{"--until-state", "0"}, "--until-state: expected a state number from 1"},
      {{"--until-state", "4294967297"}, "--until-state: expected"},
      {{"--seed", "4294967296"}, "--seed: expected an integer from 0 to 4294967295"},
      {{"--seed", "-1"}, "--seed: expected"},
      {{"--window", "99999999999x1280"}, "--window: expected WIDTHxHEIGHT"},
      {{"--window", "720x1280x3"}, "--window: expected"},
      {{"--window", "720x63"}, "--window: expected"},
      {{"--window", "720"}, "--window: expected"},
      {{"--remote-config-delay", "inf"}, "--remote-config-delay: expected"},
      {{"--remote-config-delay", "1e39"}, "--remote-config-delay: expected"},
      {{"--sdk-init-delay", "3601"}, "--sdk-init-delay: expected a number of seconds from 0 to 3600"},
      {{"--sdk-init-delay", "-0.5"}, "--sdk-init-delay: expected"},
      {{"--sdk-init-delay", "nan"}, "--sdk-init-delay: expected"},
      {{"--sdk-init-delay"}, "--sdk-init-delay: expected"},
      {{"--headless", "--screenshot", "a.png"}, "--screenshot: needs a window and writes nothing with --headless"},
      {{"--screenshot", "a.png", "--headless"}, "--screenshot: needs a window"},
      // The level data's name becomes part of a file name.
      {{"--write-level-data", "../up"}, "--write-level-data: expected a name of 1 to 64 letters, digits"},
      {{"--write-level-data", "a/b"}, "--write-level-data: expected"},
      {{"--write-level-data", ""}, "--write-level-data: expected"},
      {{"--write-level-data", "a b"}, "--write-level-data: expected"},
      {{"--write-level-data", "na\xc3\xafve"}, "--write-level-data: expected"},
      {{"--write-level-data", std::string(65, 'a')}, "--write-level-data: expected"},
      {{"--write-level-data"}, "--write-level-data: expected"},
      {{"--pilot", "Weak"}, "--pilot: expected default or weak"},
      {{"--pilot", ""}, "--pilot: expected"},
      {{"--pilot"}, "--pilot: expected"},
  };
  for (const auto& c : cases) {
    // Fresh options for each case, so nothing set by an earlier one can affect the next.
    app::GameOptions options;
    const std::string message = Parse(c.args, options);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An accepted value gives an empty message and fails it.
    EXPECT_EQ(message.rfind(c.message, 0), 0u)
        << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "") << " gave \"" << message << "\"";
  }
}

TEST(GameOptions, ValuesAtTheEndsOfTheirRangesAreTaken) {
  app::GameOptions options;
  // Everything goes into one call, which also shows that the options do not disturb each other.
  // The screenshot is accepted here because --headless is absent.
  EXPECT_EQ(
      Parse({"--seconds", "100000", "--frames", "0", "--seed", "4294967295", "--until-state", "2147483647", "--window",
             "64x8192", "--remote-config-delay", "0", "--screenshot", "a.png", "--sdk-init-delay", "3600", "--no-ads"},
            options),
      "");
  EXPECT_EQ(options.seconds, 100000.0);
  EXPECT_EQ(options.frames, 0);
  // The largest unsigned 32-bit number, so the seed needs an unsigned type; the state limit below
  // is the largest signed one.
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.untilState, 2147483647);
  // 64 is the smallest side taken: the table above has 720x63 refused.
  EXPECT_EQ(options.windowWidth, 64);
  EXPECT_EQ(options.windowHeight, 8192);
  EXPECT_EQ(options.remoteConfigDelay, 0.f);
  EXPECT_EQ(options.screenshot, "a.png");
  EXPECT_EQ(options.sdkInitDelay, 3600.f);
  EXPECT_TRUE(options.noAds);

  app::GameOptions writing;
  // 62 letters plus two signs make 64 characters, the longest name allowed; 65 are refused above.
  // It also covers the underscore and the hyphen.
  const std::string longest = std::string(62, 'z') + "_-";
  EXPECT_EQ(Parse({"--write-level-data", longest}, writing), "");
  EXPECT_EQ(writing.writeLevelData, longest);
  EXPECT_EQ(Parse({"--write-level-data", "Aa09"}, writing), "");

  app::GameOptions campaign;
  EXPECT_EQ(Parse({"--headless", "--autoplay", "--until-state", "12", "--seed", "1", "--seconds", "2.5"}, campaign),
            "");
  EXPECT_TRUE(campaign.headless);
  EXPECT_EQ(campaign.untilState, 12);
  EXPECT_EQ(campaign.seed, 1u);
  // Seconds may be fractional, unlike frames, where 1.5 is refused.
  EXPECT_EQ(campaign.seconds, 2.5);
  // No pilot was named, so this is the value the options start with.
  EXPECT_EQ(campaign.pilot, "default");

  // Naming a pilot is asking for one to play.
  app::GameOptions weak;
  EXPECT_EQ(Parse({"--headless", "--pilot", "weak"}, weak), "");
  // --autoplay was not passed; --pilot alone turned it on.
  EXPECT_TRUE(weak.autoplay);
  EXPECT_EQ(weak.pilot, "weak");
}

}  // namespace
