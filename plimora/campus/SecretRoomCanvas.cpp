/*
 * Builds the secret room's screen canvas and hands out the one instance in use. Make returns the
 * live canvas or instantiates the template, and Awake records it, so later calls find the same one
 * until it is destroyed. The template holds three overlay buttons, the create, talk, comment and
 * report panels, and two popups, all kept in the canvas's fields. The Open methods pass a request
 * on to its panel and do nothing when that panel is absent.
 */
#include "plimora/campus/SecretRoomCanvas.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "plimora/campus/SecretRoomCreate.h"
#include "plimora/campus/SecretTalkCell.h"
#include "plimora/campus/SecretTalkComment.h"
#include "plimora/campus/SecretTalkReport.h"
#include "plimora/campus/SecretTalkUI.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Over the campus HUD.
constexpr int kSecretRoomSortingOrder = 105;

Engine::Button* OverlayButton(const char* name, Engine::Transform* parent, const char* caption, Engine::Vector2 at) {
  Engine::Button* button = Build::MakeButton(name, parent, caption, {300, 110}, at);
  button->gameObject()->SetActive(false);
  return button;
}

// A confirmation panel: its message, a confirm button when `confirm` is given, and a close button.
Engine::GameObject* Popup(const char* name, Engine::Transform* parent, const char* message,
                          std::function<void()> confirm) {
  Engine::RectTransform* rect = Build::Child(name, parent, {800, 420});
  Build::Frame(*rect->gameObject(), Engine::Color(1, 1, 1, 0.98f));
  Build::MakeLabel("Message", rect, message, {700, 200}, 36)->rectTransform()->SetAnchoredPosition({0, 60});
  Engine::Ref<Engine::GameObject> self(rect->gameObject());
  // Read before the move below, since a moved-from function no longer tells whether it was given.
  // With a confirm action the buttons stand at -160 and 160; without one the close button sits
  // alone at 0 and carries the confirm caption.
  const bool confirms = static_cast<bool>(confirm);
  if (confirms)
    Build::MakeButton("ConfirmButton", rect, "확인", {280, 100}, {-160, -130})
        ->onClick.AddPersistentListener(std::move(confirm));
  Build::MakeButton("CloseButton", rect, confirms ? "취소" : "확인", {280, 100}, {confirms ? 160.0f : 0.0f, -130})
      ->onClick.AddPersistentListener([self] {
        if (self) self->SetActive(false);
      });
  rect->gameObject()->SetActive(false);
  return rect->gameObject();
}

}  // namespace

// Returns null when the template can't be loaded or instantiated, so callers must check the
// result.
SecretRoomCanvas* SecretRoomCanvas::Make() {
  if (_instance) return _instance.get();
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(kTemplate, ".blueprint");
  if (!model) {
    Engine::Debug::LogError(std::string("SecretRoomCanvas: no template ") + kTemplate);
    return nullptr;
  }
  Engine::GameObject* made = Engine::Instantiate(model);
  return made ? made->GetComponent<SecretRoomCanvas>() : nullptr;
}

void SecretRoomCanvas::Awake() { _instance = this; }

void SecretRoomCanvas::OnDestroy() {
  // A canvas that woke later has already taken the place of this one, and destroying the older
  // must not clear the newer.
  if (_instance.get() == this) _instance = nullptr;
}

void SecretRoomCanvas::Open_SecretRoomCreate(int roomNo) {
  if (secretRoomCreate) secretRoomCreate->OpenSecretRoomCreate(roomNo);
}

void SecretRoomCanvas::Open_SecretTalkUI(ZurIduzSecretRoom* room) {
  if (secretTalkUI && room) secretTalkUI->OpenSecretTalk(room);
}

void SecretRoomCanvas::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {1920, 1080});
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSecretRoomSortingOrder);
  auto* canvas = root.AddComponent<SecretRoomCanvas>();
  Engine::Transform* at = root.transform();
  // The three buttons share one place and start hidden; two shown together would cover each other.
  canvas->roomCreateBtn = OverlayButton("RoomCreateButton", at, "방 만들기", {700, -300});
  canvas->roomDeleteBtn = OverlayButton("RoomDeleteButton", at, "방 삭제", {700, -300});
  canvas->secretTalkBtn = OverlayButton("SecretTalkButton", at, "비밀 톡", {700, -300});
  canvas->secretRoomCreate = SecretRoomCreate::BuildPanel(at);
  canvas->secretTalkUI = SecretTalkUI::BuildPanel(at);
  canvas->secretTalkComment = SecretTalkComment::BuildPanel(at);
  canvas->secretTalkReport = SecretTalkReport::BuildPanel(at);
  // The popups follow the panels among the children, so they lie over them. This one has nothing
  // to confirm and gets only its close button.
  canvas->reportPopup = Popup("ReportPopup", at, "신고가 접수되었습니다.", {});
  canvas->deletePopup = Popup("DeletePopup", at, "댓글을 삭제하시겠습니까?", [self = Engine::Ref<SecretRoomCanvas>(canvas)] {
    if (self && self->secretTalkUI) self->secretTalkUI->OnClickDeleteConfirm();
  });
}

void SecretRoomCanvas::RegisterTemplates() {
  Engine::Blueprints::Register(kTemplate, &BuildTemplate);
  Engine::Blueprints::Register(SecretTalkCell::kTemplate, &SecretTalkCell::BuildTemplate);
}

}  // namespace Plimora
