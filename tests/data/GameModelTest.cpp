/*
 * Checks two small pieces of data state: the game model shared through an injector, and the clock
 * that can be pinned. The model test resolves the interface directly and through an injected
 * reader, changes it through one pointer and looks through the other, then repeats the first look
 * in a second injector. The clock test needs no injector.
 */
#include "data/GameModel.h"

#include <gtest/gtest.h>

#include "data/DateManager.h"
#include "platform/ioc/Injector.h"

namespace {
// Stands for any class that has the model injected; the injector fills the pointer through
// Inject().
struct Reader {
  data::IGameModel* model = nullptr;
  void Inject(platform::ioc::Injector& in) { in(model); }
};
}  // namespace

TEST(GameModel, OneModelPerContextStartingIdle) {
  platform::ioc::Injector in;
  in.Bind<data::IGameModel, data::GameModel>();
  in.Bind<Reader>();
  data::IGameModel* model = in.Get<data::IGameModel>();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(in.Get<Reader>()->model, model);
  EXPECT_FALSE(model->IsGameGoing());
  EXPECT_FALSE(model->IsLevelWin());
  EXPECT_FALSE(model->IsLevelLose());
  EXPECT_EQ(model->PlayerCamp(), nullptr);
  EXPECT_TRUE(model->AttackingEnemies().empty());
  EXPECT_TRUE(model->EnemySpawningBarracks().empty());

  // Owners change the live lists in place; every reader sees the same list.
  model->AttackingEnemies().push_back(nullptr);
  // Read through a const pointer, so the const overload must reach the same list.
  EXPECT_EQ(static_cast<const data::IGameModel*>(in.Get<Reader>()->model)->AttackingEnemies().size(), 1u);
  model->SetIsGameGoing(true);
  model->SetIsLevelWin(true);
  EXPECT_TRUE(in.Get<Reader>()->model->IsGameGoing());
  EXPECT_TRUE(in.Get<Reader>()->model->IsLevelWin());
  EXPECT_FALSE(in.Get<Reader>()->model->IsLevelLose());

  // A new context starts from scratch.
  platform::ioc::Injector next;
  next.Bind<data::IGameModel, data::GameModel>();
  EXPECT_FALSE(next.Get<data::IGameModel>()->IsGameGoing());
  EXPECT_TRUE(next.Get<data::IGameModel>()->AttackingEnemies().empty());
}

TEST(DateManager, APinnedClockIsUsedUntilReleased) {
  data::DateManager dates;
  EXPECT_EQ(dates.TicksInSecond, data::DateTime::TicksPerSecond);
  EXPECT_EQ(dates.Now().Kind(), data::DateTimeKind::Local);
  const auto pinned = *data::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, data::DateTimeKind::Local, 120);
  dates.SetNow(pinned);
  EXPECT_EQ(dates.Now(), pinned);
  dates.SetNow(std::nullopt);
  // The pinned moment lies in the past, so the real clock cannot return it again.
  EXPECT_NE(dates.Now(), pinned);
}
