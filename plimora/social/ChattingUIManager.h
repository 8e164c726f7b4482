// ChattingUIManager: the session chat overlay: the log of every line of the chat channels the chat
// service follows, the input line and the chat member list, opened and closed by the HUD chat button.
// Lines that come while the log is closed wait, oldest first, and mark the button unread. Senders are
// the chat service's verified user numbers; a sender it has no record of is dropped. One per process:
// the session layer makes it after every networked scene load and destroys it when the session shuts
// down. Owned by its template's root (a canvas kept across scene loads); main thread only.
//
//   ChattingUIManager::Instance()->Init();    // after a networked scene load
//   ChattingUIManager::DestroyChattingUI();   // at the session's end
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "plimora/session/ChatData.h"
#include "plimora/social/ChatMemberListUI.h"
#include "plimora/social/ChattingInputUI.h"
#include "plimora/social/ChattingLogUI.h"

namespace Plimora {

class ChatManager;

namespace UI {
class ChatBtn;
}

class ChattingUIManager : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/ChattingManagerUI";

  // Set on the template.
  Engine::Ref<ChatMemberListUI> _memberListUI;
  Engine::Ref<ChattingLogUI> _chattingLogUI;
  Engine::Ref<ChattingInputUI> _chattingInputUI;

  ChattingUIManager() = default;
  ChattingUIManager(const ChattingUIManager& other);

  // Makes the overlay from its template when there is none.
  static ChattingUIManager* Instance();
  static ChattingUIManager* GetInstance() { return instance_.get(); }
  static bool IsNull() { return !instance_; }
  // Closes and destroys the overlay; nothing when there is none.
  static void DestroyChattingUI();

  void Init() {}
  void OnClickCloseBtn();
  void OnClickChatBtn();
  void OnClickMemberListBtn() { ShowMemberList(); }
  void ShowLogUI();
  void HideLogUI();
  void ShowMemberList();
  void HideMemberList();
  void ResetUI();
  // Closes the window and forgets the log; the lines still waiting stay. No channel is left.
  void LeaveChattingRoom();
  void OnGetMessage(const std::string& sender, const std::string& message);
  void AddChattingData(const ChatData& data);
  // The client root's chat button; none without a client root.
  static UI::ChatBtn* ChatBtn();

  bool IsLogShown() const;
  const std::vector<ChatData>& WaitingLines() const { return _enabledCreateViewData; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static inline Engine::Ref<ChattingUIManager> instance_;

  Engine::Ref<ChatManager> _chatManger;
  std::vector<ChatData> _enabledCreateViewData;
  Engine::EventHandle _chatBtnHandle = 0;
  Engine::EventHandle _messageHandle = 0;
  Engine::EventHandle _shutDownHandle = 0;
  Engine::EventHandle _memberListCloseHandle = 0;
};

}  // namespace Plimora
