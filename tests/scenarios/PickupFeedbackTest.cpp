// The shipped main scene shows where coins come in: the "+N" over the soldier counts up what
// was picked up and fades away, and a reward sends coins flying to the HUD's coin counter.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "app/GameApplication.h"
#include "app/MainContext.h"
#include "app/MainContextRoot.h"
#include "economy/EarnedCoinsFxView.h"
#include "economy/FlyingCurrencyView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "shared/Signals.h"

namespace fs = std::filesystem;

TEST(PickupFeedback, TheCountOverTheSoldierAndTheFlyingCoinsAreAtWork) {
  const fs::path dataDir = fs::temp_directory_path() / ("pickup_feedback_" + std::to_string(::getpid()));
  fs::remove_all(dataDir);
  app::GameOptions options;
  options.headless = true;
  options.contentDir = GAME_CONTENT_DIR;
  options.dataDir = dataDir.string();
  platform::core::LogCapture log;
  app::GameApplication game(options);
  ASSERT_TRUE(game.Boot());
  app::MainContext* context = nullptr;
  for (int i = 0; i < 600 && !context; ++i) {
    game.Frame(1 / 60.f);
    if (auto* root = app::MainContextRoot::Find(game.world())) context = root->context();
  }
  ASSERT_NE(context, nullptr);
  for (int i = 0; i < 30; ++i) game.Frame(1 / 60.f);

  platform::core::GameObject* soldier = game.world().Find("Player");
  ASSERT_NE(soldier, nullptr);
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
  fs::remove_all(dataDir);
}
