// The shipped main scene shows where coins come in: the "+N" over the soldier counts up what
// was picked up and fades away, and a reward sends coins flying to the HUD's coin counter.
#include <gtest/gtest.h>

#include "economy/EarnedCoinsFxView.h"
#include "economy/FlyingCurrencyView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ioc/Injector.h"
#include "platform/ui/Text.h"
#include "shared/Signals.h"
#include "support/WholeGameTest.h"

namespace {

class PickupFeedback : public test_support::WholeGameTest {
 protected:
  platform::core::LogCapture log;  // from the start, the boot's messages too
  void SetUp() override {
    PrepareGame("pickup_feedback");
    ASSERT_NO_FATAL_FAILURE(Boot());
    Frames(0.5f);
  }
};

TEST_F(PickupFeedback, TheCountOverTheSoldierAndTheFlyingCoinsAreAtWork) {
  app::GameApplication& game = *game_;
  app::MainContext* context = context_;
  platform::core::GameObject* soldier = soldier_;
  // It rides over the soldier, hidden until coins come in.
  platform::core::Transform* node = soldier->transform().Find("EarnedCoinsFx");
  ASSERT_NE(node, nullptr);
  platform::core::GameObject* counter = &node->gameObject();
  EXPECT_FALSE(counter->activeSelf());
  auto* fx = counter->GetComponent<economy::EarnedCoinsFxView>();
  ASSERT_TRUE(fx && fx->amountText);

  context->injector().Get<shared::OnCurrencyAddedSignal>()->Dispatch(shared::CurrencyType::Soft, 12);
  float brightest = 0;
  for (int i = 0; i < 60; ++i) {
    game.Frame(1 / 60.f);
    brightest = std::max(brightest, fx->amountText->color.a);
  }
  EXPECT_EQ(fx->amountText->text, "+12");
  EXPECT_GT(brightest, 0.9f) << "shown while the coins come in";
  for (int i = 0; i < 180; ++i) game.Frame(1 / 60.f);
  EXPECT_FALSE(counter->activeSelf()) << "and gone a while after the last";

  platform::core::GameObject* layer = game.world().Find("FlyingCurrency");
  ASSERT_NE(layer, nullptr);
  auto* flying = layer->GetComponent<economy::FlyingCurrencyView>();
  ASSERT_TRUE(flying && flying->softCurrencyIcon);
  EXPECT_EQ(flying->softCurrencyIcon->name, "CoinIcon") << "aimed at the HUD's coin counter";
  context->injector().Get<shared::ShowFlyingCurrencyEffectSignal>()->Dispatch(shared::CurrencyType::Soft, 30, nullptr);
  for (int i = 0; i < 20; ++i) game.Frame(1 / 60.f);
  EXPECT_GT(layer->transform().childCount(), 0) << "coins on their way";
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

}  // namespace
