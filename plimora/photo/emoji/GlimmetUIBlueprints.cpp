// The composer's layout: the recommendation panel (hidden until the first recommendation) with the
// large studio's picture, its message field and the list of alternatives, and the editor with its five
// tabs; the cell templates; and the received emoji's viewer with the sender's name tag of work memos.
#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/campus/ZurIduz_Desk_NameTag.h"
#include "plimora/photo/emoji/GlimmetAnimationCell.h"
#include "plimora/photo/emoji/GlimmetAnimationList.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/photo/emoji/GlimmetEditorUI.h"
#include "plimora/photo/emoji/GlimmetItemList.h"
#include "plimora/photo/emoji/GlimmetMusicCell.h"
#include "plimora/photo/emoji/GlimmetRecommandCell.h"
#include "plimora/photo/emoji/GlimmetRecommandList.h"
#include "plimora/photo/emoji/GlimmetRecommandUI.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/photo/emoji/GlimmetUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

constexpr Engine::Vector2 kGlimmetCellSize{220, 220};

// The parts of one scrolled grid that a list component needs. The pointers do not own anything:
// the objects belong to the view they were built under.
struct GlimmetGrid {
  Engine::RectTransform* content;
  Engine::GridLayoutGroup* grid;
  Engine::ScrollRect* scroll;
};

// A scrolled content area of the view's width that grows downwards, its cells in rows of perRow.
GlimmetGrid MakeGlimmetGrid(Engine::RectTransform* view, Engine::Vector2 cellSize, Engine::Vector2 spacing, int perRow) {
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  Engine::RectTransform* content = Build::Child("Content", view, view->sizeDelta(), {0, 0}, {0, 1}, {1, 1});
  // With the pivot on the top edge, a growing height moves only the bottom edge, so the first row
  // stays where it is.
  content->SetPivot({0.5f, 1});
  scroll->SetContent(content);
  auto* grid = content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  grid->SetCellSize(cellSize);
  grid->SetSpacing(spacing);
  // The number of columns is fixed and the rows follow from the number of cells: with perRow 3,
  // seven cells take three rows.
  grid->SetConstraint(Engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid->SetConstraintCount(perRow);
  return {content, grid, scroll};
}

Engine::InputField* MakeGlimmetField(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                                     Engine::Vector2 position) {
  Engine::RectTransform* rect = Build::Child(name, parent, size, position);
  Build::Fill(*rect->gameObject(), Engine::Color::white());
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  // Memo texts keep their line feeds.
  field->SetLineType(Engine::InputField::LineType::MultiLineNewline);
  // The label is 20 narrower and 10 lower than its field, so a field of 560 by 100 has 540 by 90
  // for the text.
  Engine::Text* label = Build::MakeLabel("Text", rect, "", {size.x - 20, size.y - 10}, 32);
  // Memo texts are users' text, shown as typed.
  label->SetSupportRichText(false);
  field->SetTextComponent(label);
  return field;
}

void BuildGlimmetCell(Engine::GameObject& root) {
  Build::Place(root, kGlimmetCellSize);
  auto* cell = root.AddComponent<GlimmetRecommandCell>();
  Engine::RectTransform* picture = Build::StretchChild("Picture", root.transform());
  cell->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  auto* button = root.AddComponent<Engine::Button>();
  button->SetTargetGraphic(cell->_picture.get());
  // The button stores this listener, so it holds a Ref and tests it: a tap that comes after the
  // cell is gone then does nothing.
  button->onClick.AddPersistentListener([self = Engine::Ref<GlimmetRecommandCell>(cell)] {
    if (self) self->OnClickCell();
  });
  // The toggle only holds the selection: the cell's tap decides it.
  Engine::RectTransform* state = Build::Child("Toggle", root.transform(), {10, 10});
  cell->_cellToggle = state->gameObject()->AddComponent<Engine::Toggle>();
  cell->_cellToggle->SetInteractable(false);
  Engine::RectTransform* frame = Build::StretchChild("Selected", root.transform());
  // The frame covers the whole cell but takes no part in hit tests, so a tap meets the picture,
  // which is the button's target. Its alpha of 0.35 lets the picture show through.
  Build::Fill(*frame->gameObject(), Engine::Color(1, 0.8f, 0.2f, 0.35f))->SetRaycastTarget(false);
  cell->_selectedActiveObj = frame->gameObject();
  frame->gameObject()->SetActive(false);
}

GlimmetRecommandUI* BuildGlimmetRecommandPanel(Engine::Transform* parent) {
  Engine::RectTransform* root = Build::Child("GlimmetRecommandUI", parent, {1400, 800});
  Build::Fill(*root->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  auto* panel = root->gameObject()->AddComponent<GlimmetRecommandUI>();
  Engine::RectTransform* picture = Build::Child("Picture", root, {560, 560}, {-360, 60});
  panel->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  // This is the panel's own field. The composer's InputText() reads a different one, made in
  // BuildGlimmetUI, and StartRecommand hands the text over with SetText.
  panel->_recommandInputField = MakeGlimmetField("RecommandInputField", root, {560, 100}, {-360, -300});

  // The width of 260 has room for a single column of 220. In the height of 760, three cells and
  // their gaps take 3 * 220 + 2 * 20 = 700, so five alternatives, which need 1180, have to be
  // scrolled.
  Engine::RectTransform* view = Build::Child("List", root, {260, 760}, {480, 0});
  const GlimmetGrid cells = MakeGlimmetGrid(view, kGlimmetCellSize, {0, 20}, GlimmetRecommandList::ONELINE_CELLCNT);
  auto* list = view->gameObject()->AddComponent<GlimmetRecommandList>();
  list->createCellBlueprint = GlimmetRecommandCell::kTemplate;
  list->cellParent = cells.content;
  list->gLG = cells.grid;
  list->_scroll = cells.scroll;
  panel->_glimmetRecommandList = list;
  root->gameObject()->SetActive(false);
  return panel;
}

constexpr Engine::Vector2 kGlimmetItemCellSize{180, 180};
constexpr const char* kGlimmetItemCell = "_Local/Blueprints/UI/Glimmet/GlimmetItemCell";
constexpr const char* kGlimmetAnimationCell = "_Local/Blueprints/UI/Glimmet/GlimmetAnimationCell";
constexpr const char* kGlimmetMusicCell = "_Local/Blueprints/UI/Glimmet/GlimmetMusicCell";
// A tab's index is the same here, in the captions, in menuBtns and in menuPanels, and it is what
// OnClickMenuBtn receives. Reordering one of them means reordering all, along with the special
// cases for tab 0 (animations) and tab 4 (music) in BuildGlimmetEditor.
constexpr const char* kGlimmetTabNames[] = {"AvatarAni", "Object", "Effect", "BG", "Music"};
constexpr const char* kGlimmetTabCaptions[] = {"동작", "소품", "효과", "배경", "음악"};

// The parts every editor cell has: the tap, the toggle holding the selection and the selected frame.
template <class Cell>
Cell* BuildGlimmetItemCellBase(Engine::GameObject& root) {
  Build::Place(root, kGlimmetItemCellSize);
  Engine::Image* back = Build::Fill(root, Engine::Color(0.9f, 0.9f, 0.92f, 1));
  auto* cell = root.AddComponent<Cell>();
  auto* button = root.AddComponent<Engine::Button>();
  // The tap's target is the root's own background, which is why the pictures that the cell
  // builders put over it switch raycasts off.
  button->SetTargetGraphic(back);
  button->onClick.AddPersistentListener([self = Engine::Ref<Cell>(cell)] {
    if (self) self->OnClickCell();
  });
  Engine::RectTransform* state = Build::Child("Toggle", root.transform(), {10, 10});
  cell->_cellToggle = state->gameObject()->AddComponent<Engine::Toggle>();
  // The toggle is not interactive, so a tap cannot flip it behind the cell's back; the selection
  // changes through OnClickCell.
  cell->_cellToggle->SetInteractable(false);
  return cell;
}
template <class Cell>
void FinishGlimmetItemCell(Cell* cell) {
  // Kept apart from BuildGlimmetItemCellBase so that the frame is added after the cell's own
  // pictures and becomes the last child. A new cell builder has to call this at its end.
  Engine::RectTransform* frame = Build::StretchChild("Selected", cell->transform());
  Build::Fill(*frame->gameObject(), Engine::Color(1, 0.8f, 0.2f, 0.35f))->SetRaycastTarget(false);
  cell->_selectedActiveObj = frame->gameObject();
  frame->gameObject()->SetActive(false);
}

// Here the picture is an Image, filled white until the cell is given an item, whereas the
// animation cell uses a RawImage.
void BuildGlimmetItemCell(Engine::GameObject& root) {
  auto* cell = BuildGlimmetItemCellBase<GlimmetItemCell>(root);
  Engine::RectTransform* picture = Build::Child("ItemImage", root.transform(), {150, 150});
  cell->_itemImage = Build::Fill(*picture->gameObject(), Engine::Color::white());
  cell->_itemImage->SetRaycastTarget(false);
  FinishGlimmetItemCell(cell);
}

void BuildGlimmetAnimationCell(Engine::GameObject& root) {
  auto* cell = BuildGlimmetItemCellBase<GlimmetAnimationCell>(root);
  Engine::RectTransform* picture = Build::Child("Picture", root.transform(), {170, 170});
  cell->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  cell->_picture->SetRaycastTarget(false);
  FinishGlimmetItemCell(cell);
}

void BuildGlimmetMusicCell(Engine::GameObject& root) {
  auto* cell = BuildGlimmetItemCellBase<GlimmetMusicCell>(root);
  // The order matters: GlimmetMusicCell finds the backgrounds in _musicBackGround by this order.
  // They have the same size and place and are all left active here, so they cover one another
  // until some are hidden.
  const Engine::Color kinds[] = {{0.55f, 0.75f, 1, 1}, {1, 0.7f, 0.55f, 1}, {0.7f, 0.9f, 0.6f, 1}};
  for (const Engine::Color& colour : kinds) {
    Engine::RectTransform* picture = Build::Child("MusicBackGround", root.transform(), {160, 160});
    Build::Fill(*picture->gameObject(), colour)->SetRaycastTarget(false);
    cell->_musicBackGround.emplace_back(picture->gameObject());
  }
  // Added after the backgrounds so that the text is not hidden beneath them.
  cell->_musicId = Build::MakeLabel("MusicId", root.transform(), "", {170, 50}, 26);
  FinishGlimmetItemCell(cell);
}

GlimmetItemList* BuildGlimmetItemList(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                                      Engine::Vector2 position, const char* cell) {
  Engine::RectTransform* view = Build::Child(name, parent, size, position);
  // Each cell is counted with one gap and the cast drops the fraction: a width of 760 gives 760 /
  // 192 = 3.96, so three per row. A width below 192 would give 0 columns, so callers must pass at
  // least that.
  const int perRow = static_cast<int>(size.x / (kGlimmetItemCellSize.x + 12));
  const GlimmetGrid cells = MakeGlimmetGrid(view, kGlimmetItemCellSize, {12, 12}, perRow);
  auto* list = view->gameObject()->AddComponent<GlimmetItemList>();
  // The list gets the same count as the grid's constraint; if the two differed, the list's idea of
  // a row would not match the layout.
  list->_oneLineCellCnt = perRow;
  // The list knows its cell by template name only, so the name passed in must be one that
  // RegisterBlueprints registers.
  list->_createCellBlueprint = cell;
  list->_cellParent = cells.content;
  list->_gLG = cells.grid;
  list->_scroll = cells.scroll;
  return list;
}

GlimmetEditorUI* BuildGlimmetEditor(Engine::Transform* parent) {
  Engine::RectTransform* root = Build::Child("GlimmetEditorUI", parent, {1400, 800});
  Build::Fill(*root->gameObject(), Engine::Color(0.96f, 0.96f, 0.96f, 1));
  auto* editor = root->gameObject()->AddComponent<GlimmetEditorUI>();
  Engine::RectTransform* picture = Build::Child("Picture", root, {520, 520}, {-400, 40});
  editor->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  for (int tab = 0; tab < 5; ++tab) {
    // The tabs start at x = -60 and step by 160, which puts the last at 580 and leaves 10 between
    // buttons 150 wide.
    Engine::Button* button = Build::MakeButton(std::string(kGlimmetTabNames[tab]) + "Tab", root, kGlimmetTabCaptions[tab],
                                               {150, 70}, {-60 + 160.0f * static_cast<float>(tab), 350});
    auto* highlight = button->gameObject()->AddComponent<UI::HighlightButton>();
    highlight->_button = button;
    // Normal has no graphic of its own; the visible difference comes from the coloured Highlight
    // object, which starts hidden.
    highlight->normalObj = Build::StretchChild("Normal", button->transform())->gameObject();
    Engine::RectTransform* lit = Build::StretchChild("Highlight", button->transform());
    Build::Fill(*lit->gameObject(), Engine::Color(1, 0.8f, 0.2f, 0.5f))->SetRaycastTarget(false);
    highlight->highlightObj = lit->gameObject();
    lit->gameObject()->SetActive(false);
    // tab is captured by value: the listener runs long after the loop, when a reference to the
    // loop variable would dangle.
    button->onClick.AddPersistentListener([self = Engine::Ref<GlimmetEditorUI>(editor), tab] {
      if (self) self->OnClickMenuBtn(tab);
    });
    editor->menuBtns.emplace_back(highlight);
  }
  // All five panels share this size and place, so they would overlap if more than one were active.
  constexpr Engine::Vector2 kPanel{760, 620}, kAt{260, -30};
  Engine::RectTransform* animations = Build::Child("AvatarAniPanel", root, kPanel, kAt);
  auto* animationList = animations->gameObject()->AddComponent<GlimmetAnimationList>();
  // The rows sit at y = 210, 0 and -210. At 200 high they leave gaps of 10 and together fill the
  // panel's 620 exactly, so a fourth category would not fit without smaller rows.
  for (int category = 0; category < 3; ++category)
    animationList->_aniList.emplace_back(BuildGlimmetItemList("Category", animations, {760, 200},
                                                              {0, 210 - 210.0f * static_cast<float>(category)},
                                                              kGlimmetAnimationCell));
  editor->animationList = animationList;
  // Has to be added before the loop below, which starts at tab 1, so that the animation panel gets
  // index 0.
  editor->menuPanels.emplace_back(animations->gameObject());
  // Tabs 1 to 4 differ only in name and cell template. The temporary string behind c_str() lives
  // until the end of the statement, so it is valid during the call but must not be kept by
  // pointer.
  for (int tab = 1; tab < 5; ++tab)
    editor->menuPanels.emplace_back(
        BuildGlimmetItemList((std::string(kGlimmetTabNames[tab]) + "Panel").c_str(), root, kPanel, kAt,
                             tab == 4 ? kGlimmetMusicCell : kGlimmetItemCell)
            ->gameObject());
  // No tab is chosen at build time: the panels and highlights all start hidden, and opening the
  // editor has to select one.
  for (const auto& panel : editor->menuPanels) panel->SetActive(false);

  // Stretched over the whole editor and built after the tabs and panels, so that it covers them
  // while it is shown.
  Engine::RectTransform* loading = Build::StretchChild("EditorInitLoadingUI", root);
  Build::Fill(*loading->gameObject(), Engine::Color(0, 0, 0, 0.6f));
  editor->_editorInitLoadingUI = loading->gameObject();
  editor->_editorInitProgressText = Build::MakeLabel("Progress", loading, "", {900, 80});
  loading->gameObject()->SetActive(false);
  // Hidden until StartEditUI activates it, which happens once InitRoutine has called back.
  root->gameObject()->SetActive(false);
  return editor;
}

void BuildGlimmetUI(Engine::GameObject& root) {
  Build::Place(root, {1600, 900});
  auto* composer = root.AddComponent<GlimmetUI>();
  // This is the field whose text is sent for extraction. _memoTextField is left unset here, and
  // PrepareRecommendGlimmet copies nothing while it is.
  composer->_recommandInputField = MakeGlimmetField("InputField", root.transform(), {1000, 100}, {0, 380});
  composer->_recommandUIObj = BuildGlimmetRecommandPanel(root.transform());
  composer->_editUIObj = BuildGlimmetEditor(root.transform());
  // Relies on GlimmetItemDataGroup::Register having run; RegisterBlueprints calls it before it
  // registers this builder.
  composer->_itemData = Engine::Resources::Load<GlimmetItemDataGroup>(GlimmetItemDataGroup::kPath);
  const Engine::Ref<GlimmetUI> self(composer);
  // The edit button hangs on the recommendation panel, and the done and return buttons on the
  // editor, so they appear and vanish with their panel. The text button further down hangs on the
  // root and stays through both.
  Build::MakeButton("EditButton", composer->_recommandUIObj->transform(), "편집", {200, 80}, {-120, -370})
      ->onClick.AddPersistentListener([self] {
        if (self) self->OnClickGlimmetEditBtn();
      });
  Build::MakeButton("DoneButton", composer->_editUIObj->transform(), "완료", {200, 80}, {560, -360})
      ->onClick.AddPersistentListener([self] {
        if (self) self->OnClickEditDoneBtn();
      });
  Build::MakeButton("ReturnButton", composer->_editUIObj->transform(), "취소", {200, 80}, {340, -360})
      ->onClick.AddPersistentListener([self] {
        if (self) self->OnClickReturnToRecommandBtn();
      });
  Build::MakeButton("TextModifyButton", root.transform(), "수정", {160, 80}, {680, 380})
      ->onClick.AddPersistentListener([self = Engine::Ref<GlimmetUI>(composer)] {
        if (self) self->OnClickTextModifiyBtn();
      });
}

void BuildGlimmetConfirmUI(Engine::GameObject& root) {
  Build::Place(root, {900, 900});
  Build::Fill(root, Engine::Color::white());
  auto* viewer = root.AddComponent<GlimmetConfirmUI>();
  Engine::RectTransform* picture = Build::Child("Picture", root.transform(), {600, 600}, {0, 60});
  viewer->_picture = picture->gameObject()->AddComponent<Engine::RawImage>();
  viewer->_sendUserNickName = Build::MakeLabel("SendUserNickName", root.transform(), "", {600, 70});
  viewer->_sendUserNickName->rectTransform()->SetAnchoredPosition({0, 390});
  // The button and the name tag are children of the nickname label, so they move with it and
  // disappear when it is hidden.
  Engine::Button* nameButton =
      Build::MakeButton("NameTagButton", viewer->_sendUserNickName->transform(), "", {70, 70}, {340, 0});
  Engine::RectTransform* tag = Build::Child("NameTag", viewer->_sendUserNickName->transform(), {300, 100}, {0, 90});
  auto* nameTag = tag->gameObject()->AddComponent<ZurIduz_Desk_NameTag>();
  Engine::RectTransform* card = Build::StretchChild("Card", tag);
  Build::Fill(*card->gameObject(), Engine::Color(0.2f, 0.2f, 0.25f, 0.9f));
  // Only the card is hidden and shown. The component sits on the tag above it, which stays active,
  // so hiding the card does not switch off the component that controls it.
  nameTag->showTarget = card->gameObject();
  nameTag->tagName = Build::MakeLabel("Name", card, "", {280, 50}, 28);
  nameTag->tagName->rectTransform()->SetAnchoredPosition({0, 22});
  nameTag->tagInfo = Build::MakeLabel("Team", card, "", {280, 40}, 22);
  nameTag->tagInfo->rectTransform()->SetAnchoredPosition({0, -24});
  card->gameObject()->SetActive(false);
  viewer->_nameTag = nameTag;
  // _nameTag is read at the moment of the tap, so a tag assigned later is the one that gets used.
  nameButton->onClick.AddPersistentListener([self = Engine::Ref<GlimmetConfirmUI>(viewer)] {
    if (self) self->OnClickDetailNameBtn(self->_nameTag.get());
  });
  // The name button and the delete button start hidden while the reply button starts visible, so
  // the viewer has to turn on the first two where a memo calls for them.
  nameButton->gameObject()->SetActive(false);
  viewer->_replyBtn = Build::MakeButton("ReplyButton", root.transform(), "답장", {260, 90}, {0, -370})->gameObject();
  Engine::Button* remove = Build::MakeButton("DeleteButton", root.transform(), "삭제", {200, 90}, {330, -370});
  remove->onClick.AddPersistentListener([self = Engine::Ref<GlimmetConfirmUI>(viewer)] {
    if (self) self->OnClickDeleteBtn();
  });
  viewer->_deleteBtn = remove->gameObject();
  viewer->_deleteBtn->SetActive(false);
  // The viewer as a whole starts inactive, so whoever creates one must activate it to make it
  // visible.
  root.SetActive(false);
}

}  // namespace

// Must run before a composer or viewer is created from its template. The composer's lists refer to
// their cells by name, so the cell templates are registered together with the composer; leaving
// one out would show only when a list tries to create that cell.
void GlimmetUI::RegisterBlueprints() {
  GlimmetStudio::RegisterBlueprints();
  GlimmetItemDataGroup::Register();
  Engine::Blueprints::Register(GlimmetRecommandCell::kTemplate, &BuildGlimmetCell);
  Engine::Blueprints::Register(kGlimmetItemCell, &BuildGlimmetItemCell);
  Engine::Blueprints::Register(kGlimmetAnimationCell, &BuildGlimmetAnimationCell);
  Engine::Blueprints::Register(kGlimmetMusicCell, &BuildGlimmetMusicCell);
  Engine::Blueprints::Register(kTemplate, &BuildGlimmetUI);
  Engine::Blueprints::Register(GlimmetConfirmUI::kTemplate, &BuildGlimmetConfirmUI);
}

}  // namespace Plimora
