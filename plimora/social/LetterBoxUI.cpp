/*
 * Lists the received or sent letters as pooled cells and runs paging, multiple delete and replies
 * on them. ShowTab is the hub: the tab buttons, Init and the store's merge event end there, and it
 * leaves edit mode, takes the matching list from FriendMemoManager and rebuilds cells and pages.
 * letterBoxcells is the pool of cells made so far, while isCells holds those of the current list
 * in order; paging and select-all work on isCells. Start collects the scene objects that Init
 * hides and closing brings back.
 */
#include "plimora/social/LetterBoxUI.h"

#include <cmath>

#include "engine/core/Objects.h"
#include "engine/ui/Canvas.h"
#include "plimora/avatar/PlayerControlUI.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/Client.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/lobby/AssetDownloadUI.h"
#include "plimora/lobby/LobbyUI.h"
#include "plimora/lobby/MiboLobbyManager.h"
#include "plimora/photo/MiboPhotoUI.h"
#include "plimora/photo/emoji/GlimmetConfirmUI.h"
#include "plimora/social/FriendMemoManager.h"
#include "plimora/social/MemberManager.h"
#include "plimora/social/MemoConfirmUI.h"
#include "plimora/social/MemoUI.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupUI.h"
#include "plimora/world/TownInteractionBtnGroup.h"

namespace Plimora {

// Copies only what the template sets. The pool, the page, edit mode, the hidden objects and the
// merge handle start fresh, so a copy does not take over another box's subscription.
LetterBoxUI::LetterBoxUI(const LetterBoxUI& other)
    : Engine::Behaviour(other),
      cellParent(other.cellParent),
      memoConfirmUI(other.memoConfirmUI),
      glimmetConfirmUI(other.glimmetConfirmUI),
      mainCanvas(other.mainCanvas),
      glimmetCamera(other.glimmetCamera),
      selectMessagePanel(other.selectMessagePanel),
      receivedMailBox(other.receivedMailBox),
      sentMailBox(other.sentMailBox),
      selectAllTogglePanel(other.selectAllTogglePanel),
      selectAllToggle(other.selectAllToggle),
      emptyLetterPanel(other.emptyLetterPanel),
      letterEditBTN(other.letterEditBTN),
      letterDeleteBTN(other.letterDeleteBTN),
      leftBtn(other.leftBtn),
      rightBtn(other.rightBtn),
      pageNo(other.pageNo),
      pageWidth(other.pageWidth) {}

void LetterBoxUI::Awake() {
  instance_ = this;
  const Engine::Ref<LetterBoxUI> self(this);
  _mergeHandle = FriendMemoManager::Instance()->OnFinishUpdateFinalMessage.Add([self] {
    // A hidden box ignores the merge; being enabled asks the store to update its lists again.
    if (self && self->gameObject()->activeInHierarchy()) self->UpdateCurrentList();
  });
}

void LetterBoxUI::OnDestroy() {
  if (FriendMemoManager* letters = FriendMemoManager::GetInstance())
    letters->OnFinishUpdateFinalMessage.Remove(_mergeHandle);
}

void LetterBoxUI::OnEnable() {
  FriendMemoManager::Instance()->UpdateMessageList();
  Network::NetworkManager::Instance()->CreateUserMenuUsage(kMenuCode);
}

void LetterBoxUI::OnDisable() {
  // Ends the menu usage that OnEnable reported under the same code.
  if (Network::NetworkManager* client = Network::NetworkManager::GetInstance())
    client->CreateUserMenuOut(std::string(kMenuCode));
}

void LetterBoxUI::AssginNecessaryObj() {
  // Emptied first so that a second call does not list the objects twice. A button group without an
  // instance is left out.
  disappearObject.Clear();
  if (Client* client = Client::GetInstance()) {
    PlayerControlUI* joystick = client->PlayerControlUI();
    disappearObject.AddObjects({client->PetUICanvas(), joystick ? joystick->gameObject() : nullptr,
                                client->MainCanvas(), client->UserPointUI(), client->RecordButton()});
  }
  if (UI::HomeInteractionBtnGroup* home = UI::HomeInteractionBtnGroup::Instance())
    disappearObject.AddObject(home->gameObject());
  if (TownInteractionBtnGroup* town = TownInteractionBtnGroup::Instance())
    disappearObject.AddObject(town->gameObject());
}

// Opens on the received tab, then hides the objects gathered by AssginNecessaryObj, which must
// have run for them to disappear.
void LetterBoxUI::Init() {
  OnClickReceivedMailBox();
  disappearObject.Disappear();
}

void LetterBoxUI::ShowTab(bool received) {
  // Set before the list is drawn, since UpdateLetterList picks its empty text from it.
  nowReceiveView = received;
  OnClickEditCancel();
  // The overlay dims the tab that is not chosen.
  const auto overlay = [](Engine::GameObject* tab, bool shown) {
    if (tab && tab->transform()->childCount() > 1) tab->transform()->GetChild(1)->gameObject()->SetActive(shown);
  };
  overlay(receivedMailBox.get(), !received);
  overlay(sentMailBox.get(), received);
  const FriendMemoManager* letters = FriendMemoManager::Instance();
  UpdateLetterList(received ? letters->FinalReceiveMessage() : letters->FinalSendMessage());
}

void LetterBoxUI::UpdateLetterList(const std::vector<Network::Messageinfo>& list) {
  ListUpdate(list);
  if (Engine::Text* empty = emptyLetterPanel.get()) {
    empty->gameObject()->SetActive(list.empty());
    empty->SetText(nowReceiveView ? kNoReceivedText : kNoSentText);
  }
}

void LetterBoxUI::ListUpdate(const std::vector<Network::Messageinfo>& list) {
  // Hiding the pooled cells frees them for reuse: CreateLetterCell takes the first inactive one.
  for (const Engine::Ref<LetterCell>& cell : letterBoxcells)
    if (cell) cell->gameObject()->SetActive(false);
  isCells.clear();
  for (const Network::Messageinfo& info : list) {
    LetterCell* cell = CreateLetterCell(info);
    if (!cell) continue;
    cell->OnCheckBox(isEdit);
    isCells.emplace_back(cell);
  }
  // The grid must place the cells now, because their positions are read just below to count a
  // column.
  Engine::Canvas::ForceUpdateCanvases();
  // A page is one column of the grid: the cells standing where the first one stands.
  std::size_t perColumn = 0;
  if (!isCells.empty()) {
    const float firstX = Engine::RectTransform::Of(isCells.front()->transform())->anchoredPosition().x;
    for (const Engine::Ref<LetterCell>& cell : isCells)
      if (Engine::RectTransform::Of(cell->transform())->anchoredPosition().x == firstX) ++perColumn;
  }
  // Rounds up: 9 letters at 4 per column give (9 + 3) / 4 = 3 pages. An empty list still has one
  // page, which keeps the range in ShowPage valid.
  maxPage = perColumn == 0 ? 1 : static_cast<int>((isCells.size() + perColumn - 1) / perColumn);
  ShowPage(isPage);
}

void LetterBoxUI::ShowPage(int page) {
  // A redraw keeps the page where it can: if only 2 pages are left, index 2 drops to 1. Index 2
  // itself stands for an offset of -1066 * 2 = -2132.
  isPage = std::clamp(page, 0, maxPage - 1);
  if (Engine::RectTransform* content = cellParent.get()) content->SetOffsetMin({pageWidth * isPage, 0});
  if (leftBtn) leftBtn->SetInteractable(isPage > 0);
  if (rightBtn) rightBtn->SetInteractable(isPage < maxPage - 1);
  if (pageNo) pageNo->SetText(std::to_string(isPage + 1) + "/" + std::to_string(maxPage));
}

// Reuses a hidden cell or makes a new one, and puts it last among its siblings. Gives null when
// the template, its LetterCell or cellParent is missing, and ListUpdate then skips that letter.
LetterCell* LetterBoxUI::CreateLetterCell(const Network::Messageinfo& info) {
  LetterCell* cell = nullptr;
  for (const Engine::Ref<LetterCell>& pooled : letterBoxcells) {
    if (pooled && !pooled->gameObject()->activeSelf()) {
      cell = pooled.get();
      cell->ResetCell();
      cell->gameObject()->SetActive(true);
      break;
    }
  }
  if (!cell) {
    Engine::AssetPtr<Engine::GameObject> model =
        ResourceManager::Load<Engine::GameObject>(LetterCell::kTemplate, ".blueprint");
    if (!model || !cellParent) return nullptr;
    Engine::GameObject* object = Engine::Instantiate(model, cellParent->transform(), false);
    cell = object->GetComponent<LetterCell>();
    if (!cell) return nullptr;
    cell->SetLetterBox(this);
    letterBoxcells.emplace_back(cell);
  }
  // Pooled cells keep their place among their siblings: the order follows the list.
  cell->transform()->SetAsLastSibling();
  const Engine::Ref<LetterBoxUI> self(this);
  cell->selectAction = [self] {
    if (self) self->CheckSelectAll();
  };
  cell->InitCell(info);
  return cell;
}

void LetterBoxUI::OnClickCloseBtn() {
  Appear();
  gameObject()->SetActive(false);
  // Ends edit mode so that the box does not reopen in it.
  OnClickEditCancel();
}

MemoUI* LetterBoxUI::FriendMessageUI() {
  if (MemoUI* panel = friendMessageUI.get()) return panel;
  Engine::AssetPtr<Engine::GameObject> model = ResourceManager::Load<Engine::GameObject>(kMessageUI, ".blueprint");
  if (!model) return nullptr;
  // Made without a parent, so hiding the box does not hide the letter panel with it.
  Engine::GameObject* root = Engine::Instantiate(model, Engine::Vector3::zero(), Engine::Quaternion::identity());
  root->transform()->SetLocalScale(Engine::Vector3::one());
  MemoUI* panel = root->GetComponentInChildren<MemoUI>(true);
  if (!panel) {
    Engine::Destroy(root);
    return nullptr;
  }
  panel->Init(MemberManager::Instance()->GuestList(), FriendMemoManager::Instance());
  // Kept only after Init; a failed load or a template without a MemoUI stores nothing, so the next
  // call tries again.
  friendMessageUI = panel;
  return panel;
}

void LetterBoxUI::OnClickWriteNewLetter() {
  if (MemoUI* panel = FriendMessageUI()) panel->Show();
  OnClickCloseBtn();
}

// A reply to oneself stops at the popup and leaves the reading panel open. Otherwise the readers
// are closed, the letter panel is opened, which closes this box, and the panel is then addressed
// to the sender.
void LetterBoxUI::OnClickTextReplyBtn(const std::string& senderName) {
  if (senderName == Network::NetworkManager::Instance()->UserNickname()) {
    ShowScenePopup(kSelfReplyText);
    return;
  }
  // Whichever reading panel the reply came from is put away, so that it does not stand in the box
  // when it opens again.
  if (glimmetConfirmUI) glimmetConfirmUI->gameObject()->SetActive(false);
  OnClikTextCloseBtn();
  OnClickWriteNewLetter();
  if (MemoUI* panel = FriendMessageUI()) panel->ShowReply(senderName, false);
}

void LetterBoxUI::OnClikTextCloseBtn() {
  if (memoConfirmUI) memoConfirmUI->gameObject()->SetActive(false);
  ReturnToSelectMessage();
}

void LetterBoxUI::OnClikGlimmetCloseBtn() {
  if (glimmetConfirmUI) glimmetConfirmUI->gameObject()->SetActive(false);
  ReturnToSelectMessage();
}

void LetterBoxUI::ReturnToSelectMessage() {
  if (glimmetCamera) glimmetCamera->gameObject()->SetActive(false);
  if (mainCanvas) mainCanvas->SetWorldCamera(nullptr);
  if (selectMessagePanel) selectMessagePanel->SetActive(true);
  if (MiboLobbyManager* lobby = MiboLobbyManager::GetInstance()) {
    if (AssetDownloadUI* download = lobby->AssetDownloadUI()) download->ShowUI();
    if (LobbyUI* panel = lobby->LobbyUI()) panel->ShowUI();
  }
}

void LetterBoxUI::ShowMessage(const std::string& senderName, const std::string& text,
                              const std::string& glimmetFilePath, bool canReply) {
  MiboPhotoUI* studio = UI::PlimoraUIManager::Instance().RequestGetUI<MiboPhotoUI>(true);
  if (!studio) return;
  const Engine::Ref<LetterBoxUI> self(this);
  // The studio may call back after the box is destroyed, hence the tested reference.
  studio->ShowGlimmetOutput(senderName, text, glimmetFilePath, canReply, [self](std::string sender) {
    if (self) self->OnClickTextReplyBtn(sender);
  });
}

void LetterBoxUI::OnClickEditLetter() {
  isEdit = true;
  if (letterEditBTN) letterEditBTN->SetActive(false);
  if (letterDeleteBTN) letterDeleteBTN->SetActive(true);
  if (selectAllTogglePanel) selectAllTogglePanel->SetActive(true);
  for (const Engine::Ref<LetterCell>& cell : letterBoxcells)
    if (cell) cell->OnCheckBox(true);
}

void LetterBoxUI::OnClickEditCancel() {
  isEdit = false;
  if (letterEditBTN) letterEditBTN->SetActive(true);
  if (letterDeleteBTN) letterDeleteBTN->SetActive(false);
  if (selectAllTogglePanel) selectAllTogglePanel->SetActive(false);
  // Set without notice, so clearing the toggle does not run OnClickSelectAll.
  if (selectAllToggle) selectAllToggle->SetIsOnWithoutNotify(false);
  for (const Engine::Ref<LetterCell>& cell : letterBoxcells)
    if (cell) cell->OnCheckBox(false);
}

// Runs on a tap and on SetIsOn from CheckSelectAll. With 3 letters ticked, clearing one makes
// CheckSelectAll turn the toggle off; this is then called with false while 2 stay ticked, and
// returns. A tap on the toggle with all 3 ticked passes the test and clears them.
void LetterBoxUI::OnClickSelectAll(bool isOn) {
  const bool allTicked = std::all_of(isCells.begin(), isCells.end(), [](const auto& cell) { return cell->IsSelect(); });
  // Off because one cell was cleared: the others stay ticked.
  if (!isOn && !allTicked) return;
  for (const Engine::Ref<LetterCell>& cell : isCells) cell->OnClickCheckBox(isOn);
  CheckSelectAll();
}

void LetterBoxUI::CheckSelectAll() {
  selectCount = static_cast<int>(std::count_if(isCells.begin(), isCells.end(), [](const auto& c) { return c->IsSelect(); }));
  const bool all = !isCells.empty() && selectCount == static_cast<int>(isCells.size());
  // Changed only on a difference, which ends the mutual calls with OnClickSelectAll.
  if (selectAllToggle && selectAllToggle->isOn() != all) selectAllToggle->SetIsOn(all);
}

void LetterBoxUI::OnClickDeleteLetter() {
  std::vector<Network::Messageinfo> ticked;
  // The activeSelf test skips pooled cells left over from an earlier, longer list.
  for (const Engine::Ref<LetterCell>& cell : letterBoxcells)
    if (cell && cell->gameObject()->activeSelf() && cell->IsSelect()) ticked.push_back(cell->Info());
  if (ticked.empty()) {
    ShowScenePopup(kNothingTickedText);
    return;
  }
  // The removal is started and not waited for. It owns copies of the records, so ending edit mode
  // on the cells does not affect it.
  FriendMemoManager::Instance()->RemoveMessages(std::move(ticked)).Forget();
  OnClickEditCancel();
}

// Shows a notice with a single confirm button; without a popup instance the text is dropped.
void LetterBoxUI::ShowScenePopup(const std::string& text) {
  UI::PopupUI* popup = UI::PopupUI::Instance();
  if (!popup) return;
  popup->SetContent(text, "");
  popup->SetConfirmBtn("확인", {});
  popup->Show();
}

}  // namespace Plimora
