/*
 * Checks that LevelNumberText counts stored levels from zero but shows them from one, and puts the
 * number into its format: level 11 with "Lv. {0}" reads "Lv. 12".
 */
#include <gtest/gtest.h>

#include "campaign/LevelNumberText.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"

namespace campaign {
namespace {

TEST(LevelNumberText, ShowsTheStoredLevelAsThePlayerCountsIt) {
  platform::core::World world;
  auto& o = world.CreateGameObject("Level");
  auto* label = o.AddComponent<platform::ui::Text>();
  auto* level = o.AddComponent<LevelNumberText>();
  level->numberText = label;
  level->Show(0);
  EXPECT_EQ(label->text, "Level 1");
  level->textFormat = "Lv. {0}";
  level->Show(11);
  EXPECT_EQ(label->text, "Lv. 12");
}

}  // namespace
}  // namespace campaign
