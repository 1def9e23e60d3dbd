// The music player inside the sounds service: two playlists of unique sounds, calm and
// attack, from the table's NoAttackMusic and AttackMusic flags in table order. A track plays
// its passes and fades out; its end starts the next track of the same playlist, wrapping
// around. The win of an attack fades the music out until the next level start.
#pragma once

#include <vector>

namespace audio {

class GameSound;
class SoundsManager;

class MusicManager {
 public:
  explicit MusicManager(SoundsManager& soundsManager) : SoundsManager_(soundsManager) {}

  void Init();
  void PlayNoAttackMusic();
  void PlayAttackMusic();
  void OnAttackFinish();
  // The track on air ended its last pass and faded out.
  void OnSoundStopped();
  void OnMusicStateChange();

  // The track on air, or null.
  GameSound* PlayingSound() const;
  bool IsAttackMusic() const { return isAttackMusic; }
  const std::vector<int>& NoAttackIds() const { return noAttackIds; }
  const std::vector<int>& AttackIds() const { return attackIds; }

 private:
  void PlayFrom(const std::vector<int>& ids, int& index, bool attack);
  bool MusicOn() const;

  SoundsManager& SoundsManager_;
  std::vector<int> noAttackIds;
  std::vector<int> attackIds;
  int playingId = -1;  // the track on air, as a unique-sound id
  int currNoAttackIdx = -1;
  int currAttackIdx = -1;
  bool isAttackMusic = false;
  bool attackJustFinished = false;
};

}  // namespace audio
