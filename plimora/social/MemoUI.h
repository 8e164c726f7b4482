// MemoUI: the one writer and reader of personal notes, bound to a memo store (home post-its here).
// As a writer it lets the user choose receivers, type a text and send it through the store; as a
// reader it shows one received note with its sender, reports it read and offers a reply. While in
// use the place's HUD is hidden and the player's movement and camera are off. The panel sits two
// levels below its template's root and destroys that root when the writer closes or a read note is
// confirmed, so the owner makes a fresh one next time. Owned by its GameObject; main thread only.
//
//   memoUI->Init(MemberManager::Instance()->MemberList(), SpaceMemoManager::Instance(), nullptr);
//   memoUI->ViewSpaceMemoUI(postIt);        // the writer, for a post-it object
//   memoUI->ShowMemo(details, postIt, {});  // the reader
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "plimora/backend/MemoRecords.h"
#include "plimora/photo/SendType.h"
#include "plimora/social/MemberData.h"
#include "plimora/social/MemoConfirmUI.h"
#include "plimora/social/MemoInputUI.h"
#include "plimora/social/MemoManagerInterface.h"
#include "plimora/social/SelectMemoReceiverUI.h"
#include "plimora/social/SpaceMemoBtn.h"
#include "plimora/ui/DisappearObject.h"

namespace Plimora {

class CameraController;
class PlayerController;

struct FriendData;
class GlimmetConfirmUI;
class GlimmetUI;

class MemoUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/MemoUI";
  static constexpr const char* kMenuCode = "2206";
  static constexpr const char* kSentText = "전송에 성공하였습니다.";
  static constexpr const char* kSendFailedText = "전송에 실패하였습니다.";

  // ---- set on the template ----
  Engine::Ref<SelectMemoReceiverUI> _selectMemoReceiverUI;
  Engine::Ref<MemoInputUI> _memoInputUI;
  Engine::Ref<MemoConfirmUI> _memoConfirmUI;
  // The view of a received custom emoji.
  Engine::Ref<GlimmetConfirmUI> _glimmetConfirmUI;
  // The custom-emoji composer: only reset and hidden here.
  Engine::Ref<GlimmetUI> _glimmetEditUI;
  Engine::Ref<Engine::Button> _memoSendBtn;
  Engine::Ref<Engine::Button> _glimmetBtn;
  // Renders a shown custom emoji into the panel's canvas; on only while one is shown.
  Engine::Ref<Engine::Camera> _glimmetCamera;

  SendType sendMessageType = SendType::Memo;
  // Each fires once: its listeners are removed after every firing.
  Engine::Event<> OnClickConfirmEvent;
  Engine::Event<> OnClickReplyEvent;
  Engine::Event<> OnClickCloseEvent;
  // Run after a reply to, or a confirmation of, a note read from a memo object.
  std::function<void()> OnClickReplyClose;
  std::function<void()> OnClickConfirmClose;
  // The owner's placing of a reply post-it at the answered one (the home's default memo, there).
  std::function<SpaceMemoBtn*(Engine::Vector3)> placeReplyMemo;

  MemoUI() = default;
  MemoUI(const MemoUI& other);

  void Start() override;
  void OnDestroy() override;

  // ---- binding (MemoUI.cpp) ----
  void Init(const std::vector<MemberData>& data, MemoManagerInterface* memoManager, Engine::GameObject* disapperObj);
  // Friends as receivers: the panel writes letters.
  void Init(const std::vector<FriendData>& data, MemoManagerInterface* memoManager);
  void AssginNecessaryObj();
  void PrepareReadMemo();
  void Appear() { _disappearObject.Appear(); }
  void SetActiveControllers(bool isActive);

  // ---- writing (MemoUI.cpp) ----
  void Show();
  void ShowReply(const std::string& nickName, bool shouldShow);
  void ViewSpaceMemoUI(SpaceMemoBtn* spaceMemoBtn);
  void ShowReplySpaceMemoUI(SpaceMemoBtn* spaceMemoBtn, const std::string& nickName);
  void OnClickSendTextMemoBtn();
  void OnClickCloseBtn();
  // Hands the text and the chosen receivers to the photo studio, which sends the emoji itself.
  void OnClickGlimmetBtn();
  void OnClickGlimmetCloseBtn();
  bool CanSend() const { return _memoSendBtn && _memoSendBtn->interactable(); }
  bool CanSendGlimmet() const { return _glimmetBtn && _glimmetBtn->interactable(); }

  // ---- reading (MemoUIRead.cpp) ----
  // onShow runs at once.
  void ShowMemo(const Network::GetMemoInfomationResult& resultData, MemoBtn* memoBtn,
                const std::function<void()>& onShow);
  void ShowTextMemo(const Network::GetMemoInfomationResult& resultData, bool canReply, bool workMemo);
  // Downloads the memo's custom emoji and shows it with the memo's server info as its memo; a memo
  // whose file is a picture or a video, or whose emoji does not download, shows its text.
  void ShowGlimmetMemo(const Network::GetMemoInfomationResult& resultData, bool canReply, bool workMemo);
  // Whether a memo's file is a custom emoji record (and not a studio picture or video).
  static bool IsGlimmetRecordPath(std::string_view path);
  // A note picked from a list that reports its reading itself; the reply button runs onReply with the
  // sender's nickname.
  void ShowListedMemo(const Network::MemoInfo& info, std::function<void(const std::string&)> onReply);
  void HideTextMemo();
  void HideGlimmetMemo();
  void OnClickMemoConfirmBtn();
  void OnClickGlimmetConfirmBtn() { OnClickMemoConfirmBtn(); }
  void OnClickReplyTextMemoBtn();
  void OnClickReplyGlimmetBtn() { OnClickReplyTextMemoBtn(); }
  // A work memo's details are asked for, then shown without reply.
  void ShowMemo(const Network::WorkMemoInfo& workMemoInfo);
  void ShowMemoByType(const Network::GetWorkMemoInfomationResult& resultData);

  const UI::DisappearObject& Hidden() const { return _disappearObject; }
  MemoBtn* SelectedBtn() const { return _selectedBtn.get(); }

 private:
  void UpdateMemoBtns();
  void CheckSendTextMemo();
  void OnFailSendText();
  void OnSendTextMemo();
  void CheckSendGlimmet();
  void OnFailSendGlimmet();
  void OnSendGlimmet();
  void CloseAfterSend();
  void ShowGlimmetCamera(bool show);
  void OnConfirmClose();
  void OnReplyClose(Engine::Vector3 position, const std::string& nickName);
  void DestroySpaceMemoWhenConfirmMemo();
  void DestroyTemplate();
  void CloseChatLog();
  static void FireOnce(Engine::Event<>& event);

  UI::DisappearObject _disappearObject;
  Engine::Ref<Engine::Canvas> _rootCanvas;
  // False in the lobby until the resource download has finished.
  bool _interactableGlimmetBtn = true;
  Engine::Ref<MemoBtn> _selectedBtn;
  Engine::Ref<CameraController> _cameraController;
  Engine::Ref<PlayerController> _playerController;
  Engine::Vector3 _replyMemoPos;
  MemoManagerInterface* _memoManager = nullptr;
  // Set when the store is an engine object: a store destroyed first is not told again.
  Engine::Ref<Engine::Object> _memoManagerObject;
  bool _storeIsObject = false;
  std::function<void(const std::string&)> _listedReply;
};

}  // namespace Plimora
