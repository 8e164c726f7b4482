/*
 * Connects the chat service, the HUD button and the three panels. Awake subscribes to the button,
 * to incoming messages and to the session's shutdown, and OnDestroy removes those listeners. A
 * message passes from OnGetMessage to AddChattingData, which hands it to the open log or queues
 * it; ShowLogUI empties the queue into the log. Update closes the panels when no session is
 * running.
 */
#include "plimora/social/ChattingUIManager.h"

#include <charconv>
#include <utility>

#include "engine/core/Objects.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/session/ChatManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/ui/ChatBtn.h"

namespace Plimora {

ChattingUIManager::ChattingUIManager(const ChattingUIManager& other)
    : Engine::Behaviour(other),
      _memberListUI(other._memberListUI),
      _chattingLogUI(other._chattingLogUI),
      _chattingInputUI(other._chattingInputUI) {}

ChattingUIManager* ChattingUIManager::Instance() {
  if (instance_) return instance_.get();
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(kTemplate, ".blueprint");
  if (!model) return nullptr;
  Engine::GameObject* root = Engine::Instantiate(model);
  Engine::DontDestroyOnLoad(root);
  root->transform()->SetPosition(Engine::Vector3::zero());
  root->transform()->SetRotation(Engine::Quaternion::identity());
  root->transform()->SetLocalScale(Engine::Vector3::one());
  // The component sits on the root's first child, not on the root itself; a root without children
  // leaves instance_ null.
  Engine::Transform* first = root->transform()->childCount() > 0 ? root->transform()->GetChild(0) : nullptr;
  instance_ = first ? first->GetComponent<ChattingUIManager>() : nullptr;
  return instance_.get();
}

void ChattingUIManager::DestroyChattingUI() {
  ChattingUIManager* live = instance_.get();
  if (!live) return;
  // Closing first puts the HUD button back to normal while the overlay still exists.
  live->OnClickCloseBtn();
  Engine::Transform* parent = live->transform()->parent();
  // The parent is the instantiated root, so destroying it takes the whole canvas along.
  Engine::Destroy(parent ? parent->gameObject() : live->gameObject());
  instance_ = nullptr;
}

UI::ChatBtn* ChattingUIManager::ChatBtn() {
  Client* client = Client::GetInstance();
  return client ? client->ChatBtn() : nullptr;
}

void ChattingUIManager::Awake() {
  // Set here too, so that GetInstance works as soon as the component wakes.
  instance_ = this;
  if (UI::ChatBtn* button = ChatBtn(); button && button->button())
    _chatBtnHandle = button->button()->onClick.AddListener([this] { OnClickChatBtn(); });
  _chatManger = ChatManager::Instance();
  _messageHandle = _chatManger->OnGetMessage.Add(
      [this](const std::string& sender, const std::string& message) { OnGetMessage(sender, message); });
  _shutDownHandle = SessionManager::Instance()->OnSessionShutDown.Add([this] { LeaveChattingRoom(); });
}

void ChattingUIManager::Start() {
  if (_chattingLogUI) _chattingLogUI->Init(this);
  HideMemberList();
  if (_memberListUI) _memberListUI->gameObject()->SetActive(false);
  // Has to follow HideMemberList, which turns the log on again when the list had been opened.
  HideLogUI();
  if (UI::ChatBtn* button = ChatBtn()) button->SetAlert(false);
  ResetUI();
}

void ChattingUIManager::OnDestroy() {
  if (UI::ChatBtn* button = ChatBtn()) {
    if (button->button() && _chatBtnHandle) button->button()->onClick.RemoveListener(_chatBtnHandle);
    button->SetActiveBtn(false);
  }
  if (_chatManger) _chatManger->OnGetMessage.Remove(_messageHandle);
  if (SessionManager* sessions = SessionManager::GetInstance()) sessions->OnSessionShutDown.Remove(_shutDownHandle);
  // DestroyChattingUI has already cleared instance_, and a newer overlay may hold it by the time
  // this runs, so it is cleared only if it still points here.
  if (instance_.get() == this) instance_ = nullptr;
}

void ChattingUIManager::Update() {
  const SessionManager* sessions = SessionManager::GetInstance();
  const bool running = sessions && !sessions->IsShutdown();
  if (UI::ChatBtn* button = ChatBtn()) button->SetActiveBtn(running);
  if (running) return;
  // Tested first so that the input field is not reset in every frame without a session.
  if (IsLogShown()) HideLogUI();
  if (_memberListUI && _memberListUI->gameObject()->activeSelf()) _memberListUI->gameObject()->SetActive(false);
}

bool ChattingUIManager::IsLogShown() const { return _chattingLogUI && _chattingLogUI->gameObject()->activeSelf(); }

void ChattingUIManager::OnClickCloseBtn() {
  HideLogUI();
  if (UI::ChatBtn* button = ChatBtn()) button->ChangeToNormalBtn();
}

void ChattingUIManager::OnClickChatBtn() {
  if (IsLogShown())
    HideLogUI();
  else
    ShowLogUI();
}

void ChattingUIManager::ShowLogUI() {
  if (_chattingLogUI) _chattingLogUI->gameObject()->SetActive(true);
  if (_chattingInputUI) _chattingInputUI->gameObject()->SetActive(true);
  if (_memberListUI) _memberListUI->gameObject()->SetActive(false);
  if (UI::ChatBtn* button = ChatBtn()) button->SetAlert(false);
  // Taking the whole queue before showing it means each line is shown once: two waiting lines give
  // two cells, and opening the log again with nothing new adds none.
  std::vector<ChatData> waiting = std::exchange(_enabledCreateViewData, {});
  if (_chattingLogUI)
    for (const ChatData& data : waiting) _chattingLogUI->ViewChat(data);
}

void ChattingUIManager::HideLogUI() {
  if (_chattingLogUI) _chattingLogUI->gameObject()->SetActive(false);
  if (_chattingInputUI) {
    // Hiding the log discards half-typed text, whereas ShowMemberList turns the field off without
    // clearing it.
    _chattingInputUI->ResetUI();
    _chattingInputUI->gameObject()->SetActive(false);
  }
  if (_memberListUI) _memberListUI->gameObject()->SetActive(false);
}

void ChattingUIManager::ShowMemberList() {
  if (_chattingLogUI) _chattingLogUI->gameObject()->SetActive(false);
  if (_chattingInputUI) _chattingInputUI->gameObject()->SetActive(false);
  if (!_memberListUI) return;
  _memberListUI->gameObject()->SetActive(true);
  // A nonzero handle means the listener is already on the button, so opening the list twice does
  // not add a second one.
  if (Engine::Button* close = _memberListUI->CloseButton(); close && !_memberListCloseHandle)
    _memberListCloseHandle = close->onClick.AddListener([this] { HideMemberList(); });
}

void ChattingUIManager::HideMemberList() {
  // The handle also marks that the list has been opened; without it nothing is turned on, which is
  // why the call in Start does not show the log.
  if (!_memberListCloseHandle) return;
  if (Engine::Button* close = _memberListUI ? _memberListUI->CloseButton() : nullptr)
    close->onClick.RemoveListener(_memberListCloseHandle);
  _memberListCloseHandle = 0;
  if (_chattingLogUI) _chattingLogUI->gameObject()->SetActive(true);
  if (_chattingInputUI) _chattingInputUI->gameObject()->SetActive(true);
}

void ChattingUIManager::ResetUI() {
  if (_chattingLogUI) _chattingLogUI->ResetUI();
  if (_chattingInputUI) _chattingInputUI->ResetUI();
  if (UI::ChatBtn* button = ChatBtn()) button->SetAlert(false);
}

void ChattingUIManager::LeaveChattingRoom() {
  ResetUI();
  if (_memberListUI) _memberListUI->gameObject()->SetActive(false);
  if (_chattingLogUI) _chattingLogUI->gameObject()->SetActive(false);
  if (_chattingInputUI) _chattingInputUI->gameObject()->SetActive(false);
  if (UI::ChatBtn* button = ChatBtn()) button->ChangeToNormalBtn();
}

void ChattingUIManager::OnGetMessage(const std::string& sender, const std::string& message) {
  std::int32_t number = 0;
  const auto [end, error] = std::from_chars(sender.data(), sender.data() + sender.size(), number);
  // The whole sender must be a number: "12x" parses as 12 but stops at the x and is dropped, as
  // are an empty sender and a number too large for 32 bits.
  if (error != std::errc() || end != sender.data() + sender.size() || sender.empty()) return;
  if (!_chatManger || !_chatManger->GetChatUserInfo(number)) return;
  AddChattingData({number, message});
}

void ChattingUIManager::AddChattingData(const ChatData& data) {
  // IsLogShown is false without a log object, so the pointer below needs no check of its own.
  if (IsLogShown()) {
    _chattingLogUI->ViewChat(data);
    return;
  }
  _enabledCreateViewData.push_back(data);
  if (UI::ChatBtn* button = ChatBtn()) button->SetAlert(true);
}

}  // namespace Plimora
