// What the decorating tests share: the built-in catalogue, a loaded scene, and the user signed in
// with a stored avatar set served by the dev backend, whose uploads are answered. Tests only; main
// thread.
#pragma once

#include <future>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UITestScene.h"
#include "plimora/avatar/AvatarDecorateEditUI.h"
#include "plimora/avatar/AvatarOutfitsUI.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/games/ShopCategoryData.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PlimoraUIPanelManagerBase.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "engine/json/Json.h"
#include "engine/store/TestTempFolder.h"
#include "plimora/avatar/AvatarManager.h"
#include "plimora/avatar/DecorateBlueprints.h"
#include "plimora/avatar/AvatarRecordCopies.h"
#include "plimora/avatar/AvatarTesting.h"
#include "plimora/backend/NetworkManagerTesting.h"

namespace Plimora::Testing {

class DecorateTest : public Network::NetworkManagerTest {
 protected:
  void SetUp() override {
    NetworkManagerTest::SetUp();
    backend.ServeFiles("files/", served.path());
    backend.Script("Avatar/SetAvatar", Network::Reply::Envelope(200, "ok"));
    RegisterCatalogue();
    // The picture an outfit without one is uploaded with.
    Engine::Resources::RegisterAsset("_Local/Sprites/Avatar/MiboBoy",
                                     [] { return std::make_shared<Engine::Texture2D>(2, 2); });
    Engine::Screen::SetResolution(1920, 1080);
    UI::UIBlueprints::Register();
    UI::PlimoraUIManager::Instance().Forget();
    Engine::SceneManager::Register("Town", [this](Engine::Scene) { BuildScene(); });
    Engine::SceneManager::LoadScene("Town");
    engine.Frames(1);
  }
  // Signed in, with the set as the user's stored avatar.
  void ServeStoredSet(const AvatarSet& set) {
    Engine::TestTempFolder::Write(served.path() / "avatar.json", Engine::Json::ToJson(set));
    backend.Script(
        "Avatar/GetAvatar",
        Network::Reply::Envelope(200, "ok", {{"userAvatarFilePath", backend.BaseUrl() + "files/avatar.json"}}));
    SignInAndSettle();
  }
  // The sets uploaded so far, as read from their forms.
  std::vector<AvatarSet> Uploads() {
    std::vector<AvatarSet> sets;
    for (const auto& request : backend.Requests("Avatar/SetAvatar")) {
      const Dev::FilePart* file = request.File("userAvatarFile");
      if (!file) continue;
      auto set = Engine::Json::FromJson<AvatarSet>(std::string(file->bytes.begin(), file->bytes.end()));
      if (set) sets.push_back(*set);
    }
    return sets;
  }

  // What the scene holds beside the editor; none by default.
  virtual void BuildScene() {}

  Engine::TestTempFolder served;
};

// The editor as the shipped panel lays it out, with the built-in cell, shop category and stage
// template registered.
inline AvatarDecorateEditUI* MakeDecorateEditor(Engine::Transform* parent, int itemsPerPage) {
  DecorateBlueprints::Register();
  return DecorateBlueprints::BuildAvatarDecorateEditUI(parent, itemsPerPage);
}

// The shipped stage template in a downloaded bundle, as the client receives it.
inline void RegisterPreviewPlace() {
  DecorateBlueprints::Register();
  auto [key, type] = ResourceManager::GetKey(AvatarDecorateEditUI::kPreviewPlacePath, ".blueprint");
  Engine::BundleFile::Contents contents;
  contents.bundle = "decorate_stage";
  contents.blueprints = {{key, std::string(AvatarDecorateEditUI::kPreviewPlacePath)}};
  auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
  if (bundle.ok()) ResourceManager::TEST_SetAssetBundle(type, *bundle);
}

}  // namespace Plimora::Testing
