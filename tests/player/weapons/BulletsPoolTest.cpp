/*
 * Checks the bookkeeping of the bullet pools against a live scene: how many bullets exist, how
 * many are out, how many wait for reuse and where their objects sit. Bullets leave a pool by being
 * taken directly or by being fired through the spawn signal, and they come back by Release or at
 * the end of their flight. The size limit applies to waiting bullets, not to those in use.
 */
#include <gtest/gtest.h>

#include <vector>

#include "BulletTestScene.h"
#include "platform/core/Log.h"

namespace player::testing {
namespace {

using shared::BulletType;

TEST(BulletsPool, InitMakesOneEmptyPoolPerBulletType) {
  BulletTestScene s;
  EXPECT_EQ(s.bulletsPool->Pools().size(), 12u);
  for (auto& [type, pool] : s.bulletsPool->Pools()) {
    EXPECT_EQ(pool->CountAll(), 0);
    EXPECT_EQ(pool->maxSize(), BulletsPool::maxPoolSize);
  }
  // No bullet object is built until the first Take.
  EXPECT_TRUE(s.bulletsContainer->children().empty());
}

// Steady fire reuses the same bullets: 10,000 shots leave the pool at the peak number in flight.
TEST(BulletsPool, TenThousandShotsLeaveThePoolAtItsPeak) {
  BulletTestScene s;
  platform::core::LogCapture log;
  BulletObjectPool& pool = s.Pool(BulletType::ShotgunBullet_0);
  int peak = 0;
  for (int shot = 0; shot < 10000;) {
    // Three shots per frame fan out along x = -1, 0 and 1. As 3,333 rounds make 9,999 shots, the
    // last round fires just one.
    for (int i = 0; i < 3 && shot < 10000; ++i, ++shot)
      s.Fire(BulletType::ShotgunBullet_0, {0, 0, 0}, {static_cast<float>(i) - 1.f, 0, 1});
    // Sampled after firing and before the frame runs, when the number in flight is highest.
    peak = std::max(peak, pool.CountActive());
    s.Frame();
    ASSERT_LE(pool.CountAll(), peak);
  }
  // More than three means that bullets of different frames overlapped; staying below the limit
  // means that none was destroyed for lack of room, so the final counts can match the peak.
  ASSERT_GT(peak, 3);
  ASSERT_LT(peak, BulletsPool::maxPoolSize);
  s.Frames(60);
  EXPECT_EQ(pool.CountActive(), 0);
  EXPECT_EQ(pool.CountInactive(), peak);
  // Active shooting effects hang under the same container and have to be subtracted to leave the
  // bullets.
  EXPECT_EQ(static_cast<int>(s.bulletsContainer->children().size()) -
                s.fxPool->ShootFxPool(shared::ShootFxType::PlayerShootFx)->CountActive(),
            peak);
  EXPECT_EQ(log.Errors(), 0) << log.Text();
}

TEST(BulletsPool, TheSixtyFirstReturnedBulletIsDestroyed) {
  BulletTestScene s;
  BulletObjectPool& pool = s.Pool(BulletType::DefaultBullet);
  std::vector<IBullet*> taken;
  for (int i = 0; i < BulletsPool::maxPoolSize + 1; ++i)
    taken.push_back(s.bulletsPool->Take(BulletType::DefaultBullet));
  // Taking is not capped: 61 bullets can be out at once, and only the return of the last one
  // exceeds the limit.
  EXPECT_EQ(pool.CountActive(), 61);
  for (IBullet* b : taken) s.bulletsPool->Release(BulletType::DefaultBullet, *b);
  EXPECT_EQ(pool.CountInactive(), 60);
  // The child count is read after a frame, so that the destroyed bullet has left the container.
  s.Frame();
  EXPECT_EQ(s.bulletsContainer->children().size(), 60u);
}

TEST(BulletsPool, ReturningABulletTwiceIsAnErrorAndChangesNothing) {
  BulletTestScene s;
  IBullet* bullet = s.bulletsPool->Take(BulletType::DefaultBullet);
  s.bulletsPool->Release(BulletType::DefaultBullet, *bullet);
  platform::core::LogCapture log;
  s.bulletsPool->Release(BulletType::DefaultBullet, *bullet);
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_EQ(s.Pool(BulletType::DefaultBullet).CountInactive(), 1);
  // The one bullet is handed out again, once.
  EXPECT_EQ(s.bulletsPool->Take(BulletType::DefaultBullet), bullet);
  EXPECT_NE(s.bulletsPool->Take(BulletType::DefaultBullet), bullet);
}

TEST(BulletsPool, ReturnedBulletKeepsItsWorldPlaceUnderTheContainer) {
  BulletTestScene s;
  auto& elsewhere = s.world.CreateGameObject("Elsewhere");
  elsewhere.transform().SetPosition({5, 0, 0});
  IBullet* bullet = s.bulletsPool->Take(BulletType::DefaultBullet);
  bullet->BulletObject().transform().SetParent(&elsewhere.transform(), false);
  bullet->BulletObject().transform().SetLocalPosition({1, 0, 0});
  s.bulletsPool->Release(BulletType::DefaultBullet, *bullet);
  EXPECT_EQ(bullet->BulletObject().parent(), s.bulletsContainer);
  // The parent's 5 plus the local 1 gives 6, which must survive the move to the container.
  EXPECT_EQ(bullet->BulletObject().transform().position(), glm::vec3(6, 0, 0));
  EXPECT_FALSE(bullet->BulletObject().activeSelf());
}

}  // namespace
}  // namespace player::testing
