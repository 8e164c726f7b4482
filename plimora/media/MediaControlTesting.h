// MediaControlTesting: what the screen-control tests share: the media fixture in a loaded scene with
// the popup canvas and the overlay from the shipped default bundle, a home screen of the shipped
// template with its control, and the strip's shown buttons. Tests only; main thread.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Objects.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UITestScene.h"
#include "plimora/media/MediaControlInteraction.h"
#include "plimora/media/MediaScreen.h"
#include "plimora/media/MediaTesting.h"
#include "plimora/media/PlimoraUIWriteYoutubeURLPopup.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/ui/ScreenUIBlueprints.h"
#include "plimora/ui/ScreenUIManager.h"

namespace Plimora::Testing {

class MediaControlTest : public MediaTest {
 protected:
  static constexpr int kHome = static_cast<int>(SpaceState::MiboHome);

  void SetUp() override {
    // As the app does at start, before the UI manager lists its popups.
    PlimoraUIWriteYoutubeURLPopup::RegisterTemplate();
    MediaTest::SetUp();
    defaultBundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(defaultBundle, nullptr);
    LoadSceneWithPopups();
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "CrossSceneCanvas", 5);
    Engine::DontDestroyOnLoad(canvas->gameObject());
    Engine::GameObject* root = Engine::GameObject::Create("ScreenUIManager", canvas->transform());
    root->SetActive(false);
    UI::ScreenUIBlueprints::BuildScreenUIManager(*root);
    canvas->gameObject()->AddComponent<UI::PlimoraUIDontDestoryPanelManager>();
    overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
    ASSERT_NE(overlay, nullptr);
  }
  void TearDown() override {
    if (defaultBundle) defaultBundle->Unload(true);
    MediaTest::TearDown();
  }

  // A home screen of the shipped template showing the slot, with its control; once `ready` holds.
  template <class Ready>
  MediaControlInteraction* MakeControl(int screenNo, Ready&& ready) {
    screen = MediaScreenBlueprints::MakeMediaScreen(nullptr, SpaceState::MiboHome, screenNo);
    EXPECT_NE(screen, nullptr);
    Engine::GameObject* object = Engine::GameObject::Create("ScreenControl");
    object->SetActive(false);
    control = object->AddComponent<MediaControlInteraction>();
    control->mediaScreen = screen;
    object->SetActive(true);
    EXPECT_TRUE(TickUntil([&] { return screen->mediaData().has_value() || ready(); }));
    EXPECT_TRUE(TickUntil(ready));
    return control;
  }
  MediaControlInteraction* MakeControl(int screenNo, AssetTypeCode content) {
    return MakeControl(screenNo, [this, content] { return screen->ScreenContent() == content; });
  }

  UI::ActionUI* Strip() { return overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath); }
  // The strip's buttons on show.
  std::set<std::string> ShownButtons() {
    std::set<std::string> shown;
    for (const char* name : kAllButtons)
      if (UI::ActionUIButton* button = Strip()->Item(name); button && button->gameObject()->activeInHierarchy())
        shown.insert(name);
    return shown;
  }
  void Png(const std::string& name, int size = 4) {
    const std::vector<std::uint8_t> png = Engine::Texture2D(size, size).EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / name, std::string(png.begin(), png.end()));
  }

  static constexpr const char* kAllButtons[] = {"Report", "FullScreen", "Play",     "Pause",    "Sound_On", "Sound_Off",
                                                "Arrow_L", "Arrow_R",   "Youtube", "Document", "Album"};
  std::shared_ptr<Engine::AssetBundle> defaultBundle;
  UI::ScreenUIManager* overlay = nullptr;
  MediaScreen* screen = nullptr;
  MediaControlInteraction* control = nullptr;
};

}  // namespace Plimora::Testing
