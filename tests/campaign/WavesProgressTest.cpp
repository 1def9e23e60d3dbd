#include <gtest/gtest.h>

#include <vector>

#include "campaign/WavesProgress.h"

namespace campaign {
namespace {

// Barrack schedules: how many wave objects (the first wave, then one per barrack) and where
// their markers land along a 400-wide container centred on 0.
struct ScheduleCase {
  int waves;
  std::vector<float> values;  // SliderPointValue of each marker
  std::vector<float> xs;      // its x in the container
};

TEST(WavesProgress, OneMarkerPerBarrackEvenlyAlongTheBar) {
  const ScheduleCase cases[] = {
      {1, {}, {}},
      {2, {0.5f}, {0.f}},
      {3, {1.f / 3, 2.f / 3}, {-200.f + 400.f / 3, -200.f + 800.f / 3}},
      {4, {0.25f, 0.5f, 0.75f}, {-100.f, 0.f, 100.f}},
      {5, {0.2f, 0.4f, 0.6f, 0.8f}, {-120.f, -40.f, 40.f, 120.f}},
  };
  for (const ScheduleCase& c : cases) {
    SCOPED_TRACE(c.waves);
    WavesProgress p;
    p.Start(c.waves, 400.f, {});
    ASSERT_EQ(p.StagePoints().size(), c.values.size());
    for (size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_NEAR(p.StagePoints()[i].SliderPointValue, c.values[i], 1e-5f) << i;
      EXPECT_NEAR(p.StagePoints()[i].X, c.xs[i], 1e-3f) << i;
      EXPECT_EQ(p.StagePoints()[i].Value, 0.f);
    }
    EXPECT_EQ(p.CurrentStageNum(), c.waves == 1 ? 0 : -1);
    EXPECT_EQ(p.WaveTextNumber(), 1);
    EXPECT_EQ(p.BarValue(), 0.f);
  }
}

TEST(WavesProgress, EachWaveFillsItsStretchOfTheBar) {
  WavesProgress p;
  p.Start(4, 300.f, {});
  // The first wave, 8 posed enemies: half dead is half of the first quarter.
  p.WaveStarted(0.f, 8);
  for (int i = 0; i < 4; ++i) p.EnemyDead();
  EXPECT_NEAR(p.BarValue(), 0.125f, 1e-5f);
  for (int i = 0; i < 4; ++i) p.EnemyDead();
  EXPECT_NEAR(p.BarValue(), 0.25f, 1e-5f);

  p.WaveFinished();
  EXPECT_EQ(p.WaveTextNumber(), 2);
  EXPECT_TRUE(p.WaveStarted(1.5f, 4)) << "the first barrack's countdown fills its marker";
  p.EnemyDead();
  EXPECT_NEAR(p.BarValue(), 0.25f + 0.25f * 0.25f, 1e-5f);
  // A spider's children die on top of the wave's count: the bar stops at the next marker.
  for (int i = 0; i < 9; ++i) p.EnemyDead();
  EXPECT_NEAR(p.BarValue(), 0.5f, 1e-5f);

  p.WaveFinished();
  p.WaveFinished();
  EXPECT_FALSE(p.WaveStarted(0.f, 2)) << "no countdown without a delay";
  p.EnemyDead();
  p.EnemyDead();
  EXPECT_NEAR(p.BarValue(), 1.f, 1e-5f);
  EXPECT_EQ(p.WaveTextNumber(), 4);
}

TEST(WavesProgress, AResumedStateStartsPastTheWavesTheSaveHasDone) {
  WavesProgress p;
  // The first wave and the first barrack are done; two barracks remain.
  p.Start(4, 300.f, {true, true, false, false});
  EXPECT_EQ(p.WaveTextNumber(), 3);
  EXPECT_EQ(p.CurrentStageNum(), 1);
  EXPECT_EQ(p.StagePoints()[0].Value, 1.f);
  EXPECT_EQ(p.StagePoints()[1].Value, 1.f);
  EXPECT_EQ(p.StagePoints()[2].Value, 0.f);
  EXPECT_NEAR(p.BarValue(), 0.5f, 1e-5f);
}

TEST(WavesProgress, AWaveOfUnknownSizeCountsAsDoneOnItsFirstDeath) {
  WavesProgress p;
  p.Start(2, 100.f, {});
  p.EnemyDead();
  EXPECT_NEAR(p.BarValue(), 0.5f, 1e-5f);
}

}  // namespace
}  // namespace campaign
