/*
 * Assembles the together-room list panel in code and connects the fields its components expect to
 * find on a template. BuildPanel creates the frame, the pager and the announce and end buttons,
 * and takes the cell template and the naming page from two helpers. Click handlers that the cell
 * and the naming page do not add for themselves are attached here. Parts that must not show at
 * first are switched off during the build.
 */
#include "plimora/world/MiboTogetherBlueprints.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "plimora/ui/PageController.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/MiboTogetherUI.h"

namespace Plimora::MiboTogetherBlueprints {
namespace {

namespace B = UI::UIBuild;

// The holder is inactive while the cell itself stays active, so the template is hidden by its
// parent and not by a flag of its own that copies would carry along.
MiboTogetherRoomCellUI* BuildCell(Engine::Transform* parent) {
  Engine::GameObject* holder = Engine::GameObject::Create("CellTemplates", parent);
  holder->SetActive(false);
  Engine::GameObject* root = Engine::GameObject::Create("RoomCell", holder->transform());
  B::Place(*root, {1000, 120});
  B::Fill(*root, Engine::Color::white());
  auto* cell = root->AddComponent<MiboTogetherRoomCellUI>();
  cell->label = B::MakeLabel("RoomName", root->transform(), "", {500, 100});
  // With offsets taken from the centre of the 1000 wide cell, the mark covers -500 to -440 and the
  // profile card -430 to -130, so they do not overlap. Check these sums when changing a size.
  Engine::GameObject* mine = B::Child("Mine", root->transform(), {60, 60}, {-470, 0})->gameObject();
  mine->AddComponent<Engine::Image>();
  cell->_selected = mine;
  Engine::RectTransform* card = B::Child("Profile", root->transform(), {300, 110}, {-280, 0});
  auto* profile = card->gameObject()->AddComponent<UI::ProfileUI>();
  cell->_profileUi = profile;
  profile->profileImage =
      B::Child("Picture", card, {100, 100}, {-100, 0})->gameObject()->AddComponent<Engine::RawImage>();
  profile->imageMe = B::Child("Me", card, {40, 40}, {-60, 40})->gameObject()->AddComponent<Engine::Image>();
  profile->profileNameText = B::MakeLabel("Nickname", card, "", {180, 100}, 28);
  Engine::Button* visit = B::MakeButton("VisitTownButton", root->transform(), "방문", {160, 90}, {400, 0});
  cell->_visitTownButton = visit->gameObject()->AddComponent<VisitTownButton>();
  cell->_visitTownButton->button = visit;
  // The cell's own code never subscribes to this button, so without this listener a click would
  // not ask the visit question.
  visit->onClick.AddPersistentListener([self = Engine::Ref<MiboTogetherRoomCellUI>(cell)] {
    if (self) self->OnVisitTownButton();
  });
  return cell;
}

MiboTogetherRegisterRoomPanel* BuildRegisterPanel(Engine::Transform* parent) {
  Engine::GameObject* page = B::Child("RegisterRoomPanel", parent, {900, 400})->gameObject();
  B::Fill(*page, Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* panel = page->AddComponent<MiboTogetherRegisterRoomPanel>();
  Engine::RectTransform* field = B::Child("RoomNameField", page->transform(), {700, 90}, {0, 80});
  B::Fill(*field->gameObject(), Engine::Color::white());
  panel->_generateInputField = field->gameObject()->AddComponent<Engine::InputField>();
  panel->_generateInputField->SetTextComponent(B::MakeLabel("Text", field, "", {680, 80}, 30));
  panel->_confirmButton = B::MakeButton("ConfirmButton", page->transform(), "등록", {220, 90}, {140, -110});
  Engine::Button* back = B::MakeButton("BackButton", page->transform(), "뒤로", {220, 90}, {-140, -110});
  // The panel binds only its confirm button and input field itself; going back depends on this
  // listener.
  back->onClick.AddPersistentListener([self = Engine::Ref<MiboTogetherRegisterRoomPanel>(panel)] {
    if (self) self->OnBackButtonClicked();
  });
  // Starts closed; the list's announce button switches it on, and the panel's OnEnable then
  // prepares the confirm button.
  page->SetActive(false);
  return panel;
}

}  // namespace

void BuildPanel(Engine::GameObject& root) {
  B::Stretch(root);
  B::Fill(root, Engine::Color::white());
  B::MakeLabel("Title", root.transform(), "웬들 모임", {800, 100}, 48);
  auto* panel = root.AddComponent<MiboTogetherUI>();
  panel->_closeButton = B::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  // Five cells of height 120 take 600 of the 650 here, leaving 50 for gaps. A larger kItemsPerPage
  // or a taller cell needs more room.
  panel->_itemsRoot = B::Child("Items", root.transform(), {1000, 650}, {0, 20});
  panel->_cellBlueprint = BuildCell(root.transform());
  Engine::RectTransform* pager = B::Child("Pages", root.transform(), {600, 100}, {0, -400});
  auto* pages = pager->gameObject()->AddComponent<UI::PageController>();
  pages->_pageText = B::MakeLabel("Text", pager, "", {200, 100});
  pages->_prevButton = B::MakeButton("Prev", pager, "<", {100, 100}, {-250, 0});
  pages->_nextButton = B::MakeButton("Next", pager, ">", {100, 100}, {250, 0});
  panel->_pageControllerData._controller = pages;
  panel->_pageControllerData.SetItemCountPerPage(kItemsPerPage);
  panel->_newRoomButton = B::MakeButton("NewRoomButton", root.transform(), "모임 등록", {260, 90}, {-700, -400});
  // Shares its place with the announce button, so at most one of the two should be active. This
  // one starts hidden until the first page shows whether the user has a meeting.
  panel->_quitRoomButton = B::MakeButton("QuitRoomButton", root.transform(), "모임 종료", {260, 90}, {-700, -400});
  panel->_quitRoomButton->gameObject()->SetActive(false);
  panel->_registerRoomPanel = BuildRegisterPanel(root.transform());
}

}  // namespace Plimora::MiboTogetherBlueprints
