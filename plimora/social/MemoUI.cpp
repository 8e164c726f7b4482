/*
 * Runs the writer's side of the memo panel, from binding a store to closing after a send. Init
 * registers callbacks with the store and gathers the HUD parts to hide; a Show or View method then
 * opens the panel, and input and picker events keep its buttons up to date. A text goes out
 * through the store, whose result callbacks close the panel or, after a failed text, leave it
 * open. Closing restores HUD and controls, fires the close event and destroys the template, so a
 * closed panel cannot be opened again.
 */
#include "plimora/social/MemoUI.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "engine/core/Objects.h"
#include "plimora/avatar/CameraController.h"
#include "plimora/avatar/Player.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/avatar/PlayerController.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/photo/emoji/GlimmetUI.h"
#include "plimora/social/FriendData.h"
#include "plimora/social/ChattingUIManager.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {
namespace {

// "{0:0.00}{1:0}": the position with two decimals, then the angle in whole degrees.
std::string Placement(float position, float angle) {
  // The two numbers are joined without a separator: position 1.5 and angle 90 give "1.5090". The
  // last two digits after the point belong to the position and the rest is the angle. A text over
  // 63 characters would be cut.
  char text[64];
  std::snprintf(text, sizeof text, "%.2f%.0f", static_cast<double>(position), static_cast<double>(angle));
  return text;
}

void ShowCommonPopup(const char* text) {
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(std::string(text)))->Show();
}

}  // namespace

// Copies the references set on the template and nothing else. The store, chosen post-it, HUD list
// and event listeners start empty, so a copy needs its own Init.
MemoUI::MemoUI(const MemoUI& other)
    : Engine::Behaviour(other),
      _selectMemoReceiverUI(other._selectMemoReceiverUI),
      _memoInputUI(other._memoInputUI),
      _memoConfirmUI(other._memoConfirmUI),
      _glimmetConfirmUI(other._glimmetConfirmUI),
      _glimmetEditUI(other._glimmetEditUI),
      _memoSendBtn(other._memoSendBtn),
      _glimmetBtn(other._glimmetBtn),
      _glimmetCamera(other._glimmetCamera) {}

void MemoUI::Start() {
  if (MemoInputUI* input = _memoInputUI.get()) input->onContentChanged.Add([this] { UpdateMemoBtns(); });
  if (SelectMemoReceiverUI* picker = _selectMemoReceiverUI.get())
    picker->onReceiverChanged.Add([this] { UpdateMemoBtns(); });
  UpdateMemoBtns();
  MiboLobbyManager* lobby = MiboLobbyManager::GetInstance();
  if (AssetDownloadUI* download = lobby ? lobby->AssetDownloadUI() : nullptr) {
    // Must come before the registration: if the download has already finished, the callback may
    // run at once, and clearing the flag afterwards would keep the emoji button off.
    _interactableGlimmetBtn = false;
    download->InvokeOrAddOnDownloadCompleted([self = Engine::Ref<MemoUI>(this)] {
      // The panel may be destroyed before the download ends, which the Ref reveals.
      if (!self) return;
      self->_interactableGlimmetBtn = true;
      self->UpdateMemoBtns();
    });
  }
}

void MemoUI::OnDestroy() {
  // The store's callbacks capture this panel and must not outlive it. For a store that is an
  // engine object, the Ref shows whether it still exists; the raw pointer alone could not. Other
  // stores have to outlive the panel.
  if (_memoManager && (!_storeIsObject || _memoManagerObject)) _memoManager->ClearEvent();
}

void MemoUI::Init(const std::vector<MemberData>& data, MemoManagerInterface* memoManager,
                  Engine::GameObject* disapperObj) {
  _memoManager = memoManager;
  auto* object = dynamic_cast<Engine::Object*>(memoManager);
  _memoManagerObject = object;
  _storeIsObject = object != nullptr;
  sendMessageType = SendType::Memo;
  if (memoManager) {
    memoManager->InitEvent([this] { CheckSendTextMemo(); }, [this] { CheckSendGlimmet(); },
                           [this] { OnFailSendText(); }, [this] { OnFailSendGlimmet(); });
  }
  AssginNecessaryObj();
  _disappearObject.AddObject(disapperObj);
  if (SelectMemoReceiverUI* picker = _selectMemoReceiverUI.get()) picker->Init(data);
  // Binding leaves the panel hidden until one of the opening methods activates it.
  gameObject()->SetActive(false);
}

void MemoUI::Init(const std::vector<FriendData>& data, MemoManagerInterface* memoManager) {
  std::vector<MemberData> members;
  members.reserve(data.size());
  for (const FriendData& friendData : data) members.emplace_back(friendData);
  Init(members, memoManager, nullptr);
  // Has to follow the other Init, which sets the type to Memo.
  sendMessageType = SendType::Message;
}

// Collects what is hidden while the panel is in use and the controllers to switch off. A missing
// client, home group or town group is skipped, so the panel also works where one of them does not
// exist.
void MemoUI::AssginNecessaryObj() {
  _rootCanvas = Engine::Canvas::Of(transform()->parent());
  if (Client* client = Client::GetInstance()) {
    if (Player* player = client->Player()) _playerController = player->playerController;
    _cameraController = client->CameraController();
    PlayerControlUI* joystick = client->PlayerControlUI();
    _disappearObject.AddObjects({client->PetUICanvas(), joystick ? joystick->gameObject() : nullptr,
                                 client->MainCanvas(), client->UserPointUI()});
  }
  if (UI::HomeInteractionBtnGroup* home = UI::HomeInteractionBtnGroup::Instance())
    _disappearObject.AddObject(home->gameObject());
  if (TownInteractionBtnGroup* town = TownInteractionBtnGroup::Instance())
    _disappearObject.AddObject(town->gameObject());
}

void MemoUI::CloseChatLog() {
  if (ChattingUIManager* chat = ChattingUIManager::GetInstance()) chat->OnClickCloseBtn();
}

void MemoUI::PrepareReadMemo() {
  CloseChatLog();
  _disappearObject.Disappear();
}

void MemoUI::SetActiveControllers(bool isActive) {
  if (CameraController* camera = _cameraController.get()) camera->SetEnabled(isActive);
  if (PlayerController* movement = _playerController.get()) movement->SetEnabled(isActive);
}

// Emoji need a receiver but no text: with one chosen and the input empty, the emoji button is on,
// subject to the download flag, and the send button is off.
void MemoUI::UpdateMemoBtns() {
  const bool chosen = _selectMemoReceiverUI && _selectMemoReceiverUI->IsSelectUser();
  const bool typed = _memoInputUI && !_memoInputUI->Content().empty();
  if (Engine::Button* send = _memoSendBtn.get()) send->SetInteractable(chosen && typed);
  if (Engine::Button* emoji = _glimmetBtn.get()) emoji->SetInteractable(chosen && _interactableGlimmetBtn);
}

// Stops the joystick but leaves HUD and controllers alone; ViewSpaceMemoUI is the opening that
// hides and disables them.
void MemoUI::Show() {
  Client::StopJoystick();
  gameObject()->SetActive(true);
}

void MemoUI::ShowReply(const std::string& nickName, bool shouldShow) {
  if (shouldShow) Show();
  if (SelectMemoReceiverUI* picker = _selectMemoReceiverUI.get()) picker->SelectReceiver(nickName);
}

void MemoUI::ViewSpaceMemoUI(SpaceMemoBtn* spaceMemoBtn) {
  SetActiveControllers(false);
  _disappearObject.Disappear();
  CloseChatLog();
  gameObject()->SetActive(true);
  if (spaceMemoBtn) {
    _selectedBtn = spaceMemoBtn;
    // Kept as a value, so the place of the reply is still known once the post-it object is gone.
    _replyMemoPos = spaceMemoBtn->transform()->position();
  }
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
}

void MemoUI::ShowReplySpaceMemoUI(SpaceMemoBtn* spaceMemoBtn, const std::string& nickName) {
  ViewSpaceMemoUI(spaceMemoBtn);
  if (SelectMemoReceiverUI* picker = _selectMemoReceiverUI.get()) picker->SelectReceiver(nickName);
}

void MemoUI::OnClickSendTextMemoBtn() {
  if (!_selectMemoReceiverUI || !_memoInputUI || !_memoManager) return;
  MemoData record;
  record.info.memoTextContent = _memoInputUI->Content();
  // Without a chosen post-it the location fields keep their defaults.
  if (const MemoBtn* memo = _selectedBtn.get()) {
    const Engine::Vector3 at = memo->transform()->position();
    const Engine::Vector3 turn = memo->transform()->localEulerAngles();
    record.memoLocationX = Placement(at.x, turn.x);
    // The y text carries the z position, as the stored post-its always had it.
    record.memoLocationY = Placement(at.z, turn.y);
    record.memoLocationZ = Placement(at.z, turn.z);
  }
  // Switched off before the send to block a second tap. The order matters if the store reports
  // failure during the call: OnFailSendText then turns the button on again, and a later switch-off
  // would undo that.
  if (_memoSendBtn) _memoSendBtn->SetInteractable(false);
  _memoManager->SendMemo(_selectMemoReceiverUI->SelectedUserData(), record);
}

void MemoUI::CheckSendTextMemo() {
  OnSendTextMemo();
  ShowCommonPopup(kSentText);
}

// The writer stays open with its text and receivers, so nothing typed is lost; the store has asked
// for its lists again.
void MemoUI::OnFailSendText() {
  UpdateMemoBtns();
  ShowCommonPopup(kSendFailedText);
}

void MemoUI::OnSendTextMemo() {
  if (MemoConfirmUI* reader = _memoConfirmUI.get()) {
    reader->ResetUI();
    reader->gameObject()->SetActive(false);
  }
  CloseAfterSend();
}

void MemoUI::CheckSendGlimmet() {
  OnSendGlimmet();
  ShowCommonPopup(kSentText);
}

// Unlike a failed text, a failed emoji closes the panel just as a successful one does; only the
// popup differs.
void MemoUI::OnFailSendGlimmet() {
  OnSendGlimmet();
  ShowCommonPopup(kSendFailedText);
}

void MemoUI::OnSendGlimmet() {
  if (GlimmetConfirmUI* viewer = _glimmetConfirmUI.get()) {
    viewer->ResetUI();
    viewer->gameObject()->SetActive(false);
  }
  if (GlimmetUI* composer = _glimmetEditUI.get()) {
    composer->ResetUI();
    composer->gameObject()->SetActive(false);
  }
  ShowGlimmetCamera(false);
  CloseAfterSend();
}

void MemoUI::CloseAfterSend() {
  _selectedBtn = nullptr;
  // The pointer is taken before closing, which asks for the panel's destruction, so the final call
  // does not read a member after that. The store is told last, once the HUD is back.
  MemoManagerInterface* store = _memoManager;
  OnClickCloseBtn();
  if (store) store->AllMemoSend();
}

void MemoUI::ShowGlimmetCamera(bool show) {
  Engine::Camera* camera = _glimmetCamera.get();
  if (camera) camera->gameObject()->SetActive(show);
  // Hiding takes the camera off the canvas as well as switching it off, so the canvas does not
  // keep an inactive camera.
  if (Engine::Canvas* canvas = _rootCanvas.get()) canvas->SetWorldCamera(show ? camera : nullptr);
}

void MemoUI::OnClickGlimmetBtn() {
  if (!_selectMemoReceiverUI) return;
  _disappearObject.Disappear();
  MiboPhotoUI* studio = UI::PlimoraUIManager::Instance().RequestGetUI<MiboPhotoUI>(true);
  if (!studio) return;
  auto receivers = std::make_shared<std::vector<std::int32_t>>();
  for (const MemberData& member : _selectMemoReceiverUI->SelectedUserData()) {
    const std::string& seqNo = member.userSeqNo.value_or("");
    // The whole text must be a number in the 32-bit range: "12" is kept, while "", "12a" and
    // "99999999999" are skipped. If none remains, the studio gets an empty list.
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(seqNo.data(), seqNo.data() + seqNo.size(), number);
    // A number that does not read as one would send the emoji to user 0.
    if (error != std::errc() || end != seqNo.data() + seqNo.size()) continue;
    receivers->push_back(number);
  }
  studio->Show(sendMessageType, _memoInputUI ? _memoInputUI->Content() : std::string(), std::move(receivers));
}

// Goes back from the composer to the writer: the picker is shown again, while the HUD stays hidden
// and the panel stays alive.
void MemoUI::OnClickGlimmetCloseBtn() {
  if (GlimmetUI* composer = _glimmetEditUI.get()) {
    composer->gameObject()->SetActive(false);
    composer->ResetUI();
  }
  if (_selectMemoReceiverUI) _selectMemoReceiverUI->gameObject()->SetActive(true);
  ShowGlimmetCamera(false);
}

void MemoUI::OnClickCloseBtn() {
  Client::ActivateJoystick();
  if (MemoInputUI* input = _memoInputUI.get()) input->ResetUI();
  if (SelectMemoReceiverUI* picker = _selectMemoReceiverUI.get()) {
    picker->ResetUI();
    picker->UpdateAllReceiver(false);
    picker->gameObject()->SetActive(true);
  }
  Appear();
  gameObject()->SetActive(false);
  SetActiveControllers(true);
  // Fired after HUD and controls are back but before the template is destroyed, so listeners can
  // still use the panel.
  FireOnce(OnClickCloseEvent);
  DestroyTemplate();
}

void MemoUI::FireOnce(Engine::Event<>& event) {
  // Invoking a copy after clearing the original lets a listener register again while it runs;
  // clearing afterwards would drop that new registration.
  const Engine::Event<> firing = event;
  event.Clear();
  firing.Invoke();
}

void MemoUI::DestroyTemplate() {
  // The panel's grandparent is the template's root; a panel placed higher destroys only itself.
  Engine::Transform* parent = transform()->parent();
  Engine::Transform* root = parent ? parent->parent() : nullptr;
  Engine::Destroy(root ? root->gameObject() : gameObject());
}

}  // namespace Plimora
