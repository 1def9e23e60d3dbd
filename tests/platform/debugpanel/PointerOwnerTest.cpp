/*
 * Plays short sequences of presses, moves and lifts into a PointerOwner and checks after each step
 * which side gets the event and which pointer drives the panel. The side is settled when a pointer
 * goes down and kept until it lifts, wherever it moves in between. Owning and driving are
 * separate: several pointers can belong to the panel while at most one drives it.
 */
#include "platform/debugpanel/PointerOwner.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using platform::debugpanel::PointerOwner;

enum class Kind { Down, Move, Up };
// What happens to one pointer and whether the panel keeps it from the game.
struct Step {
  Kind kind;
  int pointer;
  bool overPanel;  // for Down
  bool panelTakes;
  // The pointer Driver reports once the step is done, or nullopt when none drives the panel.
  std::optional<int> driverAfter;
};
struct Case {
  // Also the suffix of the test's name, so it must be unique and use characters GoogleTest accepts
  // there.
  std::string name;
  std::vector<Step> steps;
};

class PointerOwnerCases : public ::testing::TestWithParam<Case> {};

TEST_P(PointerOwnerCases, EveryEventGoesToOneSide) {
  // One owner serves the whole case, so every step builds on the state left by those before it.
  PointerOwner owner;
  int index = 0;
  for (const Step& s : GetParam().steps) {
    bool taken = false;
    if (s.kind == Kind::Down) taken = owner.Down(s.pointer, s.overPanel);
    // A move passes no position: it can only ask about the decision made at the press.
    if (s.kind == Kind::Move) taken = owner.PanelOwns(s.pointer);
    if (s.kind == Kind::Up) taken = owner.Up(s.pointer);
    EXPECT_EQ(taken, s.panelTakes) << "step " << index;
    const std::optional<int64_t> driver = owner.Driver();
    // Driver gives a 64-bit id, narrowed here to compare with the table's small ints.
    EXPECT_EQ(driver ? std::optional<int>(static_cast<int>(*driver)) : std::nullopt, s.driverAfter) << "step " << index;
    ++index;
  }
}

// In the third case pointer 2 lands while 1 drives: it is taken but does not drive, and it does
// not inherit the role when 1 lifts, so the driver is then nullopt though its moves still go to
// the panel. In the last case a second Down without a lift replaces the earlier decision, which
// also ends pointer 0's driving.
INSTANTIATE_TEST_SUITE_P(Presses, PointerOwnerCases,
                         ::testing::Values(Case{"APressOnThePanelStaysItsUntilTheLift",
                                                {{Kind::Down, 0, true, true, 0},
                                                 {Kind::Move, 0, false, true, 0},
                                                 {Kind::Up, 0, false, true, std::nullopt},
                                                 {Kind::Move, 0, false, false, std::nullopt}}},
                                           // A drag that starts in the game and crosses the panel is still the game's.
                                           Case{"APressOutsideIsTheGamesAllAlong",
                                                {{Kind::Down, 0, false, false, std::nullopt},
                                                 {Kind::Move, 0, false, false, std::nullopt},
                                                 {Kind::Up, 0, false, false, std::nullopt}}},
                                           Case{"TheFirstPressOnThePanelDrivesIt",
                                                {{Kind::Down, 1, true, true, 1},
                                                 {Kind::Down, 2, true, true, 1},
                                                 {Kind::Up, 1, false, true, std::nullopt},
                                                 {Kind::Move, 2, false, true, std::nullopt},
                                                 {Kind::Up, 2, false, true, std::nullopt}}},
                                           Case{"FingersSplitBetweenGameAndPanel",
                                                {{Kind::Down, 1, false, false, std::nullopt},
                                                 {Kind::Down, 2, true, true, 2},
                                                 {Kind::Move, 1, false, false, 2},
                                                 {Kind::Up, 2, false, true, std::nullopt},
                                                 {Kind::Up, 1, false, false, std::nullopt}}},
                                           Case{"APressReportedAgainIsDecidedAgain",
                                                {{Kind::Down, 0, true, true, 0},
                                                 {Kind::Down, 0, false, false, std::nullopt},
                                                 {Kind::Up, 0, false, false, std::nullopt}}}),
                         [](const ::testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
