/*
 * Builds the pet chat in code: a talk button for the scene's canvas and a separate canvas that
 * holds the conversation. BuildCanvas creates the pet panel and its view controller, then has one
 * helper per step (name, category, chat, evaluation) build a hidden full-size panel, tag it with
 * its state and append it to panelList. The chat step also fills fields of the view controller, so
 * that has to exist beforehand. Bubbles and category tags are inactive templates. Register makes
 * both builders reachable by key; the report panel's key should already be registered when the
 * canvas is built.
 */
#include "plimora/companions/aichat/AINPCBlueprints.h"

#include <string>

#include "engine/assets/Blueprints.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/companions/aichat/AINPCButtonPanel.h"
#include "plimora/companions/aichat/AINPCCanvas.h"
#include "plimora/companions/aichat/AINPCChatViewController.h"
#include "plimora/companions/aichat/AINPCPetChatPanel.h"
#include "plimora/companions/aichat/AINPCPetCategotyPanel.h"
#include "plimora/companions/aichat/AINPCPetCreateNamePanel.h"
#include "plimora/companions/aichat/AINPCPetEvalutionPanel.h"
#include "plimora/companions/aichat/AINPCPetView.h"
#include "plimora/companions/aichat/ReportPanel.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/games/MissionSeqCode.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

// Used for the bubble templates and for the hidden container in which bubbles are measured. The
// two must stay equal, or text would wrap differently there and the measured heights would not
// fit.
constexpr float kBubbleWidth = 900;
constexpr float kButtonPanelWidth = 260;
constexpr float kButtonPanelHeight = 270;
constexpr float kButtonPanelMargin = 12;
// The top of the resting panel is 270 + 12 = 282 above the screen's edge, so HideY must lie below
// -282. A taller panel or a wider margin then stops the build instead of leaving a strip in sight.
static_assert(kButtonPanelHeight + kButtonPanelMargin < -AINPCButtonPanel::HideY, "hidden means out of sight");
// Four rows of 100 with three gaps of 20 take 460, which fits the tag cloud's height of 480. A
// fifth row would need 580.
constexpr int kCategoryRows = 4;

// The fill is opaque, so a shown step covers what was drawn before it. The panel is returned
// already inactive, and the callers go on adding children to it in that state.
Engine::RectTransform* StepPanel(const char* name, Engine::Transform* parent) {
  Engine::RectTransform* rect = B::StretchChild(name, parent);
  B::Fill(*rect->gameObject(), Engine::Color(0.96f, 0.97f, 1, 1));
  rect->gameObject()->SetActive(false);
  return rect;
}

// A line of text the enclosing column sizes to its wrapped height.
Engine::Text* WrappedLabel(const char* name, Engine::Transform* parent, int fontSize) {
  // The height of 40 is just a starting value; inside a FittedColumn the layout replaces it with
  // the height of the wrapped text.
  Engine::Text* label = B::MakeLabel(name, parent, "", {kBubbleWidth - 40, 40}, fontSize);
  label->SetHorizontalOverflow(Engine::HorizontalWrapMode::Wrap);
  return label;
}

// Sets the children's width from the object's own and the object's height from its children. In a
// 900 wide bubble with padding 20 the children get 860, and a nested column with padding 10 leaves
// 840 for its label. Forced height expansion is off so that spare height is not spread over the
// children.
Engine::VerticalLayoutGroup* FittedColumn(Engine::GameObject& object, int padding) {
  auto* column = object.AddComponent<Engine::VerticalLayoutGroup>();
  column->SetPadding({padding, padding, padding, padding});
  column->SetSpacing(8);
  column->SetChildControlWidth(true);
  column->SetChildControlHeight(true);
  column->SetChildForceExpandWidth(true);
  column->SetChildForceExpandHeight(false);
  object.AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
  return column;
}

Engine::InputField* SingleLineInput(const char* name, Engine::Transform* parent, Engine::Vector2 size,
                                    Engine::Vector2 position) {
  Engine::RectTransform* line = B::Child(name, parent, size, position);
  B::Fill(*line->gameObject(), Engine::Color::white());
  auto* field = line->gameObject()->AddComponent<Engine::InputField>();
  // Leaves 20 free at the sides and 10 above and below: an 800 by 110 line gets a 760 by 90 label.
  // The label takes no touches, so they land on the white box with the input field.
  Engine::Text* label = B::MakeLabel("Text", line, "", {size.x - 40, size.y - 20}, 36);
  label->SetRaycastTarget(false);
  field->SetTextComponent(label);
  return field;
}

// A picture of the preview pet, filmed by its own camera.
AINPCPetView* BuildPetView(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 position,
                           int pixels) {
  Engine::RectTransform* rect = B::Child(name, parent, size, position);
  auto* image = rect->gameObject()->AddComponent<Engine::RawImage>();
  auto* view = rect->gameObject()->AddComponent<AINPCPetView>();
  view->image = image;
  view->pixels = pixels;
  return view;
}

void BuildNameStep(AINPCPetPanel& host, Engine::Transform* root) {
  Engine::RectTransform* step = StepPanel("CreateNamePanel", root);
  auto* panel = step->gameObject()->AddComponent<AINPCPetCreateNamePanel>();
  panel->state = AINPCPetPanelState::CreateName;
  B::MakeLabel("Title", step, "반려동물의 이름을 지어주세요", {1200, 100}, 48)->transform()->SetLocalPosition({0, 240, 0});
  panel->inputField = SingleLineInput("NameInput", step, {800, 110}, {0, 40});
  // In this step the panel's cancel slot holds the button that offers any name at all, not one
  // that leaves the step.
  panel->cancelButton = B::MakeButton("RandomButton", step, "아무거나", {360, 110}, {-200, -200});
  panel->confirmButton = B::MakeButton("ConfirmButton", step, "확인", {360, 110}, {200, -200});
  host.panelList.emplace_back(panel);
}

void BuildCategoryStep(AINPCPetPanel& host, Engine::Transform* root) {
  Engine::RectTransform* step = StepPanel("CategoryPanel", root);
  auto* panel = step->gameObject()->AddComponent<AINPCPetCategotyPanel>();
  panel->state = AINPCPetPanelState::Category;
  panel->petName = B::MakeLabel("PetName", step, "", {1000, 90}, 48);
  panel->petName->transform()->SetLocalPosition({0, 380, 0});
  B::MakeLabel("Title", step, "어떤 이야기를 할까?", {1000, 80}, 40)->transform()->SetLocalPosition({0, 290, 0});
  panel->toggleGroup = step->gameObject()->AddComponent<Engine::ToggleGroup>();
  Engine::RectTransform* cloud = B::Child("TagCloud", step, {1800, 480}, {0, 0});
  auto* rows = cloud->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  rows->SetSpacing(20);
  rows->SetChildControlWidth(false);
  rows->SetChildControlHeight(false);
  rows->SetChildForceExpandWidth(false);
  rows->SetChildForceExpandHeight(false);
  rows->SetChildAlignment(Engine::TextAnchor::UpperCenter);
  for (int i = 0; i < kCategoryRows; ++i) {
    Engine::RectTransform* row = B::Child("Row" + std::to_string(i), cloud, {0, 100});
    auto* line = row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
    line->SetSpacing(20);
    // A row sets the width of its tags but not their height, so tags keep their height of 100. The
    // row itself starts at width 0 and is fitted to its tags, which lets the cloud centre it.
    line->SetChildControlWidth(true);
    line->SetChildControlHeight(false);
    line->SetChildForceExpandWidth(false);
    row->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetHorizontalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    panel->contentTransformList.emplace_back(row);
  }
  // One tag: a toggle whose width follows its label.
  Engine::RectTransform* tag = B::Child("CategoryCell", step, {200, 100});
  B::Fill(*tag->gameObject(), Engine::Color(0.35f, 0.55f, 1, 1));
  auto* padding = tag->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
  // Makes the tag follow its label: 40 on the left and right, 20 above and below. A label 120 wide
  // gives a tag 200 wide, and a label height of 60 adds up to the tag's 100.
  padding->SetPadding({40, 40, 20, 20});
  padding->SetChildControlWidth(true);
  padding->SetChildControlHeight(true);
  auto* cell = tag->gameObject()->AddComponent<CategoryCell>();
  cell->categoryText = B::MakeLabel("Text", tag, "", {100, 60}, 36);
  cell->categoryText->SetColor(Engine::Color(0, 0, 0, 1));
  // Without wrapping, the label's preferred width is that of the whole text on one line, which the
  // tag's width is computed from.
  cell->categoryText->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
  cell->selectToggle = tag->gameObject()->AddComponent<Engine::Toggle>();
  // The template lies directly in the step, not under a hidden holder, so it must be inactive
  // itself. A copy starts inactive too and has to be switched on.
  tag->gameObject()->SetActive(false);
  panel->categoryCellBlueprint = tag->gameObject();
  panel->cancelButton = B::MakeButton("CancelButton", step, "뒤로", {360, 110}, {-200, -400});
  panel->confirmButton = B::MakeButton("ConfirmButton", step, "대화하기", {360, 110}, {200, -400});
  // Starts locked because no category is chosen yet; the cancel button stays usable.
  panel->confirmButton->SetInteractable(false);
  host.panelList.emplace_back(panel);
}

void BuildEvaluationStep(AINPCPetPanel& host, Engine::Transform* root) {
  Engine::RectTransform* step = StepPanel("EvaluationPanel", root);
  // The mission component is added before the panel that refers to it. This step sets a daily
  // code, whereas the chat step sets a challenge code.
  auto* mission = step->gameObject()->AddComponent<MissionInteraction>();
  mission->dailyCode = static_cast<std::int32_t>(MissionDailyCode::FEEDBACK_MIBOPET);
  auto* panel = step->gameObject()->AddComponent<AINPCPetEvalutionPanel>();
  panel->state = AINPCPetPanelState::Evaluation;
  panel->missionInteraction = mission;
  B::MakeLabel("Title", step, "대화는 어땠어?", {1000, 90}, 48)->transform()->SetLocalPosition({0, 240, 0});
  for (int i = 0; i < 5; ++i) {
    // Places five marks 150 apart around the centre, at x = -300, -150, 0, 150 and 300, with gaps
    // of 30 between them. toggleList is filled in the same order, so an index there is the
    // position from the left.
    Engine::RectTransform* mark = B::Child("Mark" + std::to_string(i), step, {120, 120}, {-300.0f + 150.0f * i, 40});
    auto* toggle = mark->gameObject()->AddComponent<Engine::Toggle>();
    // The inner square is the toggle's graphic and shows while the mark is on.
    toggle->SetGraphic(B::Fill(*B::Child("On", mark, {100, 100})->gameObject(), Engine::Color(1, 0.8f, 0.2f, 1)));
    panel->toggleList.emplace_back(toggle);
  }
  panel->cancelButton = B::MakeButton("CancelButton", step, "건너뛰기", {360, 110}, {-200, -200});
  panel->confirmButton = B::MakeButton("ConfirmButton", step, "보내기", {360, 110}, {200, -200});
  panel->confirmButton->SetInteractable(false);
  host.panelList.emplace_back(panel);
}

// The pet's bubble: its name, the text, the time, a loading mark and an optional second bubble.
Engine::GameObject* NpcBubbleTemplate(Engine::Transform* holder) {
  // The column stacks children in the order they are created, so name, text, loading mark, second
  // message, keywords and time appear from top to bottom in that order. Moving a block of this
  // function moves it on screen.
  Engine::RectTransform* rect = B::Child("NPCTalkCell", holder, {kBubbleWidth, 100});
  B::Fill(*rect->gameObject(), Engine::Color(0.85f, 0.93f, 1, 1));
  FittedColumn(*rect->gameObject(), 20);
  auto* cell = rect->gameObject()->AddComponent<NPCTalkCell>();
  cell->nPCName = WrappedLabel("Name", rect, 28);
  cell->talkData = WrappedLabel("Text", rect, 34);
  Engine::RectTransform* loading = B::Child("Loading", rect, {80, 30});
  B::Fill(*loading->gameObject(), Engine::Color(0.6f, 0.7f, 0.9f, 1));
  cell->LoadingImage = loading->gameObject();
  Engine::RectTransform* second = B::Child("SecondMessage", rect, {kBubbleWidth - 40, 60});
  FittedColumn(*second->gameObject(), 10);
  cell->secText = WrappedLabel("Text", second, 34);
  cell->secMessageCell = second->gameObject();
  // An empty container without height; nothing is put into it here.
  cell->keywordTrans = B::Child("Keywords", rect, {kBubbleWidth - 40, 0});
  cell->timeText = WrappedLabel("Time", rect, 24);
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

Engine::GameObject* MyBubbleTemplate(Engine::Transform* holder) {
  Engine::RectTransform* rect = B::Child("MyTalkCell", holder, {kBubbleWidth, 100});
  B::Fill(*rect->gameObject(), Engine::Color(1, 0.95f, 0.8f, 1));
  FittedColumn(*rect->gameObject(), 20);
  auto* cell = rect->gameObject()->AddComponent<AINPCTalkCellBase>();
  cell->talkData = WrappedLabel("Text", rect, 34);
  cell->timeText = WrappedLabel("Time", rect, 24);
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

Engine::GameObject* SpacerTemplate(Engine::Transform* holder) {
  Engine::RectTransform* rect = B::Child("Spacer", holder, {kBubbleWidth, 0});
  // A spacer is a cell without labels. None of its text fields is set here, so code that handles
  // cells through AINPCTalkCellBase has to expect that.
  rect->gameObject()->AddComponent<AINPCTalkCellBase>();
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

// The pet's stage (left in landscape, on top in portrait) and the list beside it.
void BuildChatStage(AINPCPetChatPanel& chat, AINPCChatViewController& view, Engine::Transform* step) {
  Engine::RectTransform* island = B::Child("Island", step, {800, 700}, {-650, 0});
  // The picture's raycast setting is left alone, unlike the one in BuildButtonPanel, because the
  // event trigger on this object depends on being touched.
  AINPCPetView* petView = BuildPetView("NPCViewPort", island, {600, 600}, {0, 0}, 512);
  Engine::GameObject* viewport = petView->gameObject();
  // Touches on the pet reach the chat.
  chat.NPCTrigger = viewport->AddComponent<Engine::EventTrigger>();
  Engine::RectTransform* cover = B::Child("IslandCover", step, {1000, 900}, {0, 600});
  cover->gameObject()->SetActive(false);
  Engine::RectTransform* hello = B::Child("Hello", island, {300, 100}, {0, 380});
  B::MakeLabel("Text", hello, "안녕!", {300, 100}, 40);
  view.islandRect = island;
  view.nPCViewPort = viewport;
  view.islandCover = cover->gameObject();
  view.helloSceneobject = hello->gameObject();

  Engine::RectTransform* list = B::Child("ScrollView", step, {1000, 0}, {300, 0}, {0.5f, 0}, {0.5f, 1});
  // The anchors span the full height, so these offsets decide the list's height: 200 free below
  // and 120 above, which is 760 on a canvas 1080 high. The x parts are read back and kept, so
  // width and horizontal position do not change.
  list->SetOffsetMin({list->offsetMin().x, 200});
  list->SetOffsetMax({list->offsetMax().x, -120});
  auto* scroll = list->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  Engine::RectTransform* content = B::Child("Content", list, {1000, 0}, {}, {0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  scroll->SetContent(content);
  chat.scroller = list->gameObject()->AddComponent<Engine::RecyclingListView>();
  // Spacing and padding go to the list view, as the content has no layout group that could apply
  // them.
  chat.scroller->SetSpacing(20);
  chat.scroller->SetPadding({20, 20, 20, 20});
  view.scrollViewRect = list;

  // Bubbles are measured here, out of sight and out of touch.
  Engine::RectTransform* measuring = B::Child("TalkContents", step, {kBubbleWidth, 0}, {4000, 0});
  auto* hidden = measuring->gameObject()->AddComponent<Engine::CanvasGroup>();
  // Made invisible by alpha instead of being deactivated, since inactive objects take no part in
  // layout and could not be measured. Its left edge is at 4000 - 450 = 3550, far beyond the 1170
  // that half the reference width amounts to.
  hidden->SetAlpha(0);
  hidden->SetBlocksRaycasts(false);
  chat.talkContents = measuring;
}

void BuildChatStep(AINPCPetPanel& host, AINPCChatViewController& view, Engine::Transform* root) {
  Engine::RectTransform* step = StepPanel("ChatPanel", root);
  auto* mission = step->gameObject()->AddComponent<MissionInteraction>();
  mission->challengeCode = static_cast<std::int32_t>(MissionChallengeCode::COMMUNICATE_MIBOPET);
  auto* chat = step->gameObject()->AddComponent<AINPCPetChatPanel>();
  chat->state = AINPCPetPanelState::Chat;
  chat->missionInteraction = mission;
  chat->audioSource = step->gameObject()->AddComponent<Engine::AudioSource>();
  BuildChatStage(*chat, view, step);
  Engine::RectTransform* templates = B::Child("CellTemplates", step, {kBubbleWidth, 0});
  // The templates are hidden twice, by this holder and by their own flags, so a copy placed in the
  // list still needs to be activated.
  templates->gameObject()->SetActive(false);
  chat->nPTalkCellBlueprint = NpcBubbleTemplate(templates);
  chat->myTalkCellBlueprint = MyBubbleTemplate(templates);
  chat->spacerBlueprint = SpacerTemplate(templates);
  chat->textInputfield = SingleLineInput("InputField", step, {800, 110}, {200, -440});
  chat->sendBtn = B::MakeButton("SendButton", step, "보내기", {220, 110}, {740, -440});
  // Locked at first, as the input line starts out empty.
  chat->sendBtn->SetInteractable(false);
  chat->closeBtn = B::MakeButton("CloseButton", step, "대화 끝내기", {300, 100}, {950, 460});
  chat->reportBtn = B::MakeButton("ReportButton", step, "신고", {200, 100}, {680, 460});
  // The report panel is optional: if its key is not registered, reportPannl stays unset and the
  // rest of the chat is still built. The copy does not keep its world position, so its layout
  // follows the step.
  if (Engine::GameObject* report = Engine::Blueprints::Get(ReportPanel::kBlueprint))
    chat->reportPannl = Engine::Instantiate(report, step, false)->GetComponent<ReportPanel>();
  Engine::RectTransform* guide = B::Child("RotateGuidePanel", step, {900, 200}, {0, 300});
  B::Fill(*guide->gameObject(), Engine::Color(0, 0, 0, 0.7f));
  B::MakeLabel("Text", guide, "휴대폰을 세로로 돌려서 대화할 수도 있어요", {860, 160}, 36)->SetColor(Engine::Color::white());
  guide->gameObject()->SetActive(false);
  chat->rotateGuidePanel = guide->gameObject();
  // Chat and view controller are wired in one go: BuildChatStage has filled the controller's
  // rectangles, and this gives it the panel they belong to.
  view.chatPanel = chat;
  host.panelList.emplace_back(chat);
}

}  // namespace

void AINPCBlueprints::Register() {
  // The canvas is registered before the button panel because BuildButtonPanel looks it up by key
  // while it runs.
  Engine::Blueprints::Register(AINPCCanvas::kBlueprint, &BuildCanvas);
  Engine::Blueprints::Register(AINPCButtonPanel::kBlueprint, &BuildButtonPanel);
}

void AINPCBlueprints::BuildButtonPanel(Engine::GameObject& root) {
  // The slot at the bottom centre of the scene's canvas; the panel rests on it when shown and sinks
  // below the screen's edge when hidden, so it must be lower than the hiding distance.
  Engine::RectTransform* slot = B::Place(root, {kButtonPanelWidth, kButtonPanelHeight}, {0, kButtonPanelMargin},
                                         {0.5f, 0}, {0.5f, 0});
  // With the pivot on the bottom edge, the margin is measured from the screen's edge to the
  // panel's underside.
  slot->SetPivot({0.5f, 0});
  Engine::RectTransform* rect = B::Child("TalkPanel", slot, {kButtonPanelWidth, kButtonPanelHeight});
  rect->SetPivot({0.5f, 0});
  Engine::GameObject& panelObject = *rect->gameObject();
  B::Frame(panelObject, UI::UISkin::kPrimary, UI::UISkin::kPanelFrame);
  auto* talk = panelObject.AddComponent<Engine::Button>();
  auto* panel = panelObject.AddComponent<AINPCButtonPanel>();
  panel->talkStartButton = talk;
  panel->showOnStart = true;
  // The picture takes no touches, so a tap on it reaches the framed panel behind, which carries
  // the button.
  BuildPetView("PetView", rect, {kButtonPanelWidth - 40, kButtonPanelHeight - 90}, {0, 30}, 256)
      ->GetComponent<Engine::RawImage>()->SetRaycastTarget(false);
  Engine::Text* caption = B::MakeLabel("Text", rect, "펫과 대화하기", {kButtonPanelWidth - 20, 50}, 30);
  caption->SetColor(UI::UISkin::kOnPrimary);
  // Measured from the panel's centre: 35 - 270 / 2 = -100, which puts the caption 35 above the
  // bottom edge. Written this way, it keeps that distance when the height constant changes.
  Engine::RectTransform::Of(caption->transform())->SetAnchoredPosition({0, 35 - kButtonPanelHeight / 2});
  Engine::GameObject* spawn = Engine::GameObject::Create("PreviewSpawn", rect);
  panel->previewSpawnTrans = spawn->transform();
  // Stores the blueprint, not a copy in the scene; no canvas is instantiated at this point.
  panel->aINPCCanvas = Engine::Blueprints::Get(AINPCCanvas::kBlueprint);
}

void AINPCBlueprints::BuildCanvas(Engine::GameObject& root) {
  auto* canvas = root.AddComponent<Engine::Canvas>();
  canvas->SetSortingOrder(30);
  auto* scaler = root.AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({2340, 1080});
  // Scales by width alone, so the canvas stays 2340 units wide and its height varies with the
  // screen. A screen of 1170 by 780 gives a factor of 0.5 and a canvas of 2340 by 1560. Positions
  // near the top or bottom depend on that height.
  scaler->SetMatchWidthOrHeight(0);
  B::Stretch(root);
  auto* host = root.AddComponent<AINPCCanvas>();
  Engine::RectTransform* panelRect = B::StretchChild("AINPCPetPanel", root.transform());
  auto* pets = panelRect->gameObject()->AddComponent<AINPCPetPanel>();
  auto* view = panelRect->gameObject()->AddComponent<AINPCChatViewController>();
  view->canvasScaler = scaler;
  // The link must be made on the same pair that the step builders receive below, so that panel and
  // controller describe one conversation.
  pets->chatViewController = view;
  host->petPanel = pets;
  BuildNameStep(*pets, panelRect);
  BuildCategoryStep(*pets, panelRect);
  BuildChatStep(*pets, *view, panelRect);
  BuildEvaluationStep(*pets, panelRect);
  // Created after the steps, so it is drawn on top of them; an earlier sibling would vanish behind
  // their opaque fills.
  pets->backBtn = B::MakeButton("BackButton", panelRect, "뒤로", {200, 100}, {-1050, 460});
  // The canvas starts hidden, and whoever creates it has to activate it.
  root.SetActive(false);
}

}  // namespace Plimora
