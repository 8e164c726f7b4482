// The fixture the studio panel's tests share: a signed-in client on the dev backend with the UI
// manager's canvases, the shipped studio panel opened, the gallery writable, and served pictures
// for a creation whose background is not one flat colour. Tests only; main thread.
#pragma once

#include <chrono>
#include <memory>
#include <utility>
#include <string>

#include "engine/platform/Permission.h"
#include "engine/platform/PermissionDriver.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/backend/NetworkManagerTesting.h"
#include "plimora/photo/PhotoTesting.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoEditUI.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/ui/BundleTesting.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora::Testing {

class StudioTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    SignInAndSettle();
    LoadSceneWithPopups();
    UI::PanelBlueprints::Register();
    MiboPhotoUI::RegisterBlueprints();
    UI::Testing::LoadDefaultBundle();
    for (std::string_view permission : {Engine::Permission::kGalleryWriteImages, Engine::Permission::kGalleryWriteVideos})
      Engine::PermissionDriver::SetState(std::string(permission), Engine::PermissionResult::Granted);
    studio = UI::PlimoraUIManager::Instance().RequestGetUI<MiboPhotoUI>(true);
    ASSERT_NE(studio, nullptr);
    engine.Frames(1);
  }
  void TearDown() override {
    MiboPhotoDataManager::Instance().ClearAvatarArea();
    NetworkManagerTest::TearDown();
  }
  // Captures, recordings and gallery saves are slow on a loaded machine: a longer budget by default.
  template <class Pred>
  bool TickUntil(Pred&& condition, std::chrono::milliseconds budget = std::chrono::seconds(30)) {
    return NetworkManagerTest::TickUntil(std::forward<Pred>(condition), budget);
  }
  bool EditorOpen() const { return studio->editUI->gameObject()->activeSelf(); }
  // Creates from the page's text and waits for the editor, with the background on the stage.
  void CreateInEditor(MiboPhotoCreatorUI* page, nlohmann::ordered_json creation = nullptr) {
    backend.Script("Glimmet/CreateGlimmet", Dev::Reply::Envelope(200, "ok", creation.is_null() ? Creation() : creation));
    page->createPhotoButton->onClick.Invoke();
    ASSERT_TRUE(TickUntil([&] { return EditorOpen(); }));
    ASSERT_TRUE(TickUntil([&] {
      MiboPhotoAvatarArea* area = MiboPhotoDataManager::Instance().GetAvatarArea();
      return area && area->backgroundImage->sprite() != nullptr && MiboPhotoDataManager::Instance().GetAvatar();
    }));
  }
  void OpenFromText(nlohmann::ordered_json creation = nullptr) {
    studio->Show(MiboPhotoType::TextToGlimmet);
    studio->textToMiboPhotoUI->inputField->SetText("사진");
    engine.Frames(1);
    CreateInEditor(studio->textToMiboPhotoUI.get(), std::move(creation));
  }
  // The backend's creation: a striped background behind the avatar.
  nlohmann::ordered_json Creation() {
    Engine::Texture2D picture(8, 8);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, x < 4 ? Engine::Color(0.1f, 0.7f, 0.2f, 1) : Engine::Color(0.9f, 0.2f, 0.6f, 1));
    const std::vector<std::uint8_t> png = picture.EncodeToPNG();
    Engine::TestTempFolder::Write(served.path() / "bg.png", std::string(png.begin(), png.end()));
    nlohmann::ordered_json info = {
        {"backgroundInfo", {{"resourceGroupCode", "5604"}, {"resourceAosFilePath", backend.BaseUrl() + "files/bg.png"}}}};
    return {{"message", "사진"}, {"glimmetInfo", info}};
  }

  Engine::TestTempFolder served;
  MiboPhotoUI* studio = nullptr;
};

}  // namespace Plimora::Testing
