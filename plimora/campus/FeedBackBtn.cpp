/*
 * Builds the feedback point's template in code and runs its instances. The trigger area's enter
 * and exit events switch the in-world button and the HUD's button; a click on the in-world one
 * opens the panel and sends the hub away, and closing or sending calls the hub back. Sending picks
 * the network call by the point's target, and the answer returns through callbacks that clear the
 * fields or report the failure. Listeners and callbacks hold a Ref and test it, as they may run
 * after the point is gone.
 */
#include "plimora/campus/FeedBackBtn.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/ZurIduzInteractionBtnGroup.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBuild.h"
#include "plimora/world/TownPlaceBlueprints.h"
#include "plimora/world/TriggerArea.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Over the campus canvas, under the popups.
constexpr int kPanelSortingOrder = 20;

// When the chain yields no popup the message is dropped without a trace.
void ShowCommonPopup(const char* text) {
  if (auto* popup = UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(text)) popup->Show();
}

// The method is a template argument, so the listener stores nothing but the Ref. It is tested at
// the click, and a click after the point's destruction does nothing.
template <void (FeedBackBtn::*Method)()>
void OnClick(Engine::Button* button, FeedBackBtn* point) {
  button->onClick.AddPersistentListener([self = Engine::Ref<FeedBackBtn>(point)] {
    if (self) (self.get()->*Method)();
  });
}

Engine::InputField* MakeInput(const char* name, Engine::Transform* parent, Engine::Vector2 size, Engine::Vector2 at,
                              bool multiLine) {
  Engine::RectTransform* rect = Build::Child(name, parent, size, at);
  Build::Fill(*rect->gameObject(), Engine::Color::white());
  auto* field = rect->gameObject()->AddComponent<Engine::InputField>();
  // The text area is 20 narrower and 10 lower than the field: a 950 by 100 field gets a 930 by 90
  // label.
  Engine::Text* label = Build::MakeLabel("Text", rect, "", {size.x - 20, size.y - 10}, 32);
  // Users' text, shown as typed.
  label->SetSupportRichText(false);
  field->SetTextComponent(label);
  // The title skips this and keeps the field's default line type; in the message, Return adds a
  // line.
  if (multiLine) field->SetLineType(Engine::InputFieldBase::LineType::MultiLineNewline);
  return field;
}

// Besides making the objects, this fills the point's titleInput, messageInput and feedBackCanvas,
// which the methods below work through.
void BuildPanel(FeedBackBtn& point, Engine::Transform* parent) {
  Engine::GameObject* canvas = Engine::GameObject::Create("FeedBackCanvas", parent);
  Build::Place(*canvas, {1920, 1080});
  canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(kPanelSortingOrder);
  // The panel has a canvas of its own, and that canvas needs its own raycaster for its buttons and
  // fields to receive clicks.
  canvas->AddComponent<Engine::GraphicRaycaster>();
  Engine::RectTransform* panel = Build::Child("Panel", canvas->transform(), {1100, 800});
  Build::Fill(*panel->gameObject(), Engine::Color(0.97f, 0.97f, 1, 1));
  Build::MakeLabel("Title", panel, "고객의 소리", {900, 90})->rectTransform()->SetAnchoredPosition({0, 330});
  point.titleInput = MakeInput("TitleInput", panel, {950, 100}, {0, 200}, false);
  point.messageInput = MakeInput("MessageInput", panel, {950, 360}, {0, -60}, true);
  // The two buttons are 280 wide and stand 320 apart, at 160 and -160, which leaves 40 between
  // them.
  OnClick<&FeedBackBtn::SendFeedBackMessage>(Build::MakeButton("SendButton", panel, "보내기", {280, 100}, {160, -320}),
                                             &point);
  OnClick<&FeedBackBtn::OnClickClose>(Build::MakeButton("CloseButton", panel, "닫기", {280, 100}, {-160, -320}), &point);
  canvas->SetActive(false);
  point.feedBackCanvas = canvas;
}

void BuildWorldButton(FeedBackBtn& point, Engine::Transform* parent) {
  Engine::GameObject* world = Engine::GameObject::Create("WorldCanvasBtn", parent);
  world->transform()->SetLocalPosition({0, 2.2f, 0});
  // At this scale a canvas unit is 0.004 of the parent's, so the 320 by 110 button measures 1.28
  // by 0.44 in the scene.
  world->transform()->SetLocalScale(Engine::Vector3::one() * 0.004f);
  world->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  world->AddComponent<Engine::GraphicRaycaster>();
  Build::Place(*world, {320, 110});
  OnClick<&FeedBackBtn::OnClickFeedBackMenu>(Build::MakeButton("Button", world->transform(), "고객의 소리", {320, 110}),
                                             &point);
  // Left active here, unlike the panel; Awake hides it through OffCanvasUI.
  point.worldCanvasBtn = world;
}

}  // namespace

// The target is not set here: a built point stays at Cnt, and so sends nothing, until it is given
// a board.
void FeedBackBtn::BuildTemplate(Engine::GameObject& root) {
  auto* point = root.AddComponent<FeedBackBtn>();
  TownPlaceBlueprints::Box("Stand", root.transform(), {0.5f, 1.1f, 0.5f}, Engine::Vector3::zero(),
                           Engine::Color(0.95f, 0.75f, 0.3f));
  // A cube of 2.5 centred 1.25 up spans the heights 0 to 2.5 above the point's origin.
  TownPlaceBlueprints::Collider(root, {2.5f, 2.5f, 2.5f}, {0, 1.25f, 0}, true);
  // The area sits on the root beside the point because Awake looks for it with GetComponent on the
  // same object.
  TownPlaceBlueprints::DetectPlayer(*root.AddComponent<TriggerArea>());
  BuildWorldButton(*point, root.transform());
  BuildPanel(*point, root.transform());
}

// The match is exact, case included: "Cafe" selects its board, while "cafe" or an empty name gives
// Cnt.
FeedBackBtn::FeedbackTarget FeedBackBtn::TargetNamed(std::string_view name) {
  if (name == "Cafe") return FeedbackTarget::Cafe;
  if (name == "Restaurant") return FeedbackTarget::Restaurant;
  if (name == "Store") return FeedbackTarget::Store;
  return FeedbackTarget::Cnt;
}

void FeedBackBtn::Awake() {
  // Done before the area is looked up, so a point without a TriggerArea starts hidden too and then
  // stays so.
  OffCanvasUI();
  auto* area = GetComponent<TriggerArea>();
  if (!area) return;
  const Engine::Ref<FeedBackBtn> self(this);
  area->OnTriggerEnterEvent.Add([self] {
    if (self) self->OnCanvasUI();
  });
  // Walking away also closes an open panel.
  area->OnTriggerExitEvent.Add([self] {
    if (!self) return;
    // The close runs whether or not the panel is open, so merely walking past also calls the hub's
    // Appear.
    self->OffCanvasUI();
    self->OnClickClose();
  });
}

void FeedBackBtn::OnCanvasUI() {
  if (worldCanvasBtn) worldCanvasBtn->SetActive(true);
  // The HUD has one feedback button for all points and is handed this one to act for. Without a
  // HUD group the in-world button still shows.
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->ShowFeedBackBtn(this);
}

void FeedBackBtn::OffCanvasUI() {
  if (worldCanvasBtn) worldCanvasBtn->SetActive(false);
  // The call names no point, so it hides the HUD's button even when another point was the last to
  // claim it.
  if (ZurIduzInteractionBtnGroup* group = ZurIduzInteractionBtnGroup::Instance()) group->HideFeedBackBtn();
}

void FeedBackBtn::OnClickFeedBackMenu() {
  if (feedBackCanvas) feedBackCanvas->SetActive(true);
  // Pairs with Appear in OnClickClose and SendFeedBackMessage. Sending and then closing calls
  // Appear twice for one Disappear, so the pair must not be treated as a counter.
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->Disappear();
}

void FeedBackBtn::OnClickClose() {
  if (feedBackCanvas) feedBackCanvas->SetActive(false);
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->Appear();
}

void FeedBackBtn::SendFeedBackMessage() {
  // Both texts are copied at the click and passed on untrimmed and unchecked; an empty title is
  // left for the board to refuse. A field that is not set counts as empty.
  const std::string title = titleInput ? titleInput->text() : std::string();
  const std::string message = messageInput ? messageInput->text() : std::string();
  const Engine::Ref<FeedBackBtn> self(this);
  auto sent = [self] {
    if (self) self->OnSuccessFeedback();
  };
  auto failed = [self] {
    if (self) self->OnFailedFeedback();
  };
  Network::NetworkManager* network = Network::NetworkManager::Instance();
  switch (_feedBackTarget) {
    case FeedbackTarget::Cafe: network->FeedbackToCafe(title, message, sent, failed); break;
    case FeedbackTarget::Restaurant: network->FeedbackToRestaurant(title, message, sent, failed); break;
    case FeedbackTarget::Store: network->FeedbackToStore(title, message, sent, failed); break;
    case FeedbackTarget::Cnt:
      Engine::Debug::LogWarning("[FeedBackBtn] " + gameObject()->name() + " is set to no board; nothing is sent");
      // With no board no callback will come, so the fields are emptied here, and the user sees no
      // popup.
      ClearInputs();
      break;
  }
  // Runs for every target without waiting for the answer. The panel itself is left open, so a
  // failed text is still there to send again.
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->Appear();
}

// The text stays in the fields until the board has it, so a failed post can be sent again.
void FeedBackBtn::OnSuccessFeedback() {
  ClearInputs();
  ShowCommonPopup(kSentMessage);
}

// The failure callback carries no reason, so every failure shows this one text; the fields are not
// touched.
void FeedBackBtn::OnFailedFeedback() { ShowCommonPopup(kFailedMessage); }

void FeedBackBtn::ClearInputs() {
  if (titleInput) titleInput->SetText("");
  if (messageInput) messageInput->SetText("");
}

}  // namespace Plimora
