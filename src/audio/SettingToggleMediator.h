// The mediators of the three settings toggles: on registration the view shows the saved
// setting; a click saves the opposite (the data facade writes the file and tells the sounds
// service) and shows it at once.
#pragma once

#include "audio/SettingToggleView.h"
#include "platform/ioc/Connections.h"
#include "platform/ioc/MediatorOf.h"

namespace data {
class DataManager;
struct SaveInfo;
}  // namespace data
namespace platform::ioc {
class Injector;
}

namespace audio {

template <class V>
class SettingToggleMediator : public platform::ioc::MediatorOf<V> {
 public:
  void Inject(platform::ioc::Injector& in);
  void OnRegister() override;
  void OnRemove() override { connections.DisconnectAll(); }

 protected:
  virtual bool Current(const data::SaveInfo& save) const = 0;
  virtual void Save(bool on) = 0;

  data::DataManager* dataManager = nullptr;

 private:
  void OnClick();
  platform::ioc::Connections connections;
};

class MusicButtonMediator : public SettingToggleMediator<MusicButtonView> {
 protected:
  bool Current(const data::SaveInfo& save) const override;
  void Save(bool on) override;
};

class SoundsButtonMediator : public SettingToggleMediator<SoundsButtonView> {
 protected:
  bool Current(const data::SaveInfo& save) const override;
  void Save(bool on) override;
};

class VibrationsButtonMediator : public SettingToggleMediator<VibrationsButtonView> {
 protected:
  bool Current(const data::SaveInfo& save) const override;
  void Save(bool on) override;
};

}  // namespace audio
