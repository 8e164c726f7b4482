/*
 * Follows a road sign from click to stored text, drawn lines and upload, first alone and then in a
 * shared session. PlaceSign builds the sign with its button and model, and the popups are
 * registered by the fixtures so that OnButtonClicked can find them by name. The session tests put
 * the town sign and the building name beside the road sign, because all three must refuse edits
 * there.
 */
#include "plimora/world/RoadSignInteraction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextMesh.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "plimora/education/RoadSignModel.h"
#include "plimora/education/RoadNameAddressVerifier.h"
#include "plimora/education/RoadSignUIBlueprints.h"
#include "plimora/education/RoadSignUIPopup.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/ui/PlimoraUIDontDestoryPanelManager.h"
#include "plimora/ui/ScreenUIBlueprints.h"
#include "plimora/ui/ScreenUIManager.h"
#include "plimora/ui/UIBlueprints.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/BuildingNameSettingInteraction.h"
#include "plimora/world/BuildingNameSettingPopup.h"
#include "plimora/world/PlimoraUITownSignPopup.h"
#include "plimora/world/TownSignInteraction.h"
#include "plimora/world/TownSignTesting.h"
#include "plimora/world/TownSignUIBuild.h"

namespace Plimora {
namespace {

constexpr const char* kSignPath = "Blueprints/MiboTown/Props/RoadSign_01";
// The exact text a confirmed edit leaves in the prop. The second line has 14 characters, more than
// the 10 that fit on a label, and is kept here without a break.
constexpr const char* kStored = R"({"RoadSign":["서울로","12345678901234"],"ClassMission":null})";

// The popup of a two-line building-number sign, as the education towns ship it.
void RegisterSignPopup() {
  // The name is the sign path's stem plus the popup suffix; change kSignPath and this path must
  // follow.
  UI::UIBlueprints::AddLocalPopup("_Local/Blueprints/UI/Popup/RoadSign_01_UIPopup", [](Engine::GameObject& root) {
    RoadSignUIBlueprints::BuildPopup(root, RoadNameAddressVerifier::RNS_InpErr_Target_BNS_General);
  });
}

// The index is not checked: for this two-line sign, i is 0 or 1.
Engine::InputField* Line(const RoadSignUIPopup* popup, std::size_t i) {
  return popup->SignUI()->_roadSignTextAreas[i]->InputField();
}

// The sprite's name is what counts, since the tests tell the two icons apart by it.
std::shared_ptr<Engine::Sprite> Icon(const char* name) {
  auto sprite = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(4, 4), {0, 0, 4, 4}, {0.5f, 0.5f});
  sprite->SetName(name);
  return sprite;
}

// The sign with its button on its own canvas, its two icons and a model of two labels of 10 characters.
RoadSignInteraction* PlaceSign(const std::string& path, const std::string& stored) {
  return Testing::PlaceProp<RoadSignInteraction>(path, stored, [](RoadSignInteraction& sign) {
    sign._signInputButtonSprite = Icon("InputIcon");
    sign._signViewButtonSprite = Icon("ViewIcon");
    Engine::GameObject* button = Engine::GameObject::Create("SignButton", sign.transform());
    button->AddComponent<Engine::RectTransform>();
    // Init looks for an Image on the button and sets the icon there; without one the icon checks
    // would have nothing to read.
    button->AddComponent<Engine::Image>();
    sign._signButton = button->AddComponent<Engine::Button>();
    // The model goes on the sign's parent, where the confirm handler's search upwards finds it and
    // where Drawn reads it.
    auto* model = sign.transform()->parent()->gameObject()->AddComponent<RoadSignModel>();
    for (int i = 0; i < 2; ++i) {
      Engine::GameObject* label = Engine::GameObject::Create("Line" + std::to_string(i), model->transform());
      // The two lists run in parallel: the limit at index i belongs to the label at index i.
      model->_texts.emplace_back(label->AddComponent<Engine::TextMesh>());
      model->_singleLineLimit.push_back(10);
    }
  });
}

// Returns the labels' text as drawn, line breaks included, which can differ from the stored text.
std::vector<std::string> Drawn(RoadSignInteraction* sign) {
  std::vector<std::string> lines;
  for (const auto& label : sign->transform()->parent()->GetComponent<RoadSignModel>()->_texts)
    lines.push_back(label->text());
  return lines;
}

class RoadSignInteractionTest : public Testing::TownSignTest {
 protected:
  void SetUp() override {
    RegisterSignPopup();
    TownSignTest::SetUp();
  }
};

TEST_F(RoadSignInteractionTest, TheOwnerEditsTheLinesWhichAreStoredDrawnWrappedOnceAndUploadedOnce) {
  RoadSignInteraction* sign = PlaceSign(kSignPath, "");
  engine.Frames(1);
  // No session runs here, so both the action name and the icon must be those for editing.
  EXPECT_EQ(sign->actionButtonName(), "Text");
  EXPECT_EQ(sign->_signButton->GetComponent<Engine::Image>()->sprite()->name(), "InputIcon");
  sign->OnButtonClicked();
  auto* popup = Testing::OpenPopup<RoadSignUIPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->confirmButton->GetComponentInChildren<Engine::Text>()->text(), "저장");
  EXPECT_EQ(popup->content->text(), "표지판에 들어갈 내용을 적어보세요");
  EXPECT_TRUE(Line(popup, 0)->interactable());
  Line(popup, 0)->SetText("서울로");
  // 14 characters against a limit of 10, so this line has to wrap when drawn.
  Line(popup, 1)->SetText("12345678901234");
  engine.Frames(1);
  ASSERT_TRUE(Testing::Click(popup->confirmButton.get()));
  // Stored as typed: the wrap must not reach the prop's text.
  EXPECT_EQ(sign->_editableObject->CustomName(), kStored);
  // The first line fits and stays whole; the second breaks after its tenth character, leaving
  // "1234" below.
  EXPECT_EQ(Drawn(sign), (std::vector<std::string>{"서울로", "1234567890\n1234"}));
  // Two edited lines under one confirm still make a single upload.
  EXPECT_TRUE(UploadsSettleAt(1));

  engine.Frames(20);
  sign->OnButtonClicked();
  popup = Testing::OpenPopup<RoadSignUIPopup>();
  ASSERT_NE(popup, nullptr);
  // The field gets the unbroken 14 characters back. Had the drawn form been stored, a line break
  // would show up here and be saved again.
  EXPECT_EQ(Line(popup, 1)->text(), "12345678901234") << "the stored lines to start from";
}

TEST_F(RoadSignInteractionTest, ASignWithoutAPopupOfItsNameOpensNothingAndStoresNothing) {
  // The stem gives "RoadSign_99_UIPopup", a name this fixture does not register.
  RoadSignInteraction* sign = PlaceSign("Blueprints/MiboTown/Props/RoadSign_99", kStored);
  engine.Frames(1);
  EXPECT_EQ(Drawn(sign), (std::vector<std::string>{"서울로", "1234567890\n1234"})) << "drawn from the stored text";
  sign->OnButtonClicked();
  // Asks for the base type, so a popup of any other kind left open would fail this too.
  EXPECT_EQ(Testing::OpenPopup<UI::PlimoraUIPopupBase>(), nullptr);
  EXPECT_EQ(sign->_editableObject->CustomName(), kStored);
  EXPECT_TRUE(UploadsSettleAt(0));
}

// In a shared session: the signs only read, the building offers nothing.
class RoadSignInteractionSessionTest : public Testing::SessionTest {
 protected:
  void SetUp() override {
    RegisterSignPopup();
    TownSignBlueprints::Register();
    SessionTest::SetUp();
    bundle = UI::Testing::LoadDefaultBundle();
    ASSERT_NE(bundle, nullptr);
    // Joins as a guest, and the next line insists on the connection, since canInput depends on the
    // session's state.
    Connect("User_1002_Town_", "MiboTown", SessionManager::SessionMode::Guest);
    ASSERT_TRUE(Connected("User_1002_Town_"));
    Engine::Canvas* canvas = Engine::UITestScene::MakeCanvas(1920, 1080, "CrossSceneCanvas", 5);
    Engine::GameObject* root = Engine::GameObject::Create("ScreenUIManager", canvas->transform());
    // The overlay is built under an inactive object, and the panel manager joins the canvas only
    // once it is complete. The request below must then return that overlay, which supplies the
    // strip of action buttons.
    root->SetActive(false);
    UI::ScreenUIBlueprints::BuildScreenUIManager(*root);
    canvas->gameObject()->AddComponent<UI::PlimoraUIDontDestoryPanelManager>();
    auto* overlay = UI::PlimoraUIManager::Instance().RequestGetUI<UI::ScreenUIManager>(true);
    ASSERT_NE(overlay, nullptr);
    strip = overlay->GetOrAddDynamicUIPanel<UI::ActionUI>(UI::ActionUI::kBlueprintPath);
    ASSERT_NE(strip, nullptr);
  }
  // The base tears down first, so the bundle is unloaded only after the session test has finished
  // with it.
  void TearDown() override {
    SessionTest::TearDown();
    bundle->Unload(true);
  }
  // False both for an item that was never made and for one that is hidden, so a negative check
  // covers either case.
  bool Shown(const char* name) const { return strip->Item(name) && strip->Item(name)->gameObject()->activeSelf(); }

  std::shared_ptr<Engine::AssetBundle> bundle;
  UI::ActionUI* strip = nullptr;
};

TEST_F(RoadSignInteractionSessionTest, SignsOpenReadOnlyAndTheBuildingOffersNoButton) {
  // Everything below rests on this: were input still allowed, the signs would open for editing.
  ASSERT_FALSE(RoadSignInteraction::canInput());
  RoadSignInteraction* road = PlaceSign(kSignPath, kStored);
  // The title carries a tag so that the popup's handling of another user's markup can be seen.
  auto* town = Testing::PlaceProp<TownSignInteraction>("Blueprints/MiboTown/Props/TownSign_01",
                                                       R"({"title":"<b>t</b>","content":"c"})");
  auto* building = Testing::PlaceProp<BuildingNameSettingInteraction>("Blueprints/MiboTown/Props/Building_03", "");
  engine.Frames(1);

  EXPECT_EQ(road->actionButtonName(), "Watch");
  EXPECT_EQ(road->_signButton->GetComponent<Engine::Image>()->sprite()->name(), "ViewIcon");
  // Starting the interaction puts the button on the strip under the name from actionButtonName.
  road->OnStartInteraction();
  EXPECT_TRUE(Shown("Watch"));
  road->OnFinshInteraction();
  road->OnButtonClicked();
  auto* roadPopup = Testing::OpenPopup<RoadSignUIPopup>();
  ASSERT_NE(roadPopup, nullptr);
  EXPECT_EQ(roadPopup->confirmButton->GetComponentInChildren<Engine::Text>()->text(), "확인");
  EXPECT_EQ(roadPopup->content->text(), "");
  EXPECT_FALSE(Line(roadPopup, 0)->interactable());
  EXPECT_EQ(Line(roadPopup, 0)->text(), "서울로");
  // In reading mode OnButtonClicked adds no confirm listener, so this click must leave the stored
  // text as it was.
  ASSERT_TRUE(Testing::Click(roadPopup->confirmButton.get()));
  EXPECT_EQ(road->_editableObject->CustomName(), kStored);

  EXPECT_TRUE(town->_blueTitleUI->viewIcon->activeSelf());
  town->OnButtonClicked();
  auto* townPopup = Testing::OpenPopup<PlimoraUITownSignPopup>();
  ASSERT_NE(townPopup, nullptr);
  EXPECT_EQ(townPopup->currentMode(), PlimoraUITownSignPopup::Modes::View);
  EXPECT_TRUE(townPopup->_view->activeSelf());
  EXPECT_FALSE(townPopup->_input->activeSelf());
  // The parsed text is what remains after tags are applied. With rich text on, it would be just
  // "t".
  EXPECT_EQ(townPopup->_viewTitle->GetParsedText(), "<b>t</b>") << "another user's tags are shown, not applied";
  ASSERT_TRUE(Testing::Click(townPopup->_viewConfirmButton.get()));
  EXPECT_TRUE(townPopup->IsClosed());
  EXPECT_EQ(town->_editableObject->CustomName(), R"({"title":"<b>t</b>","content":"c"})");

  building->OnStartInteraction();
  EXPECT_FALSE(Shown("Text")) << "a visitor gets no button at a building";
  // Called directly, past the missing button, to show that the building itself also refuses.
  building->OnButtonClicked();
  EXPECT_EQ(Testing::OpenPopup<BuildingNameSettingPopup>(), nullptr);
  building->OnFinshInteraction();
  // Checked last so that it covers all three props: none of the clicks above may have sent the
  // town.
  EXPECT_TRUE(backend.Requests("Space/SetTown").empty());
}

}  // namespace
}  // namespace Plimora
