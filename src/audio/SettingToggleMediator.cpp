/*
 * Keeps a toggle button and its saved setting in step. The template holds the shared flow, reading
 * the save at registration and flipping the value on a click, while each subclass says through
 * Current and Save which field it stands for.
 */
#include "audio/SettingToggleMediator.h"

#include "data/DataManager.h"
#include "data/SaveInfo.h"
#include "platform/ioc/Injector.h"

namespace audio {

template <class V>
void SettingToggleMediator<V>::Inject(platform::ioc::Injector& in) {
  in(dataManager);
}

template <class V>
void SettingToggleMediator<V>::OnRegister() {
  V* view = this->view;
  view->Init();
  if (const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr) view->SetOn(Current(*save));
  connections.Listen(view->OnClickSignal, [this] { OnClick(); });
}

template <class V>
void SettingToggleMediator<V>::OnClick() {
  const data::SaveInfo* save = dataManager ? dataManager->SaveInfo() : nullptr;
  if (!save) return;
  const bool on = !Current(*save);
  Save(on);
  this->view->SetOn(on);
}

// The template's member bodies live only in this source file, so each view type must be
// instantiated here; a new toggle without its own line would fail to link.
template class SettingToggleMediator<MusicButtonView>;
template class SettingToggleMediator<SoundsButtonView>;
template class SettingToggleMediator<VibrationsButtonView>;

bool MusicButtonMediator::Current(const data::SaveInfo& save) const { return save.Music; }
void MusicButtonMediator::Save(bool on) { dataManager->SaveMusic(on); }

bool SoundsButtonMediator::Current(const data::SaveInfo& save) const { return save.Sounds; }
void SoundsButtonMediator::Save(bool on) { dataManager->SaveSounds(on); }

bool VibrationsButtonMediator::Current(const data::SaveInfo& save) const { return save.Vibrations; }
void VibrationsButtonMediator::Save(bool on) { dataManager->SaveVibrations(on); }

}  // namespace audio
