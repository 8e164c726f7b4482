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

// The saved-outfits list under the editor, inactive, with its cell template, count, empty text
// and buttons.
inline AvatarOutfitsUI* MakeOutfitsList(Engine::Transform* parent) {
  namespace B = UI::UIBuild;
  Engine::GameObject* go = Engine::GameObject::Create("Outfits", parent);
  B::Stretch(*go);
  go->SetActive(false);
  auto* outfits = go->AddComponent<AvatarOutfitsUI>();
  outfits->_itemsRoot = B::Child("Items", go->transform(), {900, 200});
  outfits->_itemsRoot->gameObject()->AddComponent<Engine::GridLayoutGroup>()->SetCellSize({160, 160});
  outfits->_emptyTextObject = B::MakeLabel("Empty", go->transform(), "empty", {300, 60})->gameObject();
  Engine::RectTransform::Of(outfits->_emptyTextObject->transform())->SetAnchoredPosition({0, 200});
  outfits->_outfitsCountText = B::MakeLabel("Count", go->transform(), "", {200, 60});
  Engine::RectTransform::Of(outfits->_outfitsCountText->transform())->SetAnchoredPosition({0, 300});
  outfits->_addOutfitButton = B::MakeButton("Add", go->transform(), "+", {100, 100}, {-300, 400});
  outfits->_deleteButton = B::MakeButton("Delete", go->transform(), "D", {100, 100}, {-180, 400});
  outfits->_exitButton = B::MakeButton("Exit", go->transform(), "E", {100, 100}, {-60, 400});
  outfits->_modeChangeButton = B::MakeButton("Edit", go->transform(), "M", {100, 100}, {60, 400});
  Engine::GameObject* holder = Engine::GameObject::Create("CellTemplates", go->transform());
  holder->SetActive(false);
  Engine::GameObject* root = Engine::GameObject::Create("Cell", holder->transform());
  B::Place(*root, {160, 160});
  B::Fill(*root, Engine::Color::white());
  auto* cell = root->AddComponent<AvatarOutfitCell>();
  cell->icon = B::Child("Icon", root->transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
  cell->button = root->AddComponent<Engine::Button>();
  cell->_checkMark =
      B::Child("Check", root->transform(), {40, 40}, {60, 60})->gameObject()->AddComponent<Engine::Image>();
  cell->_checkMark->SetRaycastTarget(false);
  outfits->avatarOutfitCellBlueprint = cell;
  return outfits;
}

// The editor's parts as its template lays them out: the item list with its toggle group, the
// side panel with the eleven category tabs and its two buttons, the pages, the undo, undo-all,
// save and close buttons, the preview image and the saved-outfits list; inactive until opened.
// The built-in cell and shop category and the downloaded stage template are registered too.
inline AvatarDecorateEditUI* MakeDecorateEditor(Engine::Transform* parent, int itemsPerPage) {
  namespace B = UI::UIBuild;
  RegisterItem(std::string(AvatarDecorateEditUI::kCellPath));
  Engine::Blueprints::Register(std::string(AvatarDecorateEditUI::kCellPath), [](Engine::GameObject& root) {
    B::Place(root, {160, 160});
    B::Fill(root, Engine::Color::white());
    auto* cell = root.AddComponent<DecorateItemCellUI>();
    cell->icon = B::Child("Icon", root.transform(), {120, 120})->gameObject()->AddComponent<Engine::Image>();
    cell->toggle = root.AddComponent<Engine::Toggle>();
  });
  Engine::Resources::RegisterAsset(std::string(AvatarDecorateEditUI::kShopCategoryPath), [] {
    auto category = std::make_shared<ShopCategoryData>();
    category->code = "2501";
    return category;
  });
  Engine::GameObject* go = Engine::GameObject::Create("AvatarDecorateEditUI", parent);
  B::Stretch(*go);
  go->SetActive(false);
  auto* editor = go->AddComponent<AvatarDecorateEditUI>();
  Engine::RectTransform* items = B::Child("Items", go->transform(), {800, 800});
  items->gameObject()->AddComponent<Engine::GridLayoutGroup>()->SetCellSize({160, 160});
  items->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  editor->_itemsRoot = items;
  editor->_closeButton = B::MakeButton("Close", go->transform(), "X", {100, 100}, {-900, 460});
  editor->_undoButton = B::MakeButton("Undo", go->transform(), "<", {100, 100}, {-780, 460});
  editor->_undoAllButton = B::MakeButton("UndoAll", go->transform(), "<<", {100, 100}, {-660, 460});
  editor->_saveButton = B::MakeButton("Save", go->transform(), "S", {100, 100}, {-540, 460});

  Engine::RectTransform* side = B::Child("SidePanel", go->transform(), {400, 1000}, {-88, 0}, {1, 0.5f}, {1, 0.5f});
  editor->_movablePanel = side;
  editor->_panelOpenButton = B::MakeButton("Open", side, "<", {80, 80}, {-160, 450});
  editor->_panelCloseButton = B::MakeButton("CloseSide", side, ">", {80, 80}, {-160, 450});
  Engine::RectTransform* bar = B::Child("Categories", side, {300, 900});
  auto* group = bar->gameObject()->AddComponent<Engine::ToggleGroup>();
  group->SetAllowSwitchOff(true);
  editor->_categoryToggleGroup = group;
  for (int i = 0; i < 11; ++i) {
    Engine::RectTransform* tab = B::Child("Category" + std::to_string(i), bar, {300, 70}, {0, 400.0f - 80 * i});
    B::Fill(*tab->gameObject(), Engine::Color::white());
    tab->gameObject()->AddComponent<Engine::Toggle>();
  }
  Engine::RectTransform* pager = B::Child("Pages", go->transform(), {600, 100}, {0, -480});
  auto* pages = pager->gameObject()->AddComponent<UI::PageController>();
  pages->_pageText = B::MakeLabel("Text", pager, "", {200, 100});
  pages->_prevButton = B::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
  pages->_nextButton = B::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
  editor->_pageControllerData._controller = pages;
  editor->_pageControllerData.SetItemCountPerPage(itemsPerPage);

  Engine::RectTransform* preview = B::Child("Preview", go->transform(), {200, 600}, {-800, -100});
  auto* image = preview->gameObject()->AddComponent<UI::PreviewObjectController>();
  image->_previewImage = preview->gameObject()->AddComponent<Engine::RawImage>();
  editor->_previewObjectController = image;
  editor->avatarOutfitsUI = MakeOutfitsList(go->transform());
  return editor;
}

// The downloaded stage template: a product root the preview player stands on, the stage camera
// and the capture camera, switched off.
inline void RegisterPreviewPlace() {
  const std::string builder = "Test/DecorateAvatarPreviewPlace";
  Engine::Blueprints::Register(builder, [](Engine::GameObject& root) {
    auto* place = root.AddComponent<UI::DecorateAvatarPreviewPlace>();
    place->_productRoot = Engine::GameObject::Create("Product", root.transform())->transform();
    place->_placeCamera = Engine::GameObject::Create("StageCamera", root.transform())->AddComponent<Engine::Camera>();
    Engine::GameObject* capture = Engine::GameObject::Create("CaptureCamera", root.transform());
    place->_avatarCaptureCamera = capture->AddComponent<Engine::Camera>();
    capture->SetActive(false);
  });
  auto [key, type] = ResourceManager::GetKey(AvatarDecorateEditUI::kPreviewPlacePath, ".blueprint");
  Engine::BundleFile::Contents contents;
  contents.bundle = "decorate_stage";
  contents.blueprints = {{key, builder}};
  auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
  if (bundle.ok()) ResourceManager::TEST_SetAssetBundle(type, *bundle);
}

}  // namespace Plimora::Testing
