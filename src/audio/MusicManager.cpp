/*
 * Turns the table's music entries into two lists of unique-sound ids and remembers one id as the
 * track on air. Init must run first, since it fills the lists. The start calls and the end of a
 * track both go through PlayFrom, which picks the next id and registers this player to hear that
 * track stop, so the rotation keeps itself going.
 */
#include "audio/MusicManager.h"

#include <algorithm>

#include "audio/GameSound.h"
#include "audio/SoundsManager.h"
#include "data/SoundsOptions.h"

namespace audio {

void MusicManager::Init() {
  const data::SoundsOptions* options = SoundsManager_.Options();
  if (!options) return;
  for (const data::SoundParameters& entry : options->Sounds) {
    if (!entry.NoAttackMusic && !entry.AttackMusic) continue;
    // Music has no place in the world: it sounds at the listener.
    const int id = SoundsManager_.CreateUniqueSoundId(entry.Type, nullptr, false, &entry);
    if (id < 0) continue;
    // An entry with both flags puts the same id in both lists.
    if (entry.NoAttackMusic) noAttackIds.push_back(id);
    if (entry.AttackMusic) attackIds.push_back(id);
  }
}

GameSound* MusicManager::PlayingSound() const {
  // The range is checked first because GameSoundById logs an error for an unknown id, and -1 is
  // the ordinary idle value here.
  return playingId >= 0 && playingId < SoundsManager_.UniqueSoundCount() ? SoundsManager_.GameSoundById(playingId)
                                                                         : nullptr;
}

bool MusicManager::MusicOn() const { return SoundsManager_.IsMusicOn(); }

void MusicManager::PlayNoAttackMusic() { PlayFrom(noAttackIds, currNoAttackIdx, false); }

void MusicManager::PlayAttackMusic() { PlayFrom(attackIds, currAttackIdx, true); }

void MusicManager::PlayFrom(const std::vector<int>& ids, int& index, bool attack) {
  // Recorded before the music check, so that OnMusicStateChange can start the wanted list when
  // music is switched on later.
  isAttackMusic = attack;
  attackJustFinished = false;
  if (!MusicOn()) return;
  if (GameSound* onAir = PlayingSound()) {
    const bool ofThisList = std::find(ids.begin(), ids.end(), playingId) != ids.end();
    // Asking again for the list already on air neither restarts the track nor moves the index.
    if (ofThisList && onAir->IsPlaying()) return;
    onAir->StopDontInform();
  }
  playingId = -1;
  if (ids.empty()) return;
  // The index steps before playing: from -1 the first call gives 0, and with 3 tracks it goes on
  // to 1, 2 and back to 0.
  index = index + 1 >= static_cast<int>(ids.size()) ? 0 : index + 1;
  GameSound* playingSound = SoundsManager_.GameSoundById(ids[static_cast<size_t>(index)]);
  if (!playingSound) return;
  playingId = playingSound->id;
  const data::SoundsOptions* options = SoundsManager_.Options();
  playingSound->SetInformOnStop(true, this);
  playingSound->SetFadeOutOnStop(options ? options->TrackFadeOutTime : 0.f);
  playingSound->PlayWithFade(options ? options->TrackFadeInTime : 0.f);
}

void MusicManager::OnAttackFinish() {
  isAttackMusic = false;
  // Keeps a music toggle after the win from starting a track; the next PlayFrom clears it.
  attackJustFinished = true;
  GameSound* playingSound = PlayingSound();
  if (MusicOn() && playingSound) {
    const data::SoundsOptions* options = SoundsManager_.Options();
    playingSound->SetInformOnStop(false, this);
    playingSound->StopWithFade(options ? options->TrackWinFadeOutTime : 0.f);
  }
}

void MusicManager::OnSoundStopped() {
  if (!MusicOn()) return;
  if (isAttackMusic)
    PlayAttackMusic();
  else
    PlayNoAttackMusic();
}

void MusicManager::OnMusicStateChange() {
  if (MusicOn()) {
    if (attackJustFinished) return;
    if (isAttackMusic)
      PlayAttackMusic();
    else
      PlayNoAttackMusic();
  } else if (GameSound* playingSound = PlayingSound()) {
    playingSound->StopDontInform();
  }
}

}  // namespace audio
