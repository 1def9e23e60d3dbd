// The wave bar of the shipped HUD through the first state's attack: it appears with one marker
// per barrack, names the state and the wave, and moves to the next wave when the first one is
// cleared; the edge markers are wired to the camp and to the attackers.
#include <gtest/gtest.h>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "campaign/CampOffscreenIndicatorView.h"
#include "campaign/EnemyOffscreenIndicatorView.h"
#include "campaign/WavesProgressBarView.h"
#include "data/DataManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/WholeGameTest.h"

namespace {

class WavesBarScenario : public test_support::WholeGameTest {
 protected:
  void SetUp() override {
    PrepareGame("waves_bar");
    ASSERT_NO_FATAL_FAILURE(Boot());
  }
};

TEST_F(WavesBarScenario, TheBarFollowsTheFirstStatesWaves) {
  auto& world = game_->world();
  platform::core::GameObject* barObject = world.Find("WavesBar");
  ASSERT_NE(barObject, nullptr);
  auto* bar = barObject->GetComponent<campaign::WavesProgressBarView>();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->barBody, nullptr);
  EXPECT_EQ(bar->barBody->transform().localScale().x, 0.f) << "out of sight before the attack";
  ASSERT_NE(world.Find("CampIndicator")->GetComponent<campaign::CampOffscreenIndicatorView>()->Target(), nullptr);
  EXPECT_NE(world.Find("EnemyIndicator")->GetComponent<campaign::EnemyOffscreenIndicatorView>(), nullptr);

  Frames(0.5f);
  ASSERT_TRUE(WalkTo(world.Find("Home")->transform().Find("AttackPoint")->position()));
  Frames(2.f);
  // State_1: its first wave and two barracks.
  ASSERT_EQ(bar->StagePoints().size(), 2u);
  EXPECT_NEAR(bar->StagePoints()[0].SliderPointValue, 1.f / 3, 1e-5f);
  EXPECT_EQ(bar->stateNameText->text, "State_1");
  EXPECT_EQ(bar->waveNumberText->text, "Wave 1");
  EXPECT_NEAR(bar->barBody->transform().localScale().x, bar->scalingValue, 1e-3f);

  auto* facade = context_->injector().Get<data::DataManager>();
  auto doneWaves = [&] {
    for (const auto& s : facade->SaveInfo()->SavedStates)
      if (s.Id == "State_1") return s.DoneWavesCount;
    return 0;
  };
  for (int second = 0; second < 120 && doneWaves() < 1; ++second) DeclinePopups(1);
  ASSERT_GE(doneWaves(), 1);
  EXPECT_EQ(bar->waveNumberText->text, "Wave 2");
  EXPECT_GE(bar->progressBar->value(), 1.f / 3 - 1e-4f) << "the first wave's stretch is full";
  // The first barrack's marker fills over its start delay.
  DeclinePopups(2);
  EXPECT_EQ(bar->StagePoints()[0].StageSlider->value(), 1.f) << "the first barrack's marker is lit";
  EXPECT_EQ(bar->StagePoints()[1].StageSlider->value(), 0.f);
}

}  // namespace
