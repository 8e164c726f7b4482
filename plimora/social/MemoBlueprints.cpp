/*
 * Builds the object trees of the memo screens in code and registers the builders under template
 * names. Register ties names to functions that take a root and hang components, children and
 * button listeners on it, while the readers and the post-it list are built straight under a parent
 * given by the caller. The builders store the parts they make in the components' public fields.
 * The custom-emoji composer and viewer are instantiated from templates of their own, and come out
 * null when those are absent.
 */
#include "plimora/social/MemoBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/photo/emoji/GlimmetUI.h"
#include "plimora/social/LetterBoxUI.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SpaceMemoListUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;
using Engine::Vector2;

Engine::Toggle* MakeToggle(const char* name, Engine::Transform* parent, Vector2 size, Vector2 position) {
  Engine::RectTransform* rect = Build::Child(name, parent, size, position);
  Engine::Image* box = Build::Fill(*rect->gameObject(), Engine::Color::white());
  auto* toggle = rect->gameObject()->AddComponent<Engine::Toggle>();
  toggle->SetTargetGraphic(box);
  return toggle;
}

SelectMemoReceiverUI* BuildPicker(Engine::Transform* panel) {
  Engine::RectTransform* root = Build::Child("SelectMemoReceiverUI", panel, {900, 560}, {-480, 0});
  auto* picker = root->gameObject()->AddComponent<SelectMemoReceiverUI>();
  picker->_allSelectToggle = MakeToggle("AllSelectToggle", root, {80, 80}, {-380, 230});
  Engine::RectTransform* view = Build::Child("Viewport", root, {784, 400}, {0, 0});
  picker->_cellParent = Build::Child("Cells", view, {784, 400}, {0, 0}, {0, 0}, {0, 1});
  auto* grid = picker->_cellParent->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // The cell size matches the root in BuildReceiverCell, so change both together. With the gap of
  // 10, four rows fit the 400-high viewport: 4 * 90 + 3 * 10 = 390.
  grid->SetCellSize({784, 90});
  grid->SetSpacing({0, 10});
  // Start axis and row constraint work together: a column is filled downwards before the next
  // begins, so up to MAX_CELL_CNT cells stay in one column, and one more would open a second
  // beyond the 784 width.
  grid->SetStartAxis(Engine::GridLayoutGroup::Axis::Vertical);
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedRowCount);
  grid->SetConstraintCount(SelectMemoReceiverUI::MAX_CELL_CNT);
  picker->leftBtn = Build::MakeButton("LeftButton", root, "<", {80, 80}, {-300, -240});
  picker->rightBtn = Build::MakeButton("RightButton", root, ">", {80, 80}, {300, -240});
  picker->pageNo = Build::MakeLabel("PageNo", root, "1/1", {200, 80});
  picker->pageNo->rectTransform()->SetAnchoredPosition({0, -240});
  return picker;
}

// The custom-emoji composer as it ships, hidden, reading the writer's text field; its close button
// is the writer's.
GlimmetUI* BuildComposer(Engine::Transform* panel, MemoUI* ui, Engine::InputField* memoText) {
  // When the lookup finds nothing, BuildMemoUI stores the null in _glimmetEditUI and the panel is
  // still built, without a composer.
  Engine::GameObject* shipped = Engine::Blueprints::Get(GlimmetUI::kTemplate);
  if (!shipped) return nullptr;
  auto* composer = Engine::Instantiate(shipped, panel, false)->GetComponent<GlimmetUI>();
  composer->_memoTextField = memoText;
  Build::MakeButton("GlimmetCloseButton", composer->transform(), "닫기", {160, 80}, {700, 440})
      ->onClick.AddPersistentListener([ui = Engine::Ref<MemoUI>(ui)] { ui->OnClickGlimmetCloseBtn(); });
  composer->gameObject()->SetActive(false);
  return composer;
}

// The creation order sets the child indexes by which the panel is found: Dim is child 0 and Window
// child 1 of the root, Background is child 0 and MemoPanel child 1 of Window. A child put before
// them would shift that path, so additions such as GlimmetCamera come after.
void BuildMemoUI(Engine::GameObject& root) {
  Build::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(50);
  Build::Fill(*Build::StretchChild("Dim", root.transform())->gameObject(), Engine::Color(0, 0, 0, 0.5f));
  Engine::RectTransform* window = Build::StretchChild("Window", root.transform());
  Build::StretchChild("Background", window);
  Engine::RectTransform* panel = Build::StretchChild("MemoPanel", window);
  auto* ui = panel->gameObject()->AddComponent<MemoUI>();
  ui->_selectMemoReceiverUI = BuildPicker(panel);
  Engine::RectTransform* field = Build::Child("MemoInputUI", panel, {800, 500}, {480, 40});
  Build::Fill(*field->gameObject(), Engine::Color::white());
  // MemoInputUI::Awake subscribes to _contentInput only if it is set, so the field has to be
  // filled before Awake runs, or onContentChanged would stay silent.
  auto* input = field->gameObject()->AddComponent<MemoInputUI>();
  input->_contentInput = field->gameObject()->AddComponent<Engine::InputField>();
  input->_contentInput->SetTextComponent(Build::MakeLabel("Text", field, "", {780, 480}));
  ui->_memoInputUI = input;
  ui->_memoSendBtn = Build::MakeButton("SendButton", panel, "보내기", {300, 100}, {480, -320});
  ui->_memoSendBtn->onClick.AddPersistentListener([ui = Engine::Ref<MemoUI>(ui)] { ui->OnClickSendTextMemoBtn(); });
  ui->_glimmetBtn = Build::MakeButton("GlimmetButton", panel, "이모지", {300, 100}, {140, -320});
  ui->_glimmetBtn->onClick.AddPersistentListener([ui = Engine::Ref<MemoUI>(ui)] { ui->OnClickGlimmetBtn(); });
  Engine::GameObject* camera = Engine::GameObject::Create("GlimmetCamera", root.transform());
  ui->_glimmetCamera = camera->AddComponent<Engine::Camera>();
  camera->SetActive(false);
  Build::MakeButton("CloseButton", panel, "닫기", {120, 100}, {860, 460})
      ->onClick.AddPersistentListener([ui = Engine::Ref<MemoUI>(ui)] { ui->OnClickCloseBtn(); });
  // One handle, copied into the four reader actions below. The readers take plain functions and
  // know nothing of MemoUI, so another owner can pass its own steps.
  const Engine::Ref<MemoUI> self(ui);
  ui->_memoConfirmUI = MemoBlueprints::BuildTextReader(
      panel, [self] { self->OnClickReplyTextMemoBtn(); }, [self] { self->OnClickMemoConfirmBtn(); });
  ui->_glimmetConfirmUI = MemoBlueprints::BuildGlimmetReader(
      panel, [self] { self->OnClickReplyGlimmetBtn(); }, [self] { self->OnClickGlimmetConfirmBtn(); });
  ui->_glimmetEditUI = BuildComposer(panel, ui, input->_contentInput.get());
}

void BuildReceiverCell(Engine::GameObject& root) {
  Build::Place(root, {784, 90});
  auto* cell = root.AddComponent<MemoReceiverCell>();
  cell->_nameText = Build::MakeLabel("Name", root.transform(), "", {600, 80});
  cell->_selectToggle = MakeToggle("SelectToggle", root.transform(), {70, 70}, {-340, 0});
}

// One note of the grid in BuildSpaceMemoList, hence the root of 300 by 300. The button is on the
// root itself, so the whole note, not just its text, leads to OnClickMemoCell.
void BuildListCell(Engine::GameObject& root) {
  Build::Place(root, {300, 300});
  Build::Fill(root, Engine::Color(1, 0.95f, 0.6f));
  auto* cell = root.AddComponent<SpaceMemoListCell>();
  auto* touch = root.AddComponent<Engine::Button>();
  touch->onClick.AddPersistentListener([cell = Engine::Ref<SpaceMemoListCell>(cell)] { cell->OnClickMemoCell(); });
  cell->_sender = Build::MakeLabel("Sender", root.transform(), "", {280, 60}, 28);
  cell->_sender->rectTransform()->SetAnchoredPosition({0, 110});
  cell->_memoText = Build::MakeLabel("MemoText", root.transform(), "", {280, 180}, 28);
  // The wrapping parent lets the control be shown or hidden without touching the toggle's own on
  // or off state. It starts hidden, like the list's DeleteMode bar.
  Engine::RectTransform* toggles = Build::Child("ToggleParent", root.transform(), {70, 70}, {110, -110});
  cell->_toggleParent = toggles->gameObject();
  cell->_selectToggle = MakeToggle("SelectToggle", toggles, {70, 70}, {});
  cell->_toggleParent->SetActive(false);
}

UI::HighlightButton* MakeTab(const char* name, Engine::Transform* parent, const char* caption, Vector2 position) {
  Engine::Button* button = Build::MakeButton(name, parent, caption, {300, 100}, position);
  auto* tab = button->gameObject()->AddComponent<UI::HighlightButton>();
  tab->_button = button;
  tab->highlightObj = Build::StretchChild("Highlight", button->transform())->gameObject();
  tab->normalObj = Build::StretchChild("Normal", button->transform())->gameObject();
  return tab;
}

}  // namespace

// The emoji templates come first: BuildComposer and BuildGlimmetReader look theirs up while a memo
// panel is being built and return null if the lookup fails.
void MemoBlueprints::Register() {
  GlimmetUI::RegisterBlueprints();
  Engine::Blueprints::Register(MemoUI::kTemplate, &BuildMemoUI);
  // Letters are written in the same panel, made from a template of their own.
  Engine::Blueprints::Register(LetterBoxUI::kMessageUI, &BuildMemoUI);
  Engine::Blueprints::Register(SelectMemoReceiverUI::kCellBlueprint, &BuildReceiverCell);
  Engine::Blueprints::Register(SpaceMemoListUI::kCellBlueprint, &BuildListCell);
  RegisterInventory();
  RegisterLetters();
}

// The root is left inactive and the labels empty because ConfirmTextMemo fills them and activates
// the root. The actions arrive by value and are moved into the listeners, so they can't be used
// again further down.
MemoConfirmUI* MemoBlueprints::BuildTextReader(Engine::Transform* panel, std::function<void()> onReply,
                                               std::function<void()> onConfirm) {
  Engine::RectTransform* root = Build::Child("MemoConfirmUI", panel, {1200, 700});
  Build::Fill(*root->gameObject(), Engine::Color::white());
  auto* reader = root->gameObject()->AddComponent<MemoConfirmUI>();
  reader->_sendUserNickName = Build::MakeLabel("SendUserNickName", root, "", {1000, 80});
  reader->_sendUserNickName->rectTransform()->SetAnchoredPosition({0, 280});
  reader->_content = Build::MakeLabel("Content", root, "", {1000, 400});
  Engine::Button* reply = Build::MakeButton("ReplyButton", root, "답장", {300, 100}, {-200, -280});
  reply->onClick.AddPersistentListener(std::move(onReply));
  reader->_replyBtn = reply->gameObject();
  Build::MakeButton("ConfirmButton", root, "확인", {300, 100}, {200, -280})
      ->onClick.AddPersistentListener(std::move(onConfirm));
  // MemoConfirmUI switches this button in CheckWorkMemo alone. ConfirmTextMemo leaves it as it
  // was, so a reader that shows several memos in turn needs CheckWorkMemo for each.
  reader->_deleteBtn = Build::MakeButton("DeleteButton", root, "삭제", {200, 100}, {480, 280})->gameObject();
  reader->_deleteBtn->SetActive(false);
  root->gameObject()->SetActive(false);
  return reader;
}

// Unlike the text reader, the viewer brings its own reply button, which only gets a listener here,
// while the confirm button is created on the instance.
GlimmetConfirmUI* MemoBlueprints::BuildGlimmetReader(Engine::Transform* panel, std::function<void()> onReply,
                                                     std::function<void()> onConfirm) {
  Engine::GameObject* shipped = Engine::Blueprints::Get(GlimmetConfirmUI::kTemplate);
  if (!shipped) return nullptr;
  auto* viewer = Engine::Instantiate(shipped, panel, false)->GetComponent<GlimmetConfirmUI>();
  // The reply button is optional: with _replyBtn unset, or without a Button on it, onReply is
  // dropped and the confirm button is still made.
  if (auto* reply = viewer->_replyBtn ? viewer->_replyBtn->GetComponent<Engine::Button>() : nullptr)
    reply->onClick.AddPersistentListener(std::move(onReply));
  Build::MakeButton("ConfirmButton", viewer->transform(), "확인", {260, 90}, {-330, -370})
      ->onClick.AddPersistentListener(std::move(onConfirm));
  return viewer;
}

SpaceMemoListUI* MemoBlueprints::BuildSpaceMemoList(Engine::Transform* parent) {
  Engine::GameObject* root = Engine::GameObject::Create("SpaceMemoListUI", parent);
  // Switched off before the list component is added, so the list is not enabled until its fields
  // are filled and the root is activated.
  root->SetActive(false);
  Build::Stretch(*root);
  Build::Fill(*root, Engine::Color(0, 0, 0, 0.5f));
  auto* list = root->AddComponent<SpaceMemoListUI>();
  list->_readBtn = MakeTab("ReadButton", root->transform(), "읽은 포스트잇", {-400, 420});
  list->_UnReadBtn = MakeTab("UnReadButton", root->transform(), "안 읽은 포스트잇", {-80, 420});
  list->_memoCnt = Build::MakeLabel("MemoCnt", root->transform(), "", {400, 80});
  list->_memoCnt->rectTransform()->SetAnchoredPosition({500, 420});
  Engine::RectTransform* view = Build::Child("Viewport", root->transform(), {1300, 640}, {0, 0});
  list->_cellParent = Build::Child("Cells", view, {1300, 640}, {0, 0}, {0, 1}, {1, 1});
  list->_glog = list->_cellParent->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // Four columns take 4 * 300 + 3 * 20 + 2 * 10 = 1280 of the viewport's 1300, and two rows with
  // the top padding take 10 + 2 * 300 + 20 = 630 of 640, so eight notes show at once.
  list->_glog->SetCellSize({300, 300});
  list->_glog->SetSpacing({20, 20});
  list->_glog->SetPadding({10, 10, 10, 10});
  list->_glog->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  list->_glog->SetConstraintCount(4);
  // Placed under the viewport and not under Cells, where the grid would lay it out as if it were a
  // note.
  list->_noMemoObj = Build::MakeLabel("NoMemo", view, "포스트잇이 없어요", {600, 100})->gameObject();

  // This bar and DeleteMode share one size and position, so only one may be active at a time. The
  // list starts with this one on; the edit and cancel buttons lead to the other and back.
  Engine::RectTransform* normal = Build::Child("NormalMode", root->transform(), {1300, 120}, {0, -420});
  list->_normalMode = normal->gameObject();
  Build::MakeButton("WriteButton", normal, "쓰기", {260, 100}, {-300, 0})
      ->onClick.AddPersistentListener([list = Engine::Ref<SpaceMemoListUI>(list)] { list->OnClickWriteMemoBtn(); });
  Build::MakeButton("DeleteViewButton", normal, "편집", {260, 100}, {0, 0})
      ->onClick.AddPersistentListener([list = Engine::Ref<SpaceMemoListUI>(list)] { list->ShowDeleteView(); });
  Build::MakeButton("CloseButton", normal, "닫기", {260, 100}, {300, 0})
      ->onClick.AddPersistentListener([list = Engine::Ref<SpaceMemoListUI>(list)] { list->OnClickCloseBtn(); });
  Engine::RectTransform* deleting = Build::Child("DeleteMode", root->transform(), {1300, 120}, {0, -420});
  list->_deleteMode = deleting->gameObject();
  list->_selectAllToggle = MakeToggle("SelectAllToggle", deleting, {80, 80}, {-500, 0});
  Build::MakeButton("DeleteButton", deleting, "삭제", {260, 100}, {0, 0})
      ->onClick.AddPersistentListener([list = Engine::Ref<SpaceMemoListUI>(list)] { list->OnClickDeleteBtn(); });
  Build::MakeButton("NormalViewButton", deleting, "취소", {260, 100}, {300, 0})
      ->onClick.AddPersistentListener([list = Engine::Ref<SpaceMemoListUI>(list)] { list->ShowNormalView(); });
  list->_deleteMode->SetActive(false);
  return list;
}

}  // namespace Plimora
