// MinimapTesting: what the minimap's tests share: a town with a minimap panel on a scene canvas, the
// minimap controller with a top-down orthographic camera, the town's teleport markers and barrier
// gates, the client root, and the shipped default bundle (the teleport toast's template). Tests only.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Blueprints.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "plimora/core/Client.h"
#include "plimora/core/SceneChangeManager.h"
#include "plimora/ui/MiboTownTeleportElementController.h"
#include "plimora/ui/MinimapController.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/MinimapUI.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"
#include "plimora/world/MiboTown.h"

namespace Plimora::UI::Testing {

class MinimapTest : public UISceneTest {
 protected:
  static constexpr const char* kTeleportPath = "Blueprints/UI/Minimap/TeleportButton";
  // Top-down, half height 50: 1 world unit is 1/100 of the view's height, 9/1600 of its width.
  static constexpr float kCameraSize = 50;

  void SetUp() override {
    UISceneTest::SetUp();
    defaultBundle = LoadDefaultBundle();
    Engine::Blueprints::Register(kTeleportPath, [](Engine::GameObject& root) {
      UIBuild::Place(root, {60, 60});
      auto* button = root.AddComponent<MinimapTeleportButton>();
      button->openButton = UIBuild::MakeButton("Open", root.transform(), "", {60, 60});
      button->lockedButton = UIBuild::MakeButton("Locked", root.transform(), "", {60, 60});
    });
    SceneChangeManager::Instance()->StartPlimora();  // a later visit: the town intro does not cover it
    Load("MiboTown", [this] { BuildTown(); });
    client = Client::Instance();
  }

  void BuildTown() {
    SceneCanvas("MinimapCanvas", 3, [this](Engine::Transform* canvas) {
      panel = PanelUnder<MinimapUI>(canvas, "MinimapUI", false);
      UIBuild::Stretch(*panel->gameObject());
      panel->smallScreen = View("Small", panel->transform(), {400, 300});
      panel->fullScreen = View("Full", panel->transform(), {1920, 1080});
    });
    Engine::GameObject* town = Engine::GameObject::Create("MiboTown");
    auto* gates = town->AddComponent<MiboTownBarrierGateManager>();
    for (int i = 0; i < 3; ++i) {
      Engine::GameObject* gate = Engine::GameObject::Create("Gate" + std::to_string(i), town->transform());
      gates->MiboTownBarrierGates.emplace_back(gate->AddComponent<MiboTownBarrierGate>());
    }
    town->AddComponent<MiboTown>()->barrierGateManager = gates;

    Engine::GameObject* root = Engine::GameObject::Create("Minimap");
    root->SetActive(false);  // wakes once its parts are set
    Engine::GameObject* cameraObject = Engine::GameObject::Create("MinimapCamera", root->transform());
    cameraObject->transform()->SetPositionAndRotation({0, 100, 0}, Engine::Quaternion::Euler(90, 0, 0));
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kCameraSize);
    teleports = root->AddComponent<MiboTownTeleportElementController>();
    teleports->_teleportPositions = {{40, 0, 25}, {-80, 0, 0}, {0, 0, -30}, {10, 0, 10}};
    teleports->_teleportBuittonBlueprint = Engine::Blueprints::Get(kTeleportPath)->GetComponent<MinimapTeleportButton>();
    controller = root->AddComponent<MinimapController>();
    controller->minimapCamera = camera;
    root->SetActive(true);
  }

  static Engine::RawImage* View(const std::string& name, Engine::Transform* parent, Engine::Vector2 size) {
    Engine::RectTransform* holder = UIBuild::StretchChild(name + "Holder", parent);
    Engine::RectTransform* view = UIBuild::Child(name, holder, size);
    return view->gameObject()->AddComponent<Engine::RawImage>();
  }

  MiboTownBarrierGate* Gate(int i) const {
    return MiboTown::Instance()->barrierGateManager->MiboTownBarrierGates[i].get();
  }

  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  Client* client = nullptr;
  MinimapUI* panel = nullptr;
  MinimapController* controller = nullptr;
  MiboTownTeleportElementController* teleports = nullptr;
};

}  // namespace Plimora::UI::Testing
