// PetDecorateTesting: what the pet decorating tab's and the registration wizard's tests share.
// Tests only; main thread.
#pragma once

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/Blueprints.h"
#include "engine/assets/BundleFile.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/DecorateTesting.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetBlueprints.h"
#include "plimora/companions/PetDecorateEditUI.h"
#include "plimora/companions/PetTypes.h"
#include "plimora/core/ResourceManager.h"

namespace Plimora::Testing {

// The shipped decorating panel on a scene canvas, the developer signed in with a registered pet, and
// the item store answering the owned pet items of each slot: two necklaces, two caps, two cloths.
// A cap page waits while `holdCaps` is set, until the test lets it go.
class PetDecorateTest : public DecorateTest {
 protected:
  void SetUp() override {
    DecorateTest::SetUp();
    RegisterPreviewPlace();
    PetBlueprints::Register();
    for (std::int32_t type = PetTypes::First; !PetTypes::Name(type).empty(); ++type) {
      const std::string path = "Essentials/Blueprints/Pets/" + std::string(PetTypes::Name(type));
      if (!Engine::Blueprints::IsRegistered(path)) Engine::Blueprints::Register(path, &Pet::BuildTemplate);
    }
    RegisterPetStage();
    backend.Handle("ItemStore/GetMyContentAssetListByPageV2", [this](const Dev::RecordedRequest& r) {
      const std::string type = r.Field("assetTypeCode").value_or("");
      if (type == "7202") {
        std::unique_lock lock(mutex);
        released.wait(lock, [this] { return !holdCaps; });
      }
      const std::map<std::string, std::vector<int>> owned = {
          {"7201", {2101, 2102}}, {"7202", {2201, 2202}}, {"7203", {2301, 2302}}};
      nlohmann::ordered_json items = nlohmann::ordered_json::array();
      if (const auto found = owned.find(type); found != owned.end())
        for (int seqNo : found->second)
          items.push_back(nlohmann::ordered_json{{"assetSeqNo", seqNo},
                                                 {"assetName", "item" + std::to_string(seqNo)},
                                                 {"assetImageFilePath", ""},
                                                 {"assetNewItemYn", "N"},
                                                 {"assetTagTypeCode", ""}});
      return Dev::Reply::Envelope(200, "ok",
                                  nlohmann::ordered_json{{"totalItemCount", static_cast<int>(items.size())},
                                                         {"purchaseAssetsList", items}});
    });
    ServeStoredSet(AvatarManager::GetDefaultAvatarSet());
  }
  void TearDown() override {
    Release();
    PetManager::CleanUpInstance();
    DecorateTest::TearDown();
  }
  void BuildScene() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::GameObject* go = Engine::GameObject::Create("AvatarAndPetDecorateEditUIPanel", canvas->transform());
    go->SetActive(false);
    DecorateBlueprints::BuildPanel(*go);
    panel = go->GetComponent<AvatarAndPetDecorateEditUIPanel>();
    canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManagerBase>();
  }
  // The pet's stage in a downloaded bundle, as the client receives it.
  static void RegisterPetStage() {
    auto [key, type] = ResourceManager::GetKey(PetDecorateEditUI::kPreviewPlacePath, ".blueprint");
    Engine::BundleFile::Contents contents;
    contents.bundle = "decorate_pet_stage";
    contents.blueprints = {{key, std::string(PetDecorateEditUI::kPreviewPlacePath)}};
    auto bundle = Engine::AssetBundle::LoadFromMemory(Engine::BundleFile::Write(contents));
    ASSERT_TRUE(bundle.ok());
    ResourceManager::TEST_SetAssetBundle(type, *bundle);
  }
  void Release() {
    {
      std::lock_guard lock(mutex);
      holdCaps = false;
    }
    released.notify_all();
  }
  PetDecorateEditUI* OpenPetTab() {
    panel->OpenUI();
    panel->Select(AvatarAndPetDecorateEditUIPanel::ToggleTypes::Pet);
    PetDecorateEditUI* tab = panel->GetPetDecorateEditUI();
    EXPECT_TRUE(TickUntil([tab] { return tab->PreviewPet() != nullptr && tab->Items().size() == 2; }));
    return tab;
  }
  std::vector<int> ShownItems(PetDecorateEditUI* tab) const {
    std::vector<int> ids;
    for (DecorateItemCellUI* cell : tab->Items()) ids.push_back(cell->Model()->id);
    return ids;
  }
  // Picks the item at `index` of the category's page, once the page has come.
  void Pick(PetDecorateEditUI* tab, int category, std::size_t index) {
    tab->SetCategoty(category);
    ASSERT_TRUE(TickUntil([tab] { return tab->PageLoad().IsCompleted() && tab->Items().size() == 2; }));
    tab->Items()[index]->Toggle()->SetIsOn(true);
  }

  AvatarAndPetDecorateEditUIPanel* panel = nullptr;
  std::mutex mutex;
  std::condition_variable released;
  bool holdCaps = false;
};

}  // namespace Plimora::Testing
