#include "plimora/world/ESGInDoor.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "plimora/media/MediaScreenBlueprints.h"
#include "plimora/ui/UITesting.h"

namespace Plimora {
namespace {

class ESGInDoorTest : public UI::Testing::UISceneTest {};

// Leaving the floor takes the link screens' players off the scene; a screen of the list that is
// already gone is passed over.
TEST_F(ESGInDoorTest, LeavingStopsAndHidesTheLinkPlayersOfItsScreens) {
  ESGInDoor* indoor = nullptr;
  Engine::LinkPlayer* links[2] = {};
  Load("ESG_1F", [&] {
    indoor = Engine::GameObject::Create("ESGInDoor")->AddComponent<ESGInDoor>();
    MediaScreenBlueprints::Register();
    for (int i = 0; i < 3; ++i) {
      ExhibitionMediaScreen* screen =
          MediaScreenBlueprints::MakeExhibitionScreen(indoor->transform(), ExhibitionType::ESG1F, i + 1, false);
      indoor->videoControllerList.emplace_back(screen);
      if (i == 2) {
        Engine::DestroyImmediate(screen->gameObject());
        continue;
      }
      screen->SetScreenContent(AssetTypeCode::URL);
      links[i] = screen->youtubePlayer.get();
    }
  });
  ASSERT_TRUE(links[0]->gameObject()->activeSelf());
  indoor->OnGoOutsideStore();
  for (Engine::LinkPlayer* link : links) {
    EXPECT_FALSE(link->gameObject()->activeSelf());
    EXPECT_FALSE(link->isPlaying());
  }
}

}  // namespace
}  // namespace Plimora
