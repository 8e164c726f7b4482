#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"

#include <gtest/gtest.h>

#include "plimora/avatar/DecorateTesting.h"
#include "plimora/companions/PetDecorateEditUI.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;

// The panel as its template lays it out: the switch with its two toggles, the avatar tab and a pet
// tab with one category.
class AvatarAndPetDecorateEditUIPanelTest : public Testing::DecorateTest {
 protected:
  void SetUp() override {
    DecorateTest::SetUp();
    Testing::RegisterPreviewPlace();
    ServeStoredSet(AvatarManager::GetDefaultAvatarSet());
    panel->OnSwitchDecorateAvatar.Add([this] { ++avatarSwitches; });
    panel->OnSwitchDecoratePet.Add([this] { ++petSwitches; });
  }
  void BuildScene() override {
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "SceneCanvas", 0);
    Engine::GameObject* go = Engine::GameObject::Create("AvatarAndPetDecorateEditUIPanel", canvas->transform());
    B::Stretch(*go);
    go->SetActive(false);
    panel = go->AddComponent<AvatarAndPetDecorateEditUIPanel>();
    Engine::RectTransform* switchBar = B::Child("Switch", go->transform(), {400, 100}, {0, 500});
    panel->switchToggleGroup = switchBar->gameObject()->AddComponent<Engine::ToggleGroup>();
    panel->switchAvatarToggle = Toggle("Avatar", switchBar, -100);
    panel->switchPetToggle = Toggle("Pet", switchBar, 100);
    panel->avatarDecorateEditUI = Testing::MakeDecorateEditor(go->transform(), 4);
    Engine::GameObject* petTab = Engine::GameObject::Create("PetDecorateEditUI", go->transform());
    petTab->SetActive(false);
    auto* pet = petTab->AddComponent<PetDecorateEditUI>();
    pet->_itemsRoot = B::Child("Items", petTab->transform(), {400, 400});
    Engine::RectTransform* bar = B::Child("Categories", petTab->transform(), {300, 100});
    pet->_categoryToggleGroup = bar->gameObject()->AddComponent<Engine::ToggleGroup>();
    pet->_categoryToggleGroup->SetAllowSwitchOff(true);
    Toggle("Category0", bar, 0);
    panel->petDecorateEditUI = pet;
    canvas->gameObject()->AddComponent<UI::PlimoraUIPanelManagerBase>();
  }
  Engine::Toggle* Toggle(const std::string& name, Engine::Transform* parent, float x) {
    Engine::RectTransform* rect = B::Child(name, parent, {150, 80}, {x, 0});
    B::Fill(*rect->gameObject(), Engine::Color::white());
    auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
    if (auto* group = parent->gameObject()->GetComponent<Engine::ToggleGroup>()) toggle->SetGroup(group);
    return toggle;
  }
  bool AvatarShown() const { return panel->avatarDecorateEditUI->gameObject()->activeSelf(); }
  bool PetShown() const { return panel->petDecorateEditUI->gameObject()->activeSelf(); }

  AvatarAndPetDecorateEditUIPanel* panel = nullptr;
  int avatarSwitches = 0, petSwitches = 0;
};

TEST_F(AvatarAndPetDecorateEditUIPanelTest, OpeningShowsTheAvatarTabBareAndSelectRunsTheTabsOwnFirstCategory) {
  panel->OpenUI();
  EXPECT_TRUE(AvatarShown());
  EXPECT_FALSE(PetShown());
  EXPECT_TRUE(panel->switchAvatarToggle->isOn());
  EXPECT_EQ(panel->GetAvatarDecorateEditUI()->SelectedCategoryIndex(), -1);
  EXPECT_EQ(avatarSwitches, 0);

  panel->Select(AvatarAndPetDecorateEditUIPanel::ToggleTypes::Pet);
  EXPECT_FALSE(AvatarShown());
  EXPECT_TRUE(PetShown());
  EXPECT_EQ(panel->GetPetDecorateEditUI()->SelectedCategoryIndex(), 0);
  EXPECT_EQ(petSwitches, 1);

  // Whatever was shown last, the next opening is the avatar tab again.
  panel->ActiveSwitchUI(false);
  panel->CloseUI();
  EXPECT_TRUE(panel->switchToggleGroup->gameObject()->activeSelf()) << "a hidden switch comes back on close";
  panel->OpenUI();
  EXPECT_TRUE(AvatarShown());
  EXPECT_FALSE(PetShown());
  EXPECT_EQ(panel->GetAvatarDecorateEditUI()->SelectedCategoryIndex(), -1);

  panel->Select(AvatarAndPetDecorateEditUIPanel::ToggleTypes::Avatar);
  EXPECT_EQ(panel->GetAvatarDecorateEditUI()->SelectedCategoryIndex(), 1) << "hair";
  EXPECT_EQ(avatarSwitches, 1);
  ASSERT_TRUE(backend.WaitForRequest("ItemStore/GetMyContentAssetListByPageV2", std::chrono::seconds(10)));
  EXPECT_EQ(backend.LastRequest("ItemStore/GetMyContentAssetListByPageV2")->Field("assetTypeCode"), "2611");
}

}  // namespace
}  // namespace Plimora
