/*
 * Builds the guide chat's objects in code and puts the builder functions into the blueprint
 * registry under fixed keys, so Register has to run before those keys are asked for.
 * BuildChatPanel adds the chat component first and then hands it to helpers, which create child
 * objects and store them in its fields. Clicks travel back through listeners that check their
 * target before calling it. The talk cells made here are hidden templates, kept in the chat's
 * _talkCells list.
 */
#include "plimora/companions/aichat/AIChatBlueprints.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Blueprints.h"
#include "engine/physics/BoxCollider.h"

#include "engine/render/Camera.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RichInputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/avatar/Player.h"
#include "plimora/companions/aichat/AINPCBlueprints.h"
#include "plimora/companions/aichat/AINimbiButtonHandler.h"
#include "plimora/companions/aichat/AINimbiChatInteraction.h"
#include "plimora/companions/aichat/DefaultAIChatAnswer.h"
#include "plimora/companions/aichat/NPCCheckTownTalkCellUI.h"
#include "plimora/companions/aichat/NPCFaqTalkCellUI.h"
#include "plimora/companions/aichat/RoadEducationAINimbiChatUI.h"
#include "plimora/companions/aichat/ReportPanel.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/PanelBlueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

namespace B = UI::UIBuild;

// Shared by the scroll area, its content and the bubbles, so they line up as one column. The input
// line takes 260 less and moves 130 to the left: with centred pivots it runs from -600 to 340,
// which keeps its left edge on the column's and leaves room for the send button.
constexpr float kChatWidth = 1200;

// A bubble of the given kind: a filled box with its label, the mascot's on the left, the user's right.
template <class T>
T* BuildChatBubble(const char* name, Engine::Transform* holder, Engine::Color color) {
  // T needs a `_text` field, as the classes derived from AIChatTalkCellUIBase have. The label is
  // 40 narrower than the box, and `_text` is set before the return so that callers can write to it
  // at once.
  Engine::RectTransform* rect = B::Child(name, holder, {kChatWidth, 120});
  B::Fill(*rect->gameObject(), color);
  T* cell = rect->gameObject()->AddComponent<T>();
  cell->_text = B::MakeLabel("Text", rect, "", {kChatWidth - 40, 110}, 32);
  return cell;
}

// Panel is deduced from both the pointer and the member function, so the two must name the same
// class. The listener keeps a Ref and tests it on the click, because the button may outlive the
// component it calls.
template <class Panel>
void BindChatButton(Engine::Button* button, Panel* panel, void (Panel::*action)()) {
  button->onClick.AddPersistentListener([self = Engine::Ref<Panel>(panel), action] {
    if (self) (self.get()->*action)();
  });
}

void BuildChatCellTemplates(RoadEducationAINimbiChatUI& chat, Engine::Transform* root) {
  Engine::RectTransform* holder = B::Child("CellTemplates", root, {kChatWidth, 120});
  const Engine::Color npc(0.85f, 0.93f, 1, 1), user(1, 0.95f, 0.8f, 1);
  chat._talkCells.emplace_back(BuildChatBubble<NPCChatTalkCellUI>("NPCChat", holder, npc));
  chat._talkCells.emplace_back(BuildChatBubble<PlayerChatTalkCellUI>("PlayerChat", holder, user));
  chat._talkCells.emplace_back(BuildChatBubble<NPCCheckTownInfoTalkCellUI>("NPCCheckTownInfo", holder, npc));
  auto* offer = BuildChatBubble<NPCCheckTownTalkCellUI>("NPCCheckTown", holder, npc);
  // Writes straight to the label, not through the cell's own SetText, so the fixed sentence is
  // neither escaped nor broken into lines and the cell's stored text_ is left as it was.
  offer->_text->SetText("우리 마을의 도로명 주소를 검사해 볼까요?");
  offer->_confirmButton = B::MakeButton("ConfirmButton", offer->transform(), "검사하기", {220, 70}, {450, 0});
  offer->_confirmButton->onClick.AddPersistentListener([self = Engine::Ref<NPCCheckTownTalkCellUI>(offer)] {
    if (self) self->OnConfirmButtonClicked();
  });
  chat._talkCells.emplace_back(offer);
  auto* faq = BuildChatBubble<NPCFaqTalkCellUI>("NPCFaq", holder, npc);
  faq->_text->SetText("자주 묻는 질문이에요.");
  Engine::RectTransform* list = B::Child("Questions", faq->transform(), {kChatWidth - 40, 80}, {0, -40});
  list->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  faq->faqButtonTemplete = B::MakeButton("Question", list, "", {kChatWidth - 80, 70});
  // The question button needs its own switch. The holder hides it only while the bubble sits below
  // the holder; in a copy of the bubble placed elsewhere, an active template would show up as a
  // blank question.
  faq->faqButtonTemplete->gameObject()->SetActive(false);
  chat._talkCells.emplace_back(faq);
  // Hiding the holder hides the bubbles without changing their own active flags, so a copy under
  // an active parent is visible without a further SetActive call.
  holder->gameObject()->SetActive(false);
}

void BuildChatInput(RoadEducationAINimbiChatUI& chat, Engine::Transform* root) {
  Engine::RectTransform* line = B::Child("InputField", root, {kChatWidth - 260, 100}, {-130, -470});
  B::Fill(*line->gameObject(), Engine::Color::white());
  auto* field = line->gameObject()->AddComponent<Engine::RichInputField>();
  auto* label = B::StretchChild("Text", line)->gameObject()->AddComponent<Engine::RichTextLabel>();
  // Lets touches pass through the label to the white box that carries the input field.
  label->SetRaycastTarget(false);
  field->SetTextComponent(label);
  chat.inputField = line->gameObject()->AddComponent<UI::PlimoraTextInputUI_Rich>();
  // The cast to the base class is required: the member pointer belongs to AINimbiChatUI, and with
  // a derived pointer BindChatButton could not deduce a single Panel type.
  BindChatButton(B::MakeButton("SendButton", root, "보내기", {220, 100}, {480, -470}),
                 static_cast<AINimbiChatUI*>(&chat), &AINimbiChatUI::OnSendButtonClicked);
}

// The user's figure beside the talk: an image of the stage's camera, which films the preview player
// from the front.
void BuildChatAvatarPreview(RoadEducationAINimbiChatUI& chat, Engine::Transform* root) {
  Engine::RectTransform* image = B::Child("AvatarPreview", root, {300, 300}, {-720, -180});
  chat.previewImage = image->gameObject()->AddComponent<Engine::RawImage>();
  chat.previewImage->SetRaycastTarget(false);
  Engine::GameObject* stage = Engine::GameObject::Create("AvatarStage", root);
  Engine::GameObject* figure = Engine::GameObject::Create("PreviewPlayer", stage->transform());
  // The camera stands at z = -5, so the figure is turned half round to face it.
  figure->transform()->SetLocalEulerAngles({0, 180, 0});
  chat.player = figure->AddComponent<Player>();
  Engine::GameObject* lens = Engine::GameObject::Create("PreviewCamera", stage->transform());
  lens->transform()->SetLocalPosition({0, 1, -5});
  auto* camera = lens->AddComponent<Engine::Camera>();
  camera->SetOrthographic(true);
  // Half the height of the view: with the camera at height 1 the picture covers y from -0.2 to
  // 2.2. The figure is 5 units away, well between the clip planes at 0.1 and 10.
  camera->SetOrthographicSize(1.2f);
  camera->SetNearClipPlane(0.1f);
  camera->SetFarClipPlane(10);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color(0.85f, 0.93f, 1, 1));
  chat.previewCamera = camera;
}

// The mascot pops up with "Appear" and then stands idle.
std::shared_ptr<Engine::RuntimeAnimatorController> NimbiAppearController() {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("EducationNimbi");
  controller->AddParameter(AINimbiButtonHandler::kAppearTrigger, Engine::AnimatorControllerParameterType::Trigger);
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle");
  layer.AddState("Appear");
  // Starting from any state lets the trigger replay the entrance while the mascot already stands
  // idle. Parameter and condition use the handler's own constant, so the names cannot drift apart.
  layer.AddAnyStateTransition("Appear").conditions = {
      {Engine::AnimatorConditionMode::If, AINimbiButtonHandler::kAppearTrigger}};
  return controller;
}

void BuildEducationNimbi(Engine::GameObject& root) {
  Engine::GameObject* body = Engine::GameObject::Create("Body", root.transform());
  // Only the body is scaled. The collider sits on the root, so its size stays in unscaled units
  // and reaches from the ground at y = 0 up to y = 2.
  body->transform()->SetLocalScale({0.6f, 0.8f, 0.6f});
  body->AddComponent<Engine::Animator>()->SetRuntimeAnimatorController(NimbiAppearController());
  // The player's interaction module keeps the mascot as its interaction while this is in reach.
  auto* reach = root.AddComponent<Engine::BoxCollider>();
  reach->SetSize({1.5f, 2, 1.5f});
  reach->SetCenter({0, 1, 0});
  reach->SetIsTrigger(true);
  root.AddComponent<AINimbiChatInteraction>();
}

// The HUD's summon button, bottom right above the pet's button and left of the voice button.
void BuildNimbiSummon(Engine::GameObject& root) {
  B::Place(root, {120, 120}, {-260, 400}, {1, 0}, {1, 0});
  Engine::Button* button = B::MakeButton(AIChatBlueprints::kSummonButtonName, root.transform(), "", {120, 120});
  auto* handler = button->gameObject()->AddComponent<AINimbiButtonHandler>();
  BindChatButton(button, handler, &AINimbiButtonHandler::OnClickButton);
}

}  // namespace

void AIChatBlueprints::Register() {
  DefaultAIChatAnswer::Register();
  Engine::Blueprints::Register(AINimbiButtonHandler::kNimbiBlueprint, &BuildEducationNimbi);
  Engine::Blueprints::Register(kSummonButtonPath, &BuildNimbiSummon);
  UI::PanelBlueprints::RegisterPanel(kChatPanelName, &BuildChatPanel);
  // Comes before AINPCBlueprints::Register because the pet chat's builder looks this key up and
  // leaves its report panel unset when nothing is found.
  Engine::Blueprints::Register(ReportPanel::kBlueprint, &ReportPanel::BuildTemplate);
  AINPCBlueprints::Register();
}

void AIChatBlueprints::BuildChatPanel(Engine::GameObject& root) {
  B::Stretch(root);
  B::Fill(root, Engine::Color(0.95f, 0.97f, 1, 1));
  auto* chat = root.AddComponent<RoadEducationAINimbiChatUI>();
  chat->defaultAIChatAnswer = ResourceManager::Load<DefaultAIChatAnswer>(DefaultAIChatAnswer::kPath, ".asset");

  Engine::RectTransform* viewport = B::Child("Scroll", root.transform(), {kChatWidth, 800}, {0, 40});
  auto* scroll = viewport->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  Engine::RectTransform* content = B::Child("Content", viewport, {kChatWidth, 0}, {}, {0.5f, 1}, {0.5f, 1});
  // With anchor and pivot at the top, the content grows downwards as bubbles are added, and its
  // top edge stays in place.
  content->SetPivot({0.5f, 1});
  auto* column = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  column->SetSpacing(20);
  // Bubbles keep the size they were built with; the column only stacks them. At a height of 120
  // with gaps of 20, five bubbles take 680 and fit the 800 high viewport, while six take 820 and
  // scroll.
  column->SetChildControlWidth(false);
  column->SetChildControlHeight(false);
  column->SetChildForceExpandWidth(false);
  column->SetChildForceExpandHeight(false);
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  chat->scrollRect = scroll;
  chat->content = content->transform();

  BuildChatCellTemplates(*chat, root.transform());
  BuildChatInput(*chat, root.transform());
  BuildChatAvatarPreview(*chat, root.transform());
  BindChatButton(B::MakeButton("CheckTownButton", root.transform(), "도로명 주소 검사", {320, 90}, {-720, 300}),
                                 chat, &RoadEducationAINimbiChatUI::OnCheckTownButtonClicked);
  BindChatButton(B::MakeButton("FAQButton", root.transform(), "자주 묻는 질문", {320, 90}, {-720, 180}),
                                 chat, &RoadEducationAINimbiChatUI::OnFAQButtonClicked);
  Engine::Button* close = B::MakeButton("CloseButton", root.transform(), "닫기", {200, 100}, {800, 440});
  close->onClick.AddPersistentListener([self = Engine::Ref<RoadEducationAINimbiChatUI>(chat)] {
    if (self) self->CloseUI();
  });
}

}  // namespace Plimora
