/*
 * Checks that the saved sound, music and vibration settings govern what is played, and that the
 * toggle buttons show and change them. A click goes from the view's button through its mediator to
 * the data facade, which writes the save file, and the services follow the new value. The real
 * save in a temporary folder is what carries the settings over a restart.
 */
#include <gtest/gtest.h>

#include "audio/AudioTestScene.h"
#include "audio/SettingToggleMediator.h"
#include "platform/ui/Button.h"

namespace audiotest {
namespace {

// One plain sound and one calm track are enough here; Start comes last in SetUp because it makes
// clips for the paths already in the table.
class SettingsTest : public AudioScene {
 protected:
  void SetUp() override {
    AudioScene::SetUp();
    soundsOptions->Sounds = {Entry(SoundType::PlayerPay, {"Sounds/Coin"}),
                             Music(SoundType::MusicNoAttack1, "Sounds/Calm", false, {2, 2})};
    Start();
  }
  // A toggle as the pause popup has it: a button with an "on" and an "off" picture.
  template <class View, class Mediator>
  View& Toggle(Mediator& mediator) {
    auto& object = world.CreateGameObject("Toggle");
    auto* view = object.AddComponent<View>();
    view->button = object.AddComponent<platform::ui::Button>();
    view->onImage = &world.CreateGameObject("On", &object.transform());
    view->offImage = &world.CreateGameObject("Off", &object.transform());
    // The mediator gets its view and its injected services before OnRegister. After these steps
    // the pictures already match the saved setting, without a click.
    mediator.view = view;
    mediator.Inject(*injector);
    mediator.OnRegister();
    return *view;
  }
  // A save that cannot be read gives a fixed text, so the comparison before and after a click
  // still works.
  std::string FileText() { return storage->ReadText("Saves/Save.txt").value_or("<none>"); }
};

TEST_F(SettingsTest, VibrationsOffPlaysNoHapticWhateverTheCaller) {
  haptic->Vibrate(shared::HapticType::Warning);
  EXPECT_EQ(haptics.playCount(), 1);
  EXPECT_EQ(haptics.lastStyle(), platform::input::Haptics::Style::Warning);
  data->SaveVibrations(false);
  // The count stays at the 1 from the first call, so none of the three other types gets through.
  for (auto type : {shared::HapticType::Failure, shared::HapticType::LightImpact, shared::HapticType::MediumImpact})
    haptic->Vibrate(type);
  EXPECT_EQ(haptics.playCount(), 1);
}

TEST_F(SettingsTest, EachToggleShowsTheSavedSettingAndAClickSavesTheOppositeOnce) {
  // Music is saved as off before the toggles are made, so the test sees one that starts off and
  // two that start on.
  data->SaveMusic(false);
  audio::MusicButtonMediator music;
  audio::SoundsButtonMediator soundsToggle;
  audio::VibrationsButtonMediator vibrations;
  auto& musicView = Toggle<audio::MusicButtonView>(music);
  auto& soundsView = Toggle<audio::SoundsButtonView>(soundsToggle);
  auto& vibrationsView = Toggle<audio::VibrationsButtonView>(vibrations);
  EXPECT_FALSE(musicView.onImage->activeSelf());
  EXPECT_TRUE(musicView.offImage->activeSelf());
  EXPECT_TRUE(soundsView.onImage->activeSelf());

  // The save file holds the new value right after the click.
  auto clickWritesOnce = [&](audio::SettingToggleView& view) {
    // The result is 1 when the file's text differs after the click, with no frame run in between.
    const std::string before = FileText();
    view.button->Click();
    return FileText() != before ? 1 : 0;
  };
  EXPECT_EQ(clickWritesOnce(musicView), 1);
  EXPECT_TRUE(data->SaveInfo()->Music);
  EXPECT_TRUE(musicView.onImage->activeSelf());
  EXPECT_EQ(TrackName(), "MusicNoAttack1");  // music back at once
  EXPECT_EQ(clickWritesOnce(soundsView), 1);
  EXPECT_FALSE(data->SaveInfo()->Sounds);
  EXPECT_EQ(clickWritesOnce(vibrationsView), 1);
  EXPECT_FALSE(data->SaveInfo()->Vibrations);
  EXPECT_FALSE(vibrationsView.onImage->activeSelf());
  // The mediators are locals and end before the fixture's views and services, so they are removed
  // while those still exist.
  music.OnRemove();
  soundsToggle.OnRemove();
  vibrations.OnRemove();
}

TEST_F(SettingsTest, TheSettingsHoldAfterARestartOfTheGame) {
  data->SaveSounds(false);
  data->SaveMusic(false);
  // The old service is shut down while its injector still exists, because Start replaces the
  // injector. The pointer is cleared so that TearDown cannot use the old one if Start fails
  // midway.
  sounds->Deconstruct();
  sounds = nullptr;
  // The new storage opens the same temporary folder, so the settings can only come from the file.
  Start();
  EXPECT_TRUE(Playing().empty());
  sounds->PlayByType(SoundType::PlayerPay);
  EXPECT_TRUE(Playing().empty());
}

TEST_F(SettingsTest, AButtonViewWithoutButtonIsLogged) {
  auto& object = world.CreateGameObject("Broken");
  auto* view = object.AddComponent<audio::MusicButtonView>();
  platform::core::LogCapture log;
  view->Init();
  EXPECT_TRUE(log.Contains("No button script! (Broken)"));
}

}  // namespace
}  // namespace audiotest
