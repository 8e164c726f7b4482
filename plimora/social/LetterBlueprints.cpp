// MemoBlueprints: the letter box "Blueprints/UI/LetterBoxUI" with its reading panels and its cell.
#include "engine/assets/Blueprints.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "plimora/social/LetterBoxUI.h"
#include "plimora/social/LetterBtnUI.h"
#include "plimora/social/LetterCell.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/MemoConfirmUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace LetterBuild = UI::UIBuild;

// The white fill becomes the toggle's target graphic; the caller adds a tick mark or a listener
// where it needs one.
Engine::Toggle* MakeLetterToggle(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                                 Engine::Vector2 position) {
  Engine::RectTransform* rect = LetterBuild::Child(name, parent, size, position);
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(LetterBuild::Fill(*rect->gameObject(), Engine::Color::white()));
  return toggle;
}

// A tab button whose child 1 dims it while the other tab is chosen.
Engine::GameObject* MakeMailBox(const char* name, Engine::Transform* parent, const char* caption, float x) {
  Engine::Button* button = LetterBuild::MakeButton(name, parent, caption, {320, 100}, {x, 430});
  // Must end up as child 1 of the button, since ShowTab switches the overlay by that index; a
  // child put in ahead of it would be switched in its place.
  Engine::RectTransform* overlay = LetterBuild::StretchChild("Overlay", button->transform());
  LetterBuild::Fill(*overlay->gameObject(), Engine::Color(0, 0, 0, 0.4f));
  return button->gameObject();
}

// The text and emoji reading panels, hidden, and the camera that draws an emoji letter.
void BuildLetterReaders(Engine::GameObject& root, LetterBoxUI* box) {
  // The listeners read the panel from the box when pressed, so it does not matter that
  // memoConfirmUI is assigned only after BuildTextReader has returned.
  const Engine::Ref<LetterBoxUI> ref(box);
  box->memoConfirmUI = MemoBlueprints::BuildTextReader(
      root.transform(), [ref] { ref->OnClickTextReplyBtn(ref->memoConfirmUI->SendUserNickName()); },
      [ref] { ref->OnClikTextCloseBtn(); });
  // Replies from either reader go through OnClickTextReplyBtn, which puts both panels away; only
  // the close handlers differ.
  box->glimmetConfirmUI = MemoBlueprints::BuildGlimmetReader(
      root.transform(), [ref] { ref->OnClickTextReplyBtn(ref->glimmetConfirmUI->SendUserNickName()); },
      [ref] { ref->OnClikGlimmetCloseBtn(); });
  Engine::GameObject* camera = Engine::GameObject::Create("GlimmetCamera", root.transform());
  box->glimmetCamera = camera->AddComponent<Engine::Camera>();
  // Starts off, the state ReturnToSelectMessage puts it back to.
  camera->SetActive(false);
}

// Builds the box and fills the references that LetterBoxUI's copy constructor carries over. The
// component is added before the panels, since the parts are stored on it and the listeners refer
// to it.
void BuildLetterBox(Engine::GameObject& root) {
  LetterBuild::Stretch(root);
  auto* canvas = root.AddComponent<Engine::Canvas>();
  canvas->SetSortingOrder(40);
  LetterBuild::Fill(root, Engine::Color(0.95f, 0.93f, 0.88f));
  auto* box = root.AddComponent<LetterBoxUI>();
  box->mainCanvas = canvas;
  const Engine::Ref<LetterBoxUI> ref(box);
  Engine::RectTransform* panel = LetterBuild::StretchChild("SelectMessagePanel", root.transform());
  box->selectMessagePanel = panel->gameObject();
  box->receivedMailBox = MakeMailBox("ReceivedMailBox", panel, "받은 편지함", -170);
  box->receivedMailBox->GetComponent<Engine::Button>()->onClick.AddPersistentListener(
      [ref] { ref->OnClickReceivedMailBox(); });
  box->sentMailBox = MakeMailBox("SentMailBox", panel, "보낸 편지함", 170);
  box->sentMailBox->GetComponent<Engine::Button>()->onClick.AddPersistentListener([ref] { ref->OnClickSentMailBox(); });
  // As wide as one grid column, so a page fills it; ShowPage moves the Cells child and leaves this
  // view in place.
  Engine::RectTransform* view = LetterBuild::Child("CellView", panel, {1066, 560}, {0, 20});
  box->cellParent = LetterBuild::Child("Cells", view, {1066, 560}, {0, 0}, {0, 0}, {0, 1});
  auto* grid = box->cellParent->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // Cell width plus horizontal spacing, 1066 + 0, must match the size of pageWidth, or pages drift
  // further off the view with each step. In height, 4 cells and 3 gaps take 4 * 130 + 3 * 10 = 550
  // of the view's 560.
  grid->SetCellSize({1066, 130});
  grid->SetSpacing({0, 10});
  // Letters fill one column before the next begins: with 4 rows the fifth letter opens the second
  // column, which is the second page. ListUpdate counts the cells of the first column to get the
  // page size, so another row count needs no change there.
  grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(4);
  // Left blank here: UpdateLetterList writes the text that suits the tab.
  box->emptyLetterPanel = LetterBuild::MakeLabel("EmptyLetter", view, "", {600, 100});
  box->leftBtn = LetterBuild::MakeButton("LeftButton", panel, "<", {80, 80}, {-300, -330});
  box->leftBtn->onClick.AddPersistentListener([ref] { ref->ListLeftPage(); });
  box->rightBtn = LetterBuild::MakeButton("RightButton", panel, ">", {80, 80}, {300, -330});
  box->rightBtn->onClick.AddPersistentListener([ref] { ref->ListRightPage(); });
  box->pageNo = LetterBuild::MakeLabel("PageNo", panel, "1/1", {200, 80});
  box->pageNo->rectTransform()->SetAnchoredPosition({0, -330});
  // Edit and delete share one spot; edit mode shows one and hides the other, and the box starts
  // with edit visible.
  Engine::Button* edit = LetterBuild::MakeButton("EditButton", panel, "편집", {200, 90}, {600, 430});
  edit->onClick.AddPersistentListener([ref] { ref->OnClickEditLetter(); });
  box->letterEditBTN = edit->gameObject();
  Engine::Button* remove = LetterBuild::MakeButton("DeleteButton", panel, "삭제", {200, 90}, {600, 430});
  remove->onClick.AddPersistentListener([ref] { ref->OnClickDeleteLetter(); });
  box->letterDeleteBTN = remove->gameObject();
  box->letterDeleteBTN->SetActive(false);
  Engine::RectTransform* selectAll = LetterBuild::Child("SelectAllPanel", panel, {300, 90}, {-600, 430});
  box->selectAllTogglePanel = selectAll->gameObject();
  box->selectAllToggle = MakeLetterToggle("SelectAllToggle", selectAll, {80, 80}, {-100, 0});
  // CheckSelectAll changes this toggle through SetIsOn, which notifies, so OnClickSelectAll has to
  // cope with calls that no tap caused.
  box->selectAllToggle->onValueChanged.AddPersistentListener([ref](bool isOn) { ref->OnClickSelectAll(isOn); });
  box->selectAllTogglePanel->SetActive(false);
  LetterBuild::MakeButton("WriteButton", panel, "편지 쓰기", {260, 90}, {-300, -430})
      ->onClick.AddPersistentListener([ref] { ref->OnClickWriteNewLetter(); });
  LetterBuild::MakeButton("CloseButton", panel, "닫기", {200, 90}, {300, -430})
      ->onClick.AddPersistentListener([ref] { ref->OnClickCloseBtn(); });
  BuildLetterReaders(root, box);
}

// Builds one row of the list. Its size repeats the grid's cell size, and the parts are placed for
// that width and height.
void BuildLetterCell(Engine::GameObject& root) {
  LetterBuild::Place(root, {1066, 130});
  LetterBuild::Fill(root, Engine::Color::white());
  auto* cell = root.AddComponent<LetterCell>();
  auto* touch = root.AddComponent<Engine::Button>();
  // The whole row acts as the button; the check box further down is a toggle of its own.
  touch->onClick.AddPersistentListener([cell = Engine::Ref<LetterCell>(cell)] { cell->OnClickCell(); });
  cell->profileImage = LetterBuild::Child("Profile", root.transform(), {100, 100}, {-460, 0})
                           ->gameObject()
                           ->AddComponent<Engine::RawImage>();
  // Name and time share the upper line and the comment has the lower: heights of 50 at y 30 and
  // -30 leave a gap of 10 between them.
  cell->userName = LetterBuild::MakeLabel("UserName", root.transform(), "", {300, 50}, 30);
  cell->userName->rectTransform()->SetAnchoredPosition({-230, 30});
  cell->receivedTime = LetterBuild::MakeLabel("ReceivedTime", root.transform(), "", {200, 50}, 24);
  cell->receivedTime->rectTransform()->SetAnchoredPosition({400, 30});
  cell->receivedComment = LetterBuild::MakeLabel("ReceivedComment", root.transform(), "", {800, 50}, 26);
  cell->receivedComment->rectTransform()->SetAnchoredPosition({0, -30});
  cell->newLetterImg = LetterBuild::Child("NewLetter", root.transform(), {30, 30}, {-400, 50})->gameObject();
  LetterBuild::Fill(*cell->newLetterImg, Engine::Color(1, 0.3f, 0.3f));
  cell->checkBoxToggle = MakeLetterToggle("CheckBox", root.transform(), {70, 70}, {480, -20});
  cell->checkBoxImg = LetterBuild::StretchChild("Tick", cell->checkBoxToggle->transform())->gameObject();
  // Tick and check box both start hidden, as the box itself starts outside edit mode; LetterBoxUI
  // passes mode changes on through OnCheckBox.
  cell->checkBoxImg->SetActive(false);
  cell->checkBoxToggle->gameObject()->SetActive(false);
}

}  // namespace

// The names are the constants the loading code asks for, so CreateLetterCell finds its row under
// LetterCell::kTemplate.
void MemoBlueprints::RegisterLetters() {
  Engine::Blueprints::Register(LetterBoxUI::kTemplate, &BuildLetterBox);
  Engine::Blueprints::Register(LetterCell::kTemplate, &BuildLetterCell);
}

}  // namespace Plimora
