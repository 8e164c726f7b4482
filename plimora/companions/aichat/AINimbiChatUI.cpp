#include "plimora/companions/aichat/AINimbiChatUI.h"

#include <optional>
#include <utility>

#include "engine/core/GameObject.h"
#include "plimora/companions/aichat/AINimbiAPI.h"

namespace Plimora {

namespace {

std::optional<std::string> ChatThreadOrNull(const std::string& threadId) {
  if (threadId.empty()) return std::nullopt;
  return threadId;
}

void SetChatInputInteractable(const Engine::Ref<UI::PlimoraTextInputUI_Rich>& input, bool on) {
  if (input && input->InputField()) input->InputField()->SetInteractable(on);
}

constexpr int kChatPreviewPixels = 512;
// Far below every place, where the preview camera sees nothing but the figure.
constexpr Engine::Vector3 kChatPreviewSpot{0, -2000, 0};

}  // namespace

void AINimbiChatUI::Awake() {
  if (!previewCamera) return;
  Engine::Transform* stage = previewCamera->transform()->parent();
  if (!stage || stage == transform()) return;
  stage->SetParent(nullptr, false);
  stage->SetPosition(kChatPreviewSpot);
  previewStage_ = stage->gameObject();
  previewTexture_ = std::make_shared<Engine::RenderTexture>(kChatPreviewPixels, kChatPreviewPixels, 24);
  previewCamera->SetTargetTexture(previewTexture_);
  if (previewImage) previewImage->SetTexture(previewTexture_);
  SetPreviewShown(false);
}

void AINimbiChatUI::OnDestroy() {
  if (Engine::GameObject* stage = previewStage_.get()) Engine::Destroy(stage);
}

void AINimbiChatUI::SetPreviewShown(bool shown) {
  // The camera films only while the panel is up.
  if (Engine::GameObject* stage = previewStage_.get()) stage->SetActive(shown);
}

void AINimbiChatUI::OnOpenUI() {
  PlimoraUIPanelBase::OnOpenUI();
  SetPreviewShown(true);
  InitPlayer().Forget();
}

Engine::Task<> AINimbiChatUI::InitPlayer() {
  if (Player* preview = player.get()) co_await preview->LoadUserAvatarAsync();
}

void AINimbiChatUI::OnCloseUI() {
  // The panel is hidden at once; the thread closes in the background.
  if (threadOpen) CloseThread(threadId).Forget();
  threadOpen = false;
  SetPreviewShown(false);
  PlimoraUIPanelBase::OnCloseUI();
}

Engine::Task<> AINimbiChatUI::CloseThread(std::string thread) {
  // A failure is logged by the client; nothing is left to do here.
  (void)co_await AINimbiAPI::Close(ChatThreadOrNull(thread));
}

void AINimbiChatUI::SetThreadID(const std::string& newThreadId) {
  // A thread replaced before the panel closed would otherwise stay open on the server.
  if (threadOpen && !threadId.empty() && threadId != newThreadId) CloseThread(threadId).Forget();
  threadId = newThreadId;
  threadOpen = !newThreadId.empty();
}

void AINimbiChatUI::OnSendButtonClicked() {
  if (!inputField || !inputField->InputField()) return;
  const std::string text = inputField->InputField()->text();
  if (text.empty()) return;
  Send(text).Forget();
}

Engine::Task<> AINimbiChatUI::Send(std::string text) {
  const Engine::Ref<AINimbiChatUI> self(this);
  inputField->Clear();
  CreatePlayerChat(text);
  SetChatInputInteractable(inputField, false);
  Engine::Result<AINimbiAPI::ResAsk> reply = co_await AINimbiAPI::Ask(ChatThreadOrNull(threadId), text);
  if (!self) co_return;
  // A failed question leaves the user's bubble alone; the input is usable again either way.
  if (reply.ok()) CreateNPCChat(reply->response);
  SetChatInputInteractable(inputField, true);
}

void AINimbiChatUI::CreatePlayerChat(const std::string& message) {
  if (auto* cell = CreateTalkCell<PlayerChatTalkCellUI>("", true)) cell->SetText(message, true);
}

void AINimbiChatUI::CreateNPCChat(const std::string& message) {
  if (auto* cell = CreateTalkCell<NPCChatTalkCellUI>("", true)) cell->SetText(message, true);
}

void AINimbiChatUI::ClearItems() {
  if (!content) return;
  for (int i = 0; i < content->childCount(); ++i) Engine::Destroy(content->GetChild(i)->gameObject());
  // Gone from the list at once, though destroyed only at the end of the frame.
  content->DetachChildren();
}

void AINimbiChatUI::ScrollToEnd() {
  if (scrollRect) scrollRect->SetNormalizedPosition(Engine::Vector2{0, 0});
}

std::vector<AIChatTalkCellUIBase*> AINimbiChatUI::Cells() const {
  std::vector<AIChatTalkCellUIBase*> cells;
  if (!content) return cells;
  for (int i = 0; i < content->childCount(); ++i)
    if (auto* cell = content->GetChild(i)->gameObject()->GetComponent<AIChatTalkCellUIBase>()) cells.push_back(cell);
  return cells;
}

}  // namespace Plimora
