// A settings toggle button (music, sounds, vibrations): shows its "on" or its "off" picture.
#pragma once

#include "audio/BaseButtonView.h"

namespace platform::core {
class GameObject;
}

namespace audio {

class SettingToggleView : public BaseButtonView {
 public:
  platform::core::GameObject* onImage = nullptr;
  platform::core::GameObject* offImage = nullptr;

  void SetOn(bool on);
  void Visit(platform::content::FieldVisitor& v) override;
};

class MusicButtonView : public SettingToggleView {};
class SoundsButtonView : public SettingToggleView {};
class VibrationsButtonView : public SettingToggleView {};

}  // namespace audio
