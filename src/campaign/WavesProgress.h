// Where the battle stands, for the wave bar: one marker per barrack laid along the bar, the
// stretch of the bar each wave fills as its enemies die, the wave number, and the markers
// already passed when a state is resumed from the save. A plain class: the bar's mediator
// feeds it the attack's signals and its view draws what it says.
#pragma once

#include <vector>

namespace campaign {

class WavesProgress {
 public:
  struct StagePoint {
    float SliderPointValue = 0;  // where the marker sits along the bar, 0..1
    float X = 0;                 // its x in the markers' container, centred on the container
    float Value = 0;             // its fill: 1 once its barrack has started
  };

  // An attack with waveCount wave objects (the first wave, then the barracks) along a container
  // of the given width. doneWaves lists, for a state resumed from the save, which wave
  // objects are already done; empty otherwise.
  void Start(int waveCount, float containerWidth, const std::vector<bool>& doneWaves);
  // A wave begins with `count` enemies; true when the current marker should fill over
  // startDelay (the countdown to the barrack's first stage).
  bool WaveStarted(float startDelay, int count);
  void EnemyDead();
  void WaveFinished();

  float BarValue() const { return barValue; }
  int CurrentStageNum() const { return currentStageNum; }
  int WaveTextNumber() const { return waveTextNumber; }
  const std::vector<StagePoint>& StagePoints() const { return stagePoints; }
  void SetPointValue(int index, float value);

 private:
  void UpdateBar(float progress);

  std::vector<StagePoint> stagePoints;
  int currentStageNum = -1;
  int waveTextNumber = 1;
  int currentWaveDeadEnemies = 0;
  int currentWaveEnemiesCount = 0;
  float barValue = 0;
};

}  // namespace campaign
