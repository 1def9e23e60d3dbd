// The soldier's skins on the shipped template: a skin in the save recolours his uniform and
// shows its gear when his stats are re-read (as an offer's skin item does); a skin the
// template lacks is logged and the default uniform stays.
#include <gtest/gtest.h>

#include "PlayerCharacterTestScene.h"
#include "platform/render/MeshRenderer.h"
#include "player/soldier/SoldierSkinView.h"

namespace player::testing {
namespace {

TEST(SoldierSkin, ASkinInTheSaveRecoloursTheUniformAndShowsItsGear) {
  PlayerCharacterTestScene s;
  s.SpawnSoldier();
  s.Frames(2);
  auto& in = s.context->injector();
  platform::core::GameObject* torso = s.world.Find("Torso");
  auto* skins = s.soldierObject->GetComponent<SoldierSkinView>();
  ASSERT_TRUE(torso && skins && !skins->skins.empty());
  platform::core::GameObject* hat = skins->skins[0].Gear;
  ASSERT_TRUE(hat);
  EXPECT_EQ(hat->name, "DesertHat");
  auto* renderer = torso->GetComponent<platform::render::MeshRenderer>();
  EXPECT_EQ(renderer->material().name, "Soldier");
  EXPECT_FALSE(hat->activeSelf());

  in.Get<data::DataManager>()->SaveInfo()->SelectedSkinId = "skin_desert";
  in.Get<shared::PlayerStatsUpdatedSignal>()->Dispatch();
  EXPECT_EQ(renderer->material().name, "SoldierDesert");
  EXPECT_TRUE(hat->activeSelf());
  EXPECT_EQ(s.world.Find("Head")->GetComponent<platform::render::MeshRenderer>()->material().name, "Skin")
      << "his face keeps its colour";

  platform::core::LogCapture log;
  in.Get<data::DataManager>()->SaveInfo()->SelectedSkinId = "skin_missing";
  in.Get<shared::PlayerStatsUpdatedSignal>()->Dispatch();
  in.Get<shared::PlayerStatsUpdatedSignal>()->Dispatch();
  EXPECT_EQ(renderer->material().name, "Soldier");
  EXPECT_FALSE(hat->activeSelf());
  EXPECT_EQ(log.Errors(), 1) << log.Text();
}

}  // namespace
}  // namespace player::testing
