/*
 * Turns waves and deaths into a bar position from 0 to 1. Markers cut the bar into equal
 * stretches, and currentStageNum is the marker where the current stretch begins, -1 being the
 * bar's start. WaveStarted must set the enemy count before EnemyDead can measure its share, and
 * WaveFinished moves on to the next stretch.
 */
#include "campaign/WavesProgress.h"

#include <algorithm>

namespace campaign {

void WavesProgress::Start(int waveCount, float containerWidth, const std::vector<bool>& doneWaves) {
  const int w = std::max(waveCount, 0);
  if (w > 1) {
    stagePoints.clear();
    for (int i = 1; i < w; ++i) {
      StagePoint p;
      // Four waves on a width of 400 give markers at -100, 0 and 100, with bar values 0.25, 0.5
      // and 0.75.
      p.X = -containerWidth / 2.f + static_cast<float>(i) * containerWidth / static_cast<float>(w);
      p.SliderPointValue = static_cast<float>(i) / static_cast<float>(w);
      stagePoints.push_back(p);
    }
  }
  barValue = 0;
  currentStageNum = w != 1 ? -1 : 0;
  waveTextNumber = 1;
  // With two of four waves done, the stage goes from -1 to 1, the wave number to 3, and the bar
  // resumes at 0.5.
  for (bool done : doneWaves) {
    if (!done) continue;
    ++currentStageNum;
    ++waveTextNumber;
    SetPointValue(currentStageNum, 1.f);
  }
  UpdateBar(0.f);
}

bool WavesProgress::WaveStarted(float startDelay, int count) {
  currentWaveDeadEnemies = 0;
  currentWaveEnemiesCount = count;
  return startDelay > 0.f && currentStageNum >= 0 && currentStageNum < static_cast<int>(stagePoints.size());
}

void WavesProgress::EnemyDead() {
  ++currentWaveDeadEnemies;
  // A wave of none (or a count not yet told) counts as done rather than dividing by zero.
  UpdateBar(currentWaveEnemiesCount > 0
                ? static_cast<float>(currentWaveDeadEnemies) / static_cast<float>(currentWaveEnemiesCount)
                : 1.f);
}

void WavesProgress::WaveFinished() {
  ++currentStageNum;
  ++waveTextNumber;
}

void WavesProgress::SetPointValue(int index, float value) {
  if (index >= 0 && index < static_cast<int>(stagePoints.size())) stagePoints[index].Value = value;
}

void WavesProgress::UpdateBar(float progress) {
  const int n = static_cast<int>(stagePoints.size());
  const float a = currentStageNum >= 0 && currentStageNum < n ? stagePoints[currentStageNum].SliderPointValue
                  : currentStageNum >= n && n > 0             ? 1.f
                                                              : 0.f;
  const float b =
      currentStageNum + 1 >= 0 && currentStageNum + 1 < n ? stagePoints[currentStageNum + 1].SliderPointValue : 1.f;
  // On the first of four waves, two deaths out of five give 0 + 0.4 * 0.25 = 0.1. The clamp keeps
  // surplus deaths from running past the stretch's end.
  barValue = a + std::clamp(progress, 0.f, 1.f) * (b - a);
}

}  // namespace campaign
