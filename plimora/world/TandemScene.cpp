#include "plimora/world/TandemScene.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Blueprints.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "plimora/world/MiboTownScene.h"
#include "plimora/world/SpaceOverlay.h"
#include "plimora/world/TalkBoardPlaceBlueprints.h"
#include "plimora/world/Tandem.h"
#include "plimora/world/TandemScrollHandler.h"
#include "plimora/world/TownIndoorBlueprints.h"
#include "plimora/world/TownPlaceBlueprints.h"

namespace Plimora {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

// A team's platform with a rail of its three costumes behind it; the "team" field colours it.
void BuildTandemTeamStage(GameObject& root) {
  TownPlaceBlueprints::Box("Platform", root.transform(), {8, 0.1f, 6}, Vector3::zero(), Color(0.9f, 0.9f, 0.92f));
  TownPlaceBlueprints::Box("Rail", root.transform(), {6, 0.1f, 0.1f}, {0, 2.2f, 2.5f}, Color(0.3f, 0.3f, 0.3f));
  for (int costume = 0; costume < 3; ++costume)
    TownPlaceBlueprints::Box("Costume", root.transform(), {1, 1.6f, 0.4f}, {-2.0f + 2.0f * costume, 0.5f, 2.5f},
                             Color(0.8f, 0.8f, 0.8f));
  TownPlaceBlueprints::Label(root.transform(), 3.2f);
}

// Out of the players' sight: the camera looks at the holder, both hidden until a scroll is shown.
void BuildTandemScrollStage(GameObject& root) {
  root.AddComponent<TandemScrollHandler>();
  GameObject* camera = GameObject::Create(TandemScene::kScrollCameraName, root.transform());
  auto* lens = camera->AddComponent<Engine::Camera>();
  lens->SetDepth(10);
  lens->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  lens->SetBackgroundColor(Color(0.95f, 0.9f, 0.75f));
  camera->SetActive(false);
  // A card is read from its -z side: the holder faces the way the camera looks, far enough ahead
  // that the whole card shows with a margin round it.
  GameObject* holder = GameObject::Create(TandemScene::kScrollHolderName, root.transform());
  holder->transform()->SetLocalPosition({0, 0, 11});
  holder->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  holder->SetActive(false);
}

Color TandemTeamColor(std::string_view team) {
  return team == Tandem::kFemale ? Color(0.9f, 0.3f, 0.35f) : Color(0.3f, 0.45f, 0.9f);
}

void WireTandemPiece(Tandem& studio, GameObject& made, const Engine::PlaceNode& node) {
  TownPlaceBlueprints::ApplyFields(made, node);
  // The team's colour on its platform's front and on its costumes' sashes.
  if (node.blueprint == TandemScene::kTeamStage) {
    const Color color = TandemTeamColor(node.Field("team"));
    TownPlaceBlueprints::Box("TeamMark", made.transform(), {8, 0.12f, 0.6f}, {0, 0, -2.7f}, color);
    for (int costume = 0; costume < 3; ++costume)
      TownPlaceBlueprints::Box("Sash", made.transform(), {1.05f, 0.3f, 0.45f}, {-2.0f + 2.0f * costume, 1.4f, 2.5f},
                               color);
  }
  if (auto* scroll = made.GetComponent<TandemScrollHandler>()) {
    if (Engine::Transform* camera = made.transform()->Find(TandemScene::kScrollCameraName))
      scroll->scrollCamera = camera->GetComponent<Engine::Camera>();
    scroll->scrollTransform = made.transform()->Find(TandemScene::kScrollHolderName);
    studio.tandemScrollHandler = scroll;
  }
}

}  // namespace

void TandemScene::Register() {
  TownPlaceBlueprints::Register();
  TownIndoorBlueprints::Register();
  TalkBoardPlaceBlueprints::Register();
  Engine::Blueprints::Register(kTeamStage, &BuildTandemTeamStage);
  Engine::Blueprints::Register(kScrollStage, &BuildTandemScrollStage);
  Engine::SceneManager::Register(kSceneName, &BuildScene);
}

void TandemScene::BuildScene(Engine::Scene) {
  GameObject* root = GameObject::Create(kSceneName);
  root->SetActive(false);
  auto* studio = root->AddComponent<Tandem>();
  root->AddComponent<SpaceOverlay>();
  if (std::optional<Engine::PlaceLayout> layout = MiboTownScene::LoadLayout(kLayout))
    layout->Build(root->transform(),
                  [studio](GameObject& made, const Engine::PlaceNode& node) { WireTandemPiece(*studio, made, node); });
  root->SetActive(true);
}

}  // namespace Plimora
