// The studio panel as it ships: mode buttons over the creation pages, the template list and the
// editor (stage view, frame, common row with its picture-or-video choice, input block).
#include <type_traits>

#include "engine/assets/Blueprints.h"
#include "engine/render/Camera.h"
#include "engine/core/Objects.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/avatar/VideoToMiboAction.h"
#include "plimora/companions/aichat/ReportPanel.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/photo/AIBackgroundItem.h"
#include "plimora/photo/AIImageItem.h"
#include "plimora/photo/CreateAIBackgroundUI.h"
#include "engine/render/RenderTexture.h"
#include "plimora/photo/GlimmetOutputUI.h"
#include "plimora/photo/GlimmetToMiboPhotoUI.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoButtonHandler.h"
#include "plimora/photo/MiboPhotoEditCommonUI.h"
#include "plimora/photo/MiboPhotoEditMainUI.h"
#include "plimora/photo/MiboPhotoEditSideBackgroundScrollUI.h"
#include "plimora/photo/MiboPhotoEditSideUI.h"
#include "plimora/photo/MiboPhotoEditUI.h"
#include "plimora/photo/MiboPhotoListItem.h"
#include "plimora/photo/MiboPhotoListUI.h"
#include "plimora/photo/MiboPhotoRenderTexture.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/photo/PhotoEditUI.h"
#include "plimora/photo/ResourceItem.h"
#include "plimora/photo/TextToAIImageUI.h"
#include "plimora/photo/TextToMiboPhotoUI.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace B = UI::UIBuild;

// Makes a white page that covers its parent and starts inactive, so the finished template shows
// only its mode buttons and close button until a page is opened. Callers add their own component
// to the returned object; BuildCropPage is the one that switches its page back on.
Engine::GameObject* StudioPage(const char* name, Engine::Transform* parent) {
  Engine::GameObject* page = B::StretchChild(name, parent)->gameObject();
  B::Fill(*page, Engine::Color::white());
  page->SetActive(false);
  return page;
}

Engine::InputField* StudioInput(Engine::Transform* parent) {
  Engine::RectTransform* field = B::Child("InputField", parent, {800, 100}, {0, 100});
  B::Fill(*field->gameObject(), Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* input = field->gameObject()->AddComponent<Engine::InputField>();
  // The label is the field's text component, so typed text appears in it; at 780 by 90 it stays
  // inside the 800 by 100 background.
  input->SetTextComponent(B::MakeLabel("Text", field, "", {780, 90}, 32));
  return input;
}

// Builds the layout shared by the text page and the memo page. Page must have all four members
// named here: withInput is an ordinary run-time test, so the inputField line is compiled even for
// GlimmetToMiboPhotoUI, which is built with false and keeps that member unset.
template <class Page>
Page* BuildCreatorPage(const char* name, Engine::Transform* parent, bool withInput) {
  Engine::GameObject* object = StudioPage(name, parent);
  auto* page = object->AddComponent<Page>();
  page->backButton = B::MakeButton("BackButton", object->transform(), "뒤로", {160, 90}, {-800, 450});
  if (withInput) page->inputField = StudioInput(object->transform());
  page->createPhotoButton = B::MakeButton("CreateButton", object->transform(), "만들기", {300, 100}, {-170, -100});
  page->selectPhotoButton = B::MakeButton("SelectButton", object->transform(), "템플릿", {300, 100}, {170, -100});
  return page;
}

MiboPhotoListUI* BuildListPage(Engine::Transform* parent) {
  Engine::GameObject* object = StudioPage("MiboPhotoListUI", parent);
  auto* list = object->AddComponent<MiboPhotoListUI>();
  list->backButton = B::MakeButton("BackButton", object->transform(), "뒤로", {160, 90}, {-800, 450});
  list->contentArea = B::Child("Content", object->transform(), {1600, 800}, {0, -40});
  // The pattern for the list's entries. It hangs beside Content rather than in it and is inactive,
  // so it neither shows nor counts among the entries placed there.
  Engine::RectTransform* cell = B::Child("Item", object->transform(), {200, 200});
  auto* item = cell->gameObject()->AddComponent<MiboPhotoListItem>();
  item->backgroundImage = B::Fill(*cell->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  cell->gameObject()->AddComponent<Engine::Button>();
  cell->gameObject()->SetActive(false);
  list->item = cell->gameObject();
  return list;
}

// The caller gives only the horizontal offset, measured from the row's middle. Buttons are 160
// wide, so neighbours 180 apart, such as -800 and -620, keep a gap of 20.
Engine::Button* RowButton(const char* name, Engine::Transform* row, const char* caption, float x) {
  return B::MakeButton(name, row, caption, {160, 90}, {x, 0});
}

// Builds the editor's top row and the box that asks for picture or video. Both are reached through
// the one returned component, though they are separate objects under the same parent.
MiboPhotoEditCommonUI* BuildCommonRow(Engine::Transform* parent) {
  Engine::RectTransform* row = B::Child("CommonUI", parent, {1800, 100}, {0, 470});
  auto* common = row->gameObject()->AddComponent<MiboPhotoEditCommonUI>();
  common->backButton = RowButton("BackButton", row, "뒤로", -800);
  common->refreshButton = RowButton("RefreshButton", row, "새로고침", -620);
  // The avatar switch is put together by hand because it needs a Toggle, which keeps an on or off
  // state, where its neighbours are plain buttons. At -440 it continues their steps of 180.
  Engine::RectTransform* toggle = B::Child("AvatarToggle", row, {160, 90}, {-440, 0});
  B::Fill(*toggle->gameObject(), Engine::Color::white());
  B::MakeLabel("Text", toggle, "아바타", {160, 90}, 28);
  common->avatarToggle = toggle->gameObject()->AddComponent<Engine::Toggle>();
  common->saveButton = RowButton("SaveButton", row, "저장", 440);
  common->galleryButton = RowButton("GalleryButton", row, "갤러리", 620);
  common->sendButton = RowButton("SendButton", row, "보내기", 800);
  // The box hangs from the editor and not from the row: the row sits at y 470, so a child at its
  // middle would end up at the top edge instead of the centre.
  Engine::RectTransform* choice = B::Child("SavePanel", parent, {600, 300});
  B::Fill(*choice->gameObject(), Engine::Color(0.95f, 0.95f, 0.95f, 1));
  common->savePanel = choice->gameObject();
  common->closeButton = B::MakeButton("CloseButton", choice, "X", {80, 80}, {250, 100});
  // Two buttons 220 wide at -130 and 130 cover -240 to -20 and 20 to 240, which leaves 40 between
  // them inside the 600 wide box.
  common->saveImageButton = B::MakeButton("SaveImageButton", choice, "사진", {220, 100}, {-130, -40});
  common->saveVideoButton = B::MakeButton("SaveVideoButton", choice, "영상", {220, 100}, {130, -40});
  return common;
}

// The stage's picture fills the editor; the frame sits over it.
MiboPhotoEditMainUI* BuildStage(Engine::Transform* parent) {
  Engine::GameObject* main = B::StretchChild("EditMainUI", parent)->gameObject();
  Engine::RectTransform* view = B::StretchChild("StageView", main->transform());
  // The RawImage shares the object with the view component, which shows the stage camera's texture
  // through it.
  view->gameObject()->AddComponent<Engine::RawImage>();
  view->gameObject()->AddComponent<MiboPhotoRenderTexture>();
  auto* stage = main->AddComponent<MiboPhotoEditMainUI>();
  Engine::RectTransform* frame = B::StretchChild("Frame", main->transform());
  stage->frameImage = frame->gameObject()->AddComponent<Engine::Image>();
  // Fully transparent until a frame is chosen; an opaque white image without a picture would hide
  // the stage.
  stage->frameImage->SetColor(Engine::Color(1, 1, 1, 0));
  // The frame lies over the stage view, so as a raycast target it would take the touches meant for
  // the avatar and its handle.
  stage->frameImage->SetRaycastTarget(false);
  // Looked up while the template is built, so the stage's blueprint must be registered by then;
  // RegisterBlueprints does that first.
  stage->avatarArea = Engine::Blueprints::Get(MiboPhotoAvatarArea::kBlueprint);
  return stage;
}

// Builds the page for turning and cropping a picture from the album. It begins as a StudioPage but
// is made active before its component is added.
PhotoEditUI* BuildCropPage(Engine::Transform* parent) {
  Engine::GameObject* object = StudioPage("PhotoEditUI", parent);
  object->SetActive(true);  // hides itself when it wakes
  auto* page = object->AddComponent<PhotoEditUI>();
  Engine::RectTransform* picture = B::Child("TargetImage", object->transform(), {800, 800});
  page->targetImage = picture->gameObject()->AddComponent<Engine::Image>();
  // Hidden while there is no picture to edit, so no blank 800 by 800 square appears on the page.
  picture->gameObject()->SetActive(false);
  page->closeButton = B::MakeButton("CloseButton", object->transform(), "닫기", {160, 90}, {800, 450});
  page->albumButton = B::MakeButton("AlbumButton", object->transform(), "앨범", {200, 90}, {-240, -450});
  page->rotateButton = B::MakeButton("RotateButton", object->transform(), "회전", {200, 90}, {0, -450});
  page->completeButton = B::MakeButton("CompleteButton", object->transform(), "자르기", {200, 90}, {240, -450});
  page->completeButton->onClick.AddPersistentListener([self = Engine::Ref<PhotoEditUI>(page)] {
    if (self) self->Show();
  });
  return page;
}

// Builds the inactive pattern for one generated picture. The AI background page and the AI picture
// page each call this for a cell of their own. The Toggle gets no group here; the group sits on
// the strip that each page sets up as its contentsArea.
Engine::GameObject* BuildAIImageCell(Engine::Transform* parent) {
  Engine::RectTransform* cell = B::Child("AIImageItem", parent, {300, 300});
  auto* picture = cell->gameObject()->AddComponent<AIImageItem>();
  picture->backgroundImage = B::Fill(*cell->gameObject(), Engine::Color(0.9f, 0.9f, 0.9f, 1));
  cell->gameObject()->AddComponent<Engine::Toggle>();
  cell->gameObject()->SetActive(false);
  return cell->gameObject();
}

// Makes a row whose layout group places its children side by side, so entries added later need no
// positions of their own.
Engine::Transform* ChoiceList(const char* name, Engine::Transform* parent, Engine::Vector2 at) {
  Engine::RectTransform* list = B::Child(name, parent, {1400, 120}, at);
  list->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  return list;
}

// Builds the inactive pattern for a mood or theme choice, with its title and its check mark
// already wired to the component.
Engine::GameObject* BuildChoiceCell(Engine::Transform* parent) {
  Engine::RectTransform* cell = B::Child("AIBackgroundItem", parent, {200, 100});
  B::Fill(*cell->gameObject(), Engine::Color::white());
  auto* entry = cell->gameObject()->AddComponent<AIBackgroundItem>();
  entry->toggle = cell->gameObject()->AddComponent<Engine::Toggle>();
  Engine::RectTransform* mark = B::Child("CheckMark", cell, {200, 100});
  // The mark covers the whole cell, so its colour has an alpha of 0.3, and the title is made after
  // it to lie on top; the text stays readable while the mark is shown.
  B::Fill(*mark->gameObject(), Engine::Color(0.2f, 0.5f, 1, 0.3f));
  entry->checkMark = mark->gameObject();
  entry->titleText.emplace_back(B::MakeLabel("Title", cell, "", {190, 90}, 28));
  cell->gameObject()->SetActive(false);
  return cell->gameObject();
}

// The selection view (moods, two rows of themes, the chosen pair, confirm) and the result strip.
CreateAIBackgroundUI* BuildAIBackgroundPage(Engine::Transform* parent) {
  Engine::GameObject* object = StudioPage("CreateAIBackgroundUI", parent);
  auto* page = object->AddComponent<CreateAIBackgroundUI>();
  page->closeButton = B::MakeButton("CloseButton", object->transform(), "닫기", {160, 90}, {800, 450});
  Engine::GameObject* select = B::StretchChild("SelectUI", object->transform())->gameObject();
  page->selectUI = select;
  // One cell serves both lists: the moods and the themes are each given this same object as their
  // pattern.
  Engine::GameObject* cell = BuildChoiceCell(select->transform());
  auto* moods = select->AddComponent<AIBackgroundMoodUI>();
  moods->contentsArea = ChoiceList("Moods", select->transform(), {0, 300});
  moods->item = cell;
  auto* themes = B::Child("Themes", select->transform(), {1400, 260}, {0, 80})->gameObject()->AddComponent<AIBackgroundThemeUI>();
  // The themes object is its own contentsArea, and the two rows are its children. Rows 120 high at
  // 65 and -65 cover 5 to 125 and -125 to -5, so they fit the height of 260 with a gap of 10.
  themes->contentsArea = themes->transform();
  themes->topArea = ChoiceList("TopArea", themes->transform(), {0, 65});
  themes->bottomArea = ChoiceList("BottomArea", themes->transform(), {0, -65});
  themes->item = cell;
  // These links let a choice travel on: the mood list knows the theme list, and the theme list
  // knows the page that shows the chosen pair.
  themes->page = page;
  moods->themeUI = themes;
  page->moodUI = moods;
  page->themeUI = themes;
  // Nothing is chosen for the user but the first mood, which its list switches on itself.
  for (Engine::Transform* holder : {moods->contentsArea.get(), themes->contentsArea.get()})
    holder->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  page->selectMoodText = B::MakeLabel("SelectMoodText", select->transform(), "", {400, 60}, 28);
  // MakeLabel takes no position, so the label is moved afterwards. Two labels 400 wide at -220 and
  // 220 leave 40 between them.
  page->selectMoodText->transform()->SetLocalPosition({-220, -150, 0});
  page->selectThemeText = B::MakeLabel("SelectThemeText", select->transform(), "", {400, 60}, 28);
  page->selectThemeText->transform()->SetLocalPosition({220, -150, 0});
  page->confirmButton = B::MakeButton("ConfirmButton", select->transform(), "확인", {300, 100}, {0, -300});
  Engine::GameObject* create = B::StretchChild("CreateUI", object->transform())->gameObject();
  page->createUI = create;
  Engine::RectTransform* view = B::Child("ScrollRect", create->transform(), {1600, 360}, {0, 60});
  page->scrollRect = view->gameObject()->AddComponent<Engine::ScrollRect>();
  Engine::RectTransform* strip = B::Child("Contents", view, {1600, 340});
  strip->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  strip->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  // The scroll view moves only the object it is given as content. The strip is also the page's
  // contentsArea, so the pictures put there scroll with it.
  page->scrollRect->SetContent(strip);
  page->contentsArea = strip;
  // Hung from the result view and not from the strip, so the pattern stays out of the strip's
  // layout, toggle group and scrolling.
  page->item = BuildAIImageCell(create->transform());
  page->backButton = B::MakeButton("BackButton", create->transform(), "뒤로", {260, 90}, {-150, -300});
  page->useButton = B::MakeButton("UseButton", create->transform(), "사용하기", {260, 90}, {150, -300});
  // The selection view stays active and the result view is switched off, so the page opens on the
  // choice of mood and theme.
  create->SetActive(false);
  return page;
}

// Builds the inactive 140 by 140 thumbnail pattern of the side lists. BuildSideList calls it once
// per list, so no two tabs share a cell.
Engine::GameObject* BuildResourceCell(Engine::Transform* parent) {
  Engine::RectTransform* cell = B::Child("ResourceItem", parent, {140, 140});
  auto* entry = cell->gameObject()->AddComponent<ResourceItem>();
  entry->backgroundImage = B::Fill(*cell->gameObject(), Engine::Color(0.92f, 0.92f, 0.92f, 1));
  cell->gameObject()->AddComponent<Engine::Toggle>();
  cell->gameObject()->SetActive(false);
  return cell->gameObject();
}

// One tab's list: a scroll view over a grid of thumbnails, with the eight feeling categories
// above it when the list has them.
template <class List>
List* BuildSideList(const char* name, Engine::Transform* parent, bool categories) {
  Engine::GameObject* view = B::Child(name, parent, {520, 760}, {0, -60})->gameObject();
  auto* scroll = view->AddComponent<Engine::ScrollRect>();
  auto* list = view->AddComponent<List>();
  // Content 640 high at -60 covers -380 to 260 of a view that reaches from -380 to 380. The free
  // 120 at the top hold the category row, which covers 310 to 370.
  Engine::RectTransform* content = B::Child("Contents", view->transform(), {520, 640}, {0, -60});
  content->gameObject()->AddComponent<Engine::GridLayoutGroup>();
  // Allowing the group to be switched off lets a list stand with no thumbnail chosen.
  content->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  scroll->SetContent(content);
  list->contentsArea = content;
  list->item = BuildResourceCell(view->transform());
  // Decided at compile time, because toggleGroupObject is needed only from lists of the toggle
  // kind; an ordinary test would demand it of MiboPhotoEditSideScrollUI too. For a type outside
  // that family the categories argument has no effect.
  if constexpr (std::is_base_of_v<MiboPhotoEditSideToggleScrollUI, List>) {
    if (categories) {
      Engine::RectTransform* row = B::Child("Categories", view->transform(), {520, 60}, {0, 340});
      row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
      auto* group = row->gameObject()->AddComponent<Engine::ToggleGroup>();
      // Eight toggles 60 wide take 480 of the row's 520, so a ninth of the same width would no
      // longer fit.
      const char* feelings[] = {"기본", "기쁨", "슬픔", "화남", "놀람", "두려움", "액션", "기타"};
      for (const char* feeling : feelings) {
        Engine::RectTransform* toggle = B::Child(feeling, row, {60, 60});
        B::Fill(*toggle->gameObject(), Engine::Color::white());
        B::MakeLabel("Text", toggle, feeling, {60, 60}, 18);
        toggle->gameObject()->AddComponent<Engine::Toggle>()->SetGroup(group);
      }
      list->toggleGroupObject = row->gameObject();
    }
  }
  // Lists are built hidden, so that six of them can share one place in the side panel and the
  // chosen tab decides which is seen.
  view->SetActive(false);
  return list;
}

// The right side: six tab toggles over their lists; the avatar and background lists by feeling.
MiboPhotoEditSideUI* BuildSidePanel(Engine::Transform* parent) {
  Engine::RectTransform* panel = B::Child("MiboPhotoEditSideUI", parent, {540, 900}, {660, -40});
  B::Fill(*panel->gameObject(), Engine::Color(1, 1, 1, 0.9f));
  auto* side = panel->gameObject()->AddComponent<MiboPhotoEditSideUI>();
  side->titleText = B::MakeLabel("Title", panel, "꾸미기", {520, 60}, 32);
  side->titleText->transform()->SetLocalPosition({0, 420, 0});
  Engine::RectTransform* tabs = B::Child("Tabs", panel, {520, 70}, {0, 350});
  tabs->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  auto* tabGroup = tabs->gameObject()->AddComponent<Engine::ToggleGroup>();
  // The order must match that of the scrollViews filled below, because entry n of both belongs to
  // one tab: index 3 is 배경 here and BackgroundList there. A tab added or moved in one must be
  // added or moved in the other.
  const char* names[] = {"동작", "물건", "효과", "배경", "음악", "액자"};
  for (const char* tabName : names) {
    Engine::RectTransform* tab = B::Child(tabName, tabs, {80, 70});
    B::Fill(*tab->gameObject(), Engine::Color::white());
    B::MakeLabel("Text", tab, tabName, {80, 70}, 22);
    auto* toggle = tab->gameObject()->AddComponent<Engine::Toggle>();
    toggle->SetGroup(tabGroup);
    side->editTypeToggle.emplace_back(toggle);
  }
  side->scrollViews.emplace_back(BuildSideList<MiboPhotoEditSideToggleScrollUI>("AvatarList", panel, true)->gameObject());
  side->scrollViews.emplace_back(BuildSideList<MiboPhotoEditSideScrollUI>("ObjectList", panel, false)->gameObject());
  side->scrollViews.emplace_back(BuildSideList<MiboPhotoEditSideScrollUI>("EffectList", panel, false)->gameObject());
  // Kept in a variable, unlike the other lists, because it gets two more buttons before it joins
  // scrollViews. They are children of the list's object and so appear and vanish with the
  // background tab.
  auto* background = BuildSideList<MiboPhotoEditSideBackgroundScrollUI>("BackgroundList", panel, true);
  background->galleryButton = B::MakeButton("GalleryButton", background->transform(), "앨범", {160, 60}, {-90, -420});
  background->aiButton = B::MakeButton("AIButton", background->transform(), "AI", {160, 60}, {90, -420});
  side->scrollViews.emplace_back(background->gameObject());
  side->scrollViews.emplace_back(BuildSideList<MiboPhotoEditSideScrollUI>("MusicList", panel, false)->gameObject());
  side->scrollViews.emplace_back(BuildSideList<MiboPhotoEditSideScrollUI>("FrameList", panel, false)->gameObject());
  return side;
}

// Assembles the editor from its parts and hands each one to the editor component. The order of
// building is also the order of layers: the stage comes first, controls and pages lie over it, and
// the input block comes last.
MiboPhotoEditUI* BuildEditor(Engine::Transform* parent) {
  Engine::GameObject* object = StudioPage("MiboPhotoEditUI", parent);
  auto* editor = object->AddComponent<MiboPhotoEditUI>();
  // A photo emoji sent completes the mission of sending a message; the editor takes it from its object.
  object->AddComponent<MissionInteraction>()->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::SEND_MESSAGE);
  editor->mainUI = BuildStage(object->transform());
  Engine::RectTransform* indicator = B::Child("RecodeState", object->transform(), {200, 60}, {0, 400});
  B::MakeLabel("Text", indicator, "REC", {200, 60}, 32);
  editor->recodeStateObject = indicator->gameObject();
  // The stage part and the editor hold the same REC label, so either can show or hide it and there
  // is no second one to keep in step.
  editor->mainUI->recodeStateObject = editor->recodeStateObject;
  editor->commonUI = BuildCommonRow(object->transform());
  editor->sideUI = BuildSidePanel(object->transform());
  editor->photoEditUI = BuildCropPage(object->transform());
  editor->aIBackgroundUI = BuildAIBackgroundPage(object->transform());
  Engine::Button* ai = B::MakeButton("AIBackgroundButton", object->transform(), "AI 배경", {200, 90}, {800, -450});
  // The listener captures a Ref and not the bare pointer, so a click that comes after the editor
  // is gone does nothing.
  ai->onClick.AddPersistentListener([self = Engine::Ref<MiboPhotoEditUI>(editor)] {
    if (self) self->ShowAIBackgroundUI();
  });
  // Made last so that it lies above the editor's other children, pages included. It stretches over
  // the whole editor, tints it with black at an alpha of 0.2, and stays off until it is needed.
  Engine::GameObject* block = B::StretchChild("BlockObject", object->transform())->gameObject();
  B::Fill(*block, Engine::Color(0, 0, 0, 0.2f));
  block->SetActive(false);
  editor->blockObject = block;
  return editor;
}

// Above the editor: the text card and the media card share the middle, the sender line under each.
GlimmetOutputUI* BuildOutputView(Engine::Transform* parent) {
  Engine::GameObject* object = StudioPage("GlimmetOutputUI", parent);
  auto* view = object->AddComponent<GlimmetOutputUI>();
  Engine::RectTransform* text = B::Child("TextObject", object->transform(), {600, 600});
  B::Fill(*text->gameObject(), Engine::Color(1, 0.97f, 0.85f, 1));
  view->textObject = text->gameObject();
  view->textMain = B::MakeLabel("TextMain", text, "", {560, 460}, 36);
  view->textSender = B::MakeLabel("TextSender", text, "", {560, 60}, 28);
  // The sender line is part of the text card: 60 high at -260, it covers -290 to -230 and begins
  // just where the 460 high main text ends.
  view->textSender->transform()->SetLocalPosition({0, -260, 0});
  Engine::RectTransform* content = B::Child("ContentObject", object->transform(), {600, 600});
  content->gameObject()->AddComponent<Engine::RawImage>();
  view->contentObject = content->gameObject();
  // A child of the page and not of ContentObject, so hiding the media card does not hide this
  // line; it has to be switched by itself. At -340 it lies under the card, whose lower edge is at
  // -300.
  view->contentSender = B::MakeLabel("ContentSender", object->transform(), "", {560, 60}, 28);
  view->contentSender->transform()->SetLocalPosition({0, -340, 0});
  // As large as ContentObject, 600 by 600, so the picture drawn into it is shown without
  // stretching.
  view->renderTexture = std::make_shared<Engine::RenderTexture>(600, 600, 0);
  view->closeButton = B::MakeButton("CloseButton", object->transform(), "닫기", {160, 90}, {800, 450});
  view->saveButton = B::MakeButton("SaveButton", object->transform(), "저장", {200, 90}, {-120, -450});
  view->replyButton = B::MakeButton("ReplyButton", object->transform(), "답장", {200, 90}, {120, -450});
  return view;
}

// The prompt's input view, and the result view: title, picture strip and its four actions.
TextToAIImageUI* BuildTextToAIImagePage(Engine::Transform* parent) {
  Engine::GameObject* object = StudioPage("TextToAIImageUI", parent);
  auto* page = object->AddComponent<TextToAIImageUI>();
  page->closeButton = B::MakeButton("CloseButton", object->transform(), "닫기", {160, 90}, {800, 450});
  // Back and close belong to the page itself, so they stay in reach in both the input view and the
  // result view.
  page->backButton = B::MakeButton("BackButton", object->transform(), "뒤로", {160, 90}, {-800, 450});
  Engine::GameObject* input = B::StretchChild("InputUI", object->transform())->gameObject();
  page->inputUI = input;
  page->inputField = StudioInput(input->transform());
  page->createPhotoButton = B::MakeButton("CreateButton", input->transform(), "그리기", {300, 100}, {0, -100});
  Engine::GameObject* output = B::StretchChild("OutputUI", object->transform())->gameObject();
  page->outputUI = output;
  page->makeTitleText = B::MakeLabel("MakeTitleText", output->transform(), "", {1200, 80}, 40);
  page->makeTitleText->transform()->SetLocalPosition({0, 330, 0});
  Engine::RectTransform* strip = B::Child("Contents", output->transform(), {1600, 320}, {0, 40});
  // Nothing is chosen for the user before a picture is in.
  strip->gameObject()->AddComponent<Engine::ToggleGroup>()->SetAllowSwitchOff(true);
  strip->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  page->contentsArea = strip;
  // As on the AI background page, the pattern stays outside the strip, so layout and selection see
  // only real pictures.
  page->item = BuildAIImageCell(output->transform());
  // Four buttons 260 wide, set 300 apart from -450 to 450, keep gaps of 40 around the middle of
  // the view.
  page->remakeButton = B::MakeButton("RemakeButton", output->transform(), "다시 그리기", {260, 90}, {-450, -300});
  page->saveButton = B::MakeButton("SaveButton", output->transform(), "저장", {260, 90}, {-150, -300});
  page->selectButton = B::MakeButton("SelectButton", output->transform(), "사용하기", {260, 90}, {150, -300});
  page->reportButton = B::MakeButton("ReportButton", output->transform(), "신고", {260, 90}, {450, -300});
  // The page gets its own copy of the report panel, not the registered blueprint. Without a
  // blueprint reportPanel stays unset, and the rest of the page is built all the same.
  if (const Engine::GameObject* report = Engine::Blueprints::Get(ReportPanel::kBlueprint))
    page->reportPanel = Engine::Instantiate(report, object->transform(), false)->GetComponent<ReportPanel>();
  // Switched off at the end, so the page opens on the prompt's input.
  output->SetActive(false);
  return page;
}

// Adds one button that opens the studio in a fixed mode. The type is captured by value, so the
// listener does not depend on this call's arguments. With a width of 360, buttons set 400 apart
// keep a gap of 40.
void ModeButton(MiboPhotoUI& studio, const char* name, const char* caption, float x, MiboPhotoType type) {
  Engine::Button* button = B::MakeButton(name, studio.transform(), caption, {360, 120}, {x, 0});
  button->onClick.AddPersistentListener([self = Engine::Ref<MiboPhotoUI>(&studio), type] {
    if (self) self->Show(type);
  });
}

// Bottom right, left of the guide mascot's summon button.
void BuildHudButton(Engine::GameObject& root) {
  // Both {1, 0} pairs name the lower right corner, so the offset {-400, 400} leads 400 to the left
  // and 400 up from it.
  B::Place(root, {120, 120}, {-400, 400}, {1, 0}, {1, 0});
  Engine::Button* button = B::MakeButton("MiboPhotoButton", root.transform(), "포토", {120, 120});
  // No listener is added here; the handler component on the button's object is left to deal with
  // the click.
  button->gameObject()->AddComponent<MiboPhotoButtonHandler>();
}

}  // namespace

// Call this before the panel is first built: BuildStage and BuildTextToAIImagePage look up the
// stage and the report panel by name while the template is made. The panel itself is registered
// last, as a build function and not as a finished object.
void MiboPhotoUI::RegisterBlueprints() {
  MiboPhotoAvatarArea::RegisterBlueprint();
  Engine::Blueprints::Register(kHudButtonPath, &BuildHudButton);
  // The report panel is not the studio's alone, so a registration that already exists is kept.
  if (!Engine::Blueprints::IsRegistered(ReportPanel::kBlueprint))
    Engine::Blueprints::Register(ReportPanel::kBlueprint, &ReportPanel::BuildTemplate);
  UI::PanelBlueprints::RegisterPanel(kPanelName, &BuildTemplate);
}

// Builds the whole panel under root. Mode buttons and the close button come first, and the pages
// after them, so an opened page covers them with its white background. The output view comes last
// and thus lies above the editor.
void MiboPhotoUI::BuildTemplate(Engine::GameObject& root) {
  B::Stretch(root);
  B::Fill(root, Engine::Color(0.9f, 0.95f, 1, 1));
  auto* studio = root.AddComponent<MiboPhotoUI>();
  // Three of the four modes have a button. GlimmetToMiboPhoto has none, since Show does nothing
  // for it: that page opens through the send overload, which brings the text and the receivers.
  ModeButton(*studio, "TextButton", "글로 만들기", -400, MiboPhotoType::TextToGlimmet);
  ModeButton(*studio, "AIImageButton", "AI 그림", 0, MiboPhotoType::TextToAIImage);
  ModeButton(*studio, "MotionButton", "영상으로 만들기", 400, MiboPhotoType::VideoToMiboAction);
  Engine::Button* close = B::MakeButton("CloseButton", root.transform(), "닫기", {160, 90}, {800, 450});
  close->onClick.AddPersistentListener([self = Engine::Ref<MiboPhotoUI>(studio)] {
    if (self) self->CloseUI();
  });
  studio->textToMiboPhotoUI = BuildCreatorPage<TextToMiboPhotoUI>("TextToMiboPhotoUI", root.transform(), true);
  studio->textToAIImageUI = BuildTextToAIImagePage(root.transform());
  // Built without an input field, because its text has already been given to the data manager by
  // the send overload.
  studio->glimmetToMiboPhotoUI = BuildCreatorPage<GlimmetToMiboPhotoUI>("GlimmetToMiboPhotoUI", root.transform(), false);
  Engine::GameObject* motion = StudioPage("VideoToMiboAction", root.transform());
  // The page's own builder puts the component on the object, so GetComponent can find it only
  // after this call.
  VideoToMiboAction::BuildTemplate(*motion);
  studio->videoToMiboActionUI = motion->GetComponent<VideoToMiboAction>();
  studio->miboPhotoListUI = BuildListPage(root.transform());
  studio->editUI = BuildEditor(root.transform());
  studio->outputUI = BuildOutputView(root.transform());
}

}  // namespace Plimora
