/*
 * Checks the label that sums up money as it arrives. The tests dispatch the added signal directly,
 * without piles or CurrencyManager, so amounts and timing are under their control. The view
 * appears on the first credit of its own currency, counts up step by step, and hides and resets
 * itself after a quiet spell.
 */
#include <gtest/gtest.h>

#include "EconomyTestScene.h"
#include "economy/EarnedCoinsFxView.h"
#include "platform/ui/Text.h"

using economy_test::DataFolder;
using economy_test::EconomyScene;
using platform::core::GameObject;
using shared::CurrencyType;

TEST(EarnedCoinsFx, CountsArrivingCoinsOfItsCurrencyThenFadesAway) {
  DataFolder folder;
  EconomyScene scene(folder.path);
  scene.Start();
  GameObject& object = scene.world.CreateGameObject("EarnedCoins", nullptr, nullptr, true);
  GameObject& container = scene.world.CreateGameObject("Container", &object.transform());
  auto* view = object.AddComponent<economy::EarnedCoinsFxView>();
  view->fxContainer = &container;
  view->amountText = container.AddComponent<platform::ui::Text>();
  view->minMaxPosY = {0.f, 2.f};
  view->minMaxScale = {1.f, 2.f};
  view->minMaxIncreasingStep = {1, 10};
  view->maxAnimatedAmount = 100;
  view->increasingDelay = 0.05f;
  view->hidingDelay = 0.5f;
  view->fadingSpeed = 10.f;
  // The fields are set before this call, so the view starts with its final values.
  scene.world.FinishConstruction(object);
  EXPECT_FALSE(object.activeSelf());  // hidden until money arrives

  auto& added = scene.signal<shared::OnCurrencyAddedSignal>();
  added.Dispatch(CurrencyType::Hard, 5);  // another currency's label would show it
  EXPECT_FALSE(object.activeSelf());
  for (int i = 0; i < 3; ++i) {
    added.Dispatch(CurrencyType::Soft, 1);
    // 0.1 s is shorter than the hiding delay of 0.5 s, so the three credits add up in one showing
    // and do not start again from 1.
    scene.Run(0.1f);
  }
  EXPECT_TRUE(object.activeSelf());
  EXPECT_EQ(view->amountText->text, "+3");
  EXPECT_EQ(view->CurrentShowingAmount(), 3);

  // A big pickup counts up in bigger steps: fewer than one step per coin.
  added.Dispatch(CurrencyType::Soft, 100);
  // Twelve delays of 0.05 s: steps of one would reach 3 + 12 = 15 at best, so a higher number
  // proves larger steps, while staying under 103 proves that the count is still running.
  scene.Run(0.05f * 12);
  EXPECT_GT(view->CurrentShowingAmount(), 3 + 12);
  EXPECT_LT(view->CurrentShowingAmount(), 103);
  EXPECT_GT(container.transform().localScale().x, 1.3f);
  EXPECT_TRUE(view->IsCounting());

  scene.Run(3.f);
  EXPECT_EQ(view->amountText->text, "+103");
  EXPECT_FALSE(view->IsCounting());
  EXPECT_FALSE(object.activeSelf());
  // The counter is back at 0 for the next showing although the text still reads +103.
  EXPECT_EQ(view->CurrentShowingAmount(), 0);
}
