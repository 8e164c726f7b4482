/*
 * Registers the county town's scene and the blueprints it needs, then builds it on the common
 * education town base. While the layout is being placed, a callback picks out the large screen's
 * video player for the root component.
 */
#include "plimora/world/HarlinEducationTownScene.h"

#include "engine/core/SceneManager.h"
#include "engine/video/VideoPlayer.h"
#include "plimora/editing/TownDecorateBlueprints.h"
#include "plimora/education/RoadEducationTownScene.h"
#include "plimora/world/HarlinEducationTown.h"
#include "plimora/world/HarlinPlaceBlueprints.h"

namespace Plimora {

void HarlinEducationTownScene::Register() {
  HarlinPlaceBlueprints::Register();
  TownDecorateBlueprints::Register();
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void HarlinEducationTownScene::BuildScene(Engine::Scene) {
  Engine::Ref<Engine::VideoPlayer> screen;
  Engine::GameObject* root = RoadEducationTownScene::BuildTown(
      kSceneName, kLayout, [&screen](Engine::GameObject& made, const Engine::PlaceNode& node) {
        // Only the first town screen with a video player counts; later ones are passed over.
        if (node.blueprint != HarlinPlaceBlueprints::kTownScreen || screen) return;
        if (Engine::Transform* picture = made.transform()->Find(HarlinPlaceBlueprints::kScreenName))
          screen = picture->GetComponent<Engine::VideoPlayer>();
      });
  root->AddComponent<HarlinEducationTown>()->townVideoPlayer = screen;
  // Activated last, with the screen already set for Start to read.
  root->SetActive(true);
}

}  // namespace Plimora
