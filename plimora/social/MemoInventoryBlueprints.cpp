// MemoBlueprints: the memo inventory with its card, and the memo alert box.
#include "engine/assets/Blueprints.h"
#include "engine/render/Camera.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "plimora/social/MemoAlertUI.h"
#include "plimora/social/MemoBlueprints.h"
#include "plimora/social/MemoInventory.h"
#include "plimora/social/PersonalMemoCell.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace InventoryBuild = UI::UIBuild;

// The HighlightButton is added to the Button's own object and keeps that Button in _button, which
// is how BuildMemoInventory reaches onClick. The two children become highlightObj and normalObj,
// separate objects for the tab's two looks.
UI::HighlightButton* MakeInventoryTab(const char* name, Engine::Transform* parent, const char* caption,
                                      Engine::Vector2 position) {
  Engine::Button* button = InventoryBuild::MakeButton(name, parent, caption, {300, 100}, position);
  auto* tab = button->gameObject()->AddComponent<UI::HighlightButton>();
  tab->_button = button;
  tab->highlightObj = InventoryBuild::StretchChild("Highlight", button->transform())->gameObject();
  tab->normalObj = InventoryBuild::StretchChild("Normal", button->transform())->gameObject();
  return tab;
}

// Hands back two levels of one view: the outer object through view, which the inventory shows or
// hides as a tab, and the inner Cards transform as the result, under which the cards are parented.
Engine::Transform* MakeCardView(const char* name, Engine::Transform* parent, Engine::GameObject*& view) {
  Engine::RectTransform* rect = InventoryBuild::Child(name, parent, {1500, 700}, {0, -60});
  view = rect->gameObject();
  Engine::RectTransform* cards = InventoryBuild::Child("Cards", rect, {1500, 700}, {0, 0}, {0, 1}, {1, 1});
  auto* grid = cards->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // The cell size equals the 340 by 400 that BuildPersonalMemoCell gives a card, so change both
  // together. Four columns take 4 * 340 + 3 * 20 = 1420 of the view's 1500 width; a fifth column
  // would need 1780.
  grid->SetCellSize({340, 400});
  grid->SetSpacing({20, 20});
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(4);
  return cards;
}

void BuildMemoInventory(Engine::GameObject& root) {
  InventoryBuild::Stretch(root);
  InventoryBuild::Fill(root, Engine::Color(0.1f, 0.1f, 0.15f, 0.9f));
  auto* inventory = root.AddComponent<MemoInventory>();
  // The tab centres lie 340 apart and a tab is 300 wide, which leaves a gap of 40 between them.
  inventory->_receiveBtn = MakeInventoryTab("ReceiveButton", root.transform(), "받은 포스트잇", {-170, 440});
  inventory->_sendBtn = MakeInventoryTab("SendButton", root.transform(), "보낸 포스트잇", {170, 440});
  // The capture replaces the raw pointer with an Engine::Ref of the same name, so the stored
  // listener holds a Ref to the component.
  inventory->_receiveBtn->_button->onClick.AddPersistentListener(
      [inventory = Engine::Ref<MemoInventory>(inventory)] { inventory->ShowReceiveMemos(); });
  inventory->_sendBtn->_button->onClick.AddPersistentListener(
      [inventory = Engine::Ref<MemoInventory>(inventory)] { inventory->ShowSendMemos(); });
  // One variable serves both calls as the out parameter, so its value must be stored in
  // _receiveMemoView before the second call overwrites it.
  Engine::GameObject* view = nullptr;
  inventory->_receiveMemoParent = MakeCardView("ReceiveMemoView", root.transform(), view);
  inventory->_receiveMemoView = view;
  inventory->_sendMemoParent = MakeCardView("SendMemoView", root.transform(), view);
  inventory->_sendMemoView = view;
  Engine::GameObject* camera = Engine::GameObject::Create("GlimmetCamera", root.transform());
  inventory->_glimmetCamera = camera->AddComponent<Engine::Camera>();
  // The camera object starts switched off, so a panel that needs the camera has to activate it.
  camera->SetActive(false);
}

// Builds a card with two alternative bodies, a text and an emoji picture, laid at the same place
// under the sender's name. The code that fills the card has to switch on the one that fits the
// note.
void BuildPersonalMemoCell(Engine::GameObject& root) {
  InventoryBuild::Place(root, {340, 400});
  InventoryBuild::Fill(root, Engine::Color(1, 0.95f, 0.6f));
  auto* cell = root.AddComponent<PersonalMemoCell>();
  cell->_senderName = InventoryBuild::MakeLabel("SenderName", root.transform(), "", {320, 60}, 28);
  // Measured from the card's centre, the name covers y 130 to 190 and the bodies at -30 with
  // height 300 cover -180 to 120, so a taller body or a lower name would soon overlap.
  cell->_senderName->rectTransform()->SetAnchoredPosition({0, 160});
  Engine::RectTransform* text = InventoryBuild::Child("TextMemo", root.transform(), {320, 300}, {0, -30});
  cell->_textMemoObj = text->gameObject();
  cell->_textMemoContent = InventoryBuild::MakeLabel("Content", text, "", {300, 280}, 28);
  Engine::RectTransform* emoji = InventoryBuild::Child("GlimmetMemo", root.transform(), {300, 300}, {0, -30});
  cell->_glimmetMemoObj = emoji->gameObject();
  // The RawImage sits on the very object kept as _glimmetMemoObj, so switching that object off
  // hides the picture too.
  cell->_picture = emoji->gameObject()->AddComponent<Engine::RawImage>();
  // Both bodies start hidden, so a card that has not been filled shows neither.
  cell->_textMemoObj->SetActive(false);
  cell->_glimmetMemoObj->SetActive(false);
}

// Builds the alert with an empty text; the text has to be set through _userText and the box
// activated before it tells the user something.
void BuildMemoAlertUI(Engine::GameObject& root) {
  InventoryBuild::Place(root, {800, 400});
  InventoryBuild::Fill(root, Engine::Color::white());
  auto* alert = root.AddComponent<MemoAlertUI>();
  alert->_userText = InventoryBuild::MakeLabel("UserText", root.transform(), "", {740, 220}, 32);
  alert->_userText->rectTransform()->SetAnchoredPosition({0, 50});
  InventoryBuild::MakeButton("ConfirmButton", root.transform(), "확인", {260, 90}, {0, -130})
      ->onClick.AddPersistentListener([alert = Engine::Ref<MemoAlertUI>(alert)] { alert->OnClickConfirmBtn(); });
  // The root itself is switched off, unlike the inventory's and the card's, so an instance stays
  // out of sight until it is activated.
  root.SetActive(false);
}

}  // namespace

// The builders have internal linkage, so registering them under the template names is how other
// code gets at them. It has to run before a template is fetched by its kTemplate name.
void MemoBlueprints::RegisterInventory() {
  Engine::Blueprints::Register(MemoInventory::kTemplate, &BuildMemoInventory);
  Engine::Blueprints::Register(PersonalMemoCell::kTemplate, &BuildPersonalMemoCell);
  Engine::Blueprints::Register(MemoAlertUI::kTemplate, &BuildMemoAlertUI);
}

}  // namespace Plimora
