/*
 * Drives a DebugPanel through one options object that has each kind of row, a value, a toggle, an
 * int, a float and an action, and checks both what gets through and what is refused. Rows are
 * reached by name: Get, Set and Run on the panel end in the lambdas the options object added,
 * which read or change its plain fields, so the tests check those fields directly. Options have to
 * be registered before a row can be found.
 */
#include "platform/debugpanel/DebugPanel.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {

using platform::debugpanel::DebugPanel;
using platform::debugpanel::PanelOptions;
using platform::debugpanel::PanelValue;

// A small options object: one of each kind of row.
class SampleOptions : public PanelOptions {
 public:
  // The lambdas capture this, so they hold only while the object stays alive at the same address.
  SampleOptions() : PanelOptions("Sample") {
    AddValue("Seen", "Values", [this]() -> PanelValue { return seen; });
    AddToggle(
        "On", "Edits", [this]() -> PanelValue { return on; }, [this](bool v) { on = v; });
    AddInt(
        "Count", "Edits", [this]() -> PanelValue { return count; }, [this](int v) { count = v; }, 0, 5);
    AddFloat(
        "Speed", "Edits", [this]() -> PanelValue { return speed; }, [this](float v) { speed = v; }, 0, 10);
    AddAction("Go", "Values", [this] { ++runs; });
  }
  void Refresh() override { ++seen; }
  int seen = 0, count = 1, runs = 0;
  bool on = false;
  float speed = 1;
};

TEST(DebugPanel, ListsItsOptionsAndEditsThemWithinTheirLimits) {
  SampleOptions options;
  DebugPanel panel;
  panel.Register(options);
  // Groups come in order of first use: Go returns to Values after Edits and adds no third entry.
  EXPECT_EQ(options.Groups(), (std::vector<std::string>{"Values", "Edits"}));

  panel.Refresh();
  EXPECT_EQ(std::get<int>(*panel.Get("Seen")), 1) << "values are read after the options refresh";
  EXPECT_TRUE(panel.Set("On", true));
  EXPECT_TRUE(options.on);
  EXPECT_TRUE(panel.Set("Count", 9));
  EXPECT_EQ(options.count, 5);
  EXPECT_TRUE(panel.Set("Speed", 3)) << "a whole number stands for a number";
  EXPECT_FLOAT_EQ(options.speed, 3);
  EXPECT_TRUE(panel.Set("Speed", -2.f));
  EXPECT_FLOAT_EQ(options.speed, 0);
  EXPECT_TRUE(panel.Run("Go"));
  EXPECT_EQ(options.runs, 1);
}

TEST(DebugPanel, RefusesWhatItCannotDoAndSaysSo) {
  SampleOptions options;
  DebugPanel panel;
  // Starts before the first refused call so that the count below includes it.
  platform::core::LogCapture log;
  EXPECT_FALSE(panel.Run("Go")) << "no options registered";
  panel.Register(options);
  struct Refusal {
    const char* property;
    PanelValue value;
  };
  // In turn: a read-only row, an unknown name, an int for a toggle, a float for an int, text for a
  // float, and NaN, which compares false with both limits.
  const Refusal refusals[] = {{"Seen", 3},
                              {"Missing", 1},
                              {"On", 1},
                              {"Count", 2.f},
                              {"Speed", std::string("x")},
                              {"Speed", std::numeric_limits<float>::quiet_NaN()}};
  for (const Refusal& r : refusals) EXPECT_FALSE(panel.Set(r.property, r.value)) << r.property;
  EXPECT_FALSE(panel.Run("Stop"));
  EXPECT_FALSE(panel.Get("Missing"));
  EXPECT_EQ(options.count, 1);
  EXPECT_FLOAT_EQ(options.speed, 1);
  // Each refusal logs one error: Run without options, six Set calls, Run of Stop and Get of
  // Missing make 9.
  EXPECT_EQ(log.Errors(), 9);
  EXPECT_TRUE(log.Contains("DebugPanel -> Read-only property: Seen"));
  panel.Unregister(options);
  EXPECT_EQ(panel.options(), nullptr);
}

}  // namespace
