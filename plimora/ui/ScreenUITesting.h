// ScreenUITesting: what the overlay's tests share: the shipped default bundle holding the overlay's
// templates and the action-button data, a preference store for the controller layout, and a town
// whose cross-scene canvas carries the overlay with one fixed sub-panel. Tests only.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/AssetBundle.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/ControllerManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/ActionUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/Indoor_GotoTownOrOutUI.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/ui/ScreenUIBlueprints.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/ui/UITesting.h"

namespace Plimora::UI::Testing {

// A fixed sub-panel that counts its layouts.
class CountingSubPanel : public ScreenUIPanelBase {
 public:
  CountingSubPanel() = default;
  CountingSubPanel(const CountingSubPanel& other) = default;
  void RefreshButtonPosition() override { ++refreshes; }
  int refreshes = 0;
};

class ScreenUITest : public UISceneTest {
 protected:
  static constexpr const char* kStudioPairPath = "Blueprints/UI/ScreenUI/SecondIndoorPair";

  void SetUp() override {
    UISceneTest::SetUp();
    ASSERT_TRUE(Engine::PlayerPrefs::Open(folder.path()).ok());
    Engine::BundleFile::Contents contents = ShippedDefaultBundleContents();
    // A second kind of pair under a path of its own.
    contents.blueprints.push_back(
        {ResourceManager::GetKey(kStudioPairPath, ".blueprint").first, Indoor_GotoTownOrOutUI::kBlueprintPath});
    defaultBundle = LoadDefaultBundle(contents);
    ASSERT_NE(defaultBundle, nullptr);
    buttonsData = ResourceManager::Load<ActionUIButtonsData>(ActionUIButtonsData::kPath, ActionUIButtonsData::kExtension);
    ASSERT_NE(buttonsData, nullptr);

    Load("MiboTown", [this] {
      Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "CrossSceneCanvas", 5);
      Engine::DontDestroyOnLoad(canvas->gameObject());
      Engine::GameObject* root = Engine::GameObject::Create("ScreenUIManager", canvas->transform());
      root->SetActive(false);
      ScreenUIBlueprints::BuildScreenUIManager(*root);
      Engine::GameObject* fixed = Engine::GameObject::Create("RightButtons", root->transform());
      UIBuild::Place(*fixed, {300, 600});
      fixed->SetActive(false);  // collected although inactive
      fixedPanel = fixed->AddComponent<CountingSubPanel>();
      canvas->gameObject()->AddComponent<PlimoraUIDontDestoryPanelManager>();  // finds the overlay in place
    });
    overlay = ui().RequestGetUI<ScreenUIManager>(true);
    ASSERT_NE(overlay, nullptr);
  }
  void TearDown() override {
    defaultBundle->Unload(true);
    Engine::PlayerPrefs::Close();
  }

  static void SetLayout(int layout) { Engine::PlayerPrefs::SetInt(ControllerManager::kControllerTypeKey, layout); }
  ActionUI* Strip() { return overlay->GetOrAddDynamicUIPanel<ActionUI>(ActionUI::kBlueprintPath); }

  Engine::TestTempFolder folder;
  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  std::shared_ptr<ActionUIButtonsData> buttonsData;
  ScreenUIManager* overlay = nullptr;
  CountingSubPanel* fixedPanel = nullptr;
};

}  // namespace Plimora::UI::Testing
