/*
 * Runs the post-it object of the home: what happens when the player comes near or leaves, and how
 * its memo is fetched, shown and cleared. Whether it holds a memo ID decides the path: without one
 * it opens the home's post-it list, with one it reads the memo. Reading goes through the base
 * class's hooks, from preparing and opening to a server request, the home's memo panel and
 * closing. Callbacks that outlast a call hold an Engine::Ref and test it, as the object may be
 * gone by then.
 */
#include "plimora/social/SpaceMemoBtn.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/TextFormat.h"
#include "plimora/editing/HomeManager.h"
#include "plimora/social/MemoUI.h"
#include "plimora/social/SpaceMemoListUI.h"
#include "plimora/social/SpaceMemoManager.h"
#include "plimora/ui/HomeInteractionBtnGroup.h"
#include "plimora/world/DialogNPCTalkPlayer.h"

namespace Plimora {

// Copies the template's references and leaves the memo, the sender and onClosed empty, so a copy
// starts as an unwritten post-it. The highlighter is found again in Awake.
SpaceMemoBtn::SpaceMemoBtn(const SpaceMemoBtn& other)
    : MemoBtn(other), _readMeUI(other._readMeUI), _interactionBtnObj(other._interactionBtnObj) {}

void SpaceMemoBtn::Awake() {
  _highlighter = gameObject()->GetComponent<Engine::Highlighter>();
  if (Engine::Highlighter* outline = _highlighter.get()) {
    outline->SetOverlay(true);
    outline->SetConstantColor(Moveablecolor);
    outline->SetConstantFadeInTime(0.1f);
    outline->SetConstantFadeOutTime(0.1f);
    // The fades follow game time, so they stand still while the time scale is zero.
    outline->SetUseUnscaledTime(false);
  }
}

// The ID must not be empty, because IsWritedMemo tests nothing else. This shows the read icon but
// leaves the badge as it was.
void SpaceMemoBtn::SetMemo(std::string id, std::string sender) {
  _memoID = std::move(id);
  _senderNickName = std::move(sender);
  if (Engine::GameObject* icon = _readIcon.get()) icon->SetActive(true);
}

void SpaceMemoBtn::ClearBtn() {
  _memoID.clear();
  _senderNickName.clear();
  SetActiveReadMeUI(false);
}

void SpaceMemoBtn::SetActiveReadMeUI(bool value) {
  if (Engine::GameObject* icon = _readIcon.get()) icon->SetActive(value);
  if (Engine::GameObject* badge = _readMeUI.get()) badge->SetActive(value);
}

void SpaceMemoBtn::SetHighlight(bool value) {
  Engine::Highlighter* outline = _highlighter.get();
  if (!outline) return;
  if (value)
    outline->ConstantOn();
  else
    outline->ConstantOff();
}

// Does nothing without a home or its list. The button passed on is the home's unwritten post-it,
// not the one the player stands at, so that is where a new memo goes.
void SpaceMemoBtn::OpenMemoList(const std::optional<std::vector<Engine::GameObject*>>& hide) {
  HomeManager* home = HomeManager::Instance();
  SpaceMemoListUI* list = home ? home->MemoListUI() : nullptr;
  if (list) list->Show(hide, home->NonWritedMemo());
}

void SpaceMemoBtn::OnStartInteraction() {
  if (Engine::GameObject* button = _interactionBtnObj.get()) button->SetActive(true);
  UI::HomeInteractionBtnGroup* hud = UI::HomeInteractionBtnGroup::Instance();
  SpaceMemoManager* store = SpaceMemoManager::Instance();
  const Engine::Ref<SpaceMemoBtn> self(this);
  if (IsWritedMemo()) {
    // A memo the player sent gets neither the guide talk nor the bell, but it can still be read
    // through the HUD button.
    if (!store->IsSentMemo(_memoID)) {
      if (ShouldGuideToRead) {
        // Cleared before the talk starts, so meeting another post-it while it plays does not start
        // it again.
        ShouldGuideToRead = false;
        // The nickname is text a user chose and it goes into a rich text line, so its markup is
        // escaped. The talk runs on after this call returns, hence the copy in the lambda.
        const std::string sender = Engine::RichTextMarkup::Escape(_senderNickName);
        DialogNPCTalkPlayer::PlayEventTalk(kGuideNpc, kReadGuideTalk, {}, {}, {}, {},
                                           [sender](int, int, const std::string& line) {
                                             return TextFormat::Format(line, {sender});
                                           })
            .Forget();
      }
      PlayBellAni();
    }
    if (hud) hud->ShowSpaceMemoBtn([self] {
      if (self) self->ReadMemo();
    });
    // A written post-it stops here; the writing guide and the list button below are for an empty
    // one.
    return;
  }
  if (ShouldGuideToWrite) {
    ShouldGuideToWrite = false;
    DialogNPCTalkPlayer::PlayEventTalk(kGuideNpc, kWriteGuideTalk).Forget();
  }
  // Nothing is passed to hide, so the list keeps the set of objects it was last given.
  if (hud) hud->ShowSpaceMemoBtn([] { OpenMemoList(std::nullopt); });
  if (store->HasUnReadMemo()) PlayBellAni();
}

void SpaceMemoBtn::OnFinshInteraction() {
  StopBellAni();
  if (Engine::GameObject* button = _interactionBtnObj.get()) button->SetActive(false);
  if (UI::HomeInteractionBtnGroup* hud = UI::HomeInteractionBtnGroup::Instance()) hud->ShowHomeEditBtn();
}

void SpaceMemoBtn::OnClickInteractionBtn() {
  OpenMemoList(std::vector<Engine::GameObject*>{_interactionBtnObj.get()});
}

// Confirming a reply leaves the post-it list closed, while confirming a memo opens it again. These
// two handlers replace the ones set for an earlier memo.
void SpaceMemoBtn::AssignAction() {
  HomeManager* home = HomeManager::Instance();
  MemoUI* panel = home ? home->spaceMemoUI() : nullptr;
  if (!panel) return;
  const Engine::Ref<SpaceMemoListUI> list(home->MemoListUI());
  panel->OnClickReplyClose = [list] {
    if (list) list->OnClickReplyConfirmBtn();
  };
  panel->OnClickConfirmClose = [list] {
    if (list) list->OnClickMemoConfirmBtn();
  };
  // The panel's events fire once and then drop their listeners: one refresh per reading.
  panel->OnClickCloseEvent.Add([] { SpaceMemoManager::Instance()->UpdateMemoList(); });
}

void SpaceMemoBtn::PrepareReadMemo() {
  if (HomeManager* home = HomeManager::Instance()) home->PrepareReadMemo(this);
}

// The panel is filled when the details arrive, and it calls back to have its buttons bound. If the
// request fails, the post-it is closed first and OnFailReadMemo runs after that.
void SpaceMemoBtn::OnOpened() {
  const Engine::Ref<SpaceMemoBtn> self(this);
  Network::NetworkManager::Instance()->GetMemoInfomation(
      _memoID,
      [self](const Network::GetMemoInfomationResult& details) {
        if (!self) return;
        HomeManager* home = HomeManager::Instance();
        MemoUI* panel = home ? home->spaceMemoUI() : nullptr;
        if (!panel) return;
        panel->ShowMemo(details, self.get(), [self] {
          if (self) self->AssignAction();
        });
      },
      [self](const std::string&) {
        if (self) self->CloseMemo([self] {
          if (self) self->OnFailReadMemo();
        });
      });
}

// The panel is brought back before the home removes this post-it. Keep the removal last, since the
// object may not outlive it.
void SpaceMemoBtn::OnFailReadMemo() {
  HomeManager* home = HomeManager::Instance();
  if (!home) return;
  if (MemoUI* panel = home->spaceMemoUI()) panel->Appear();
  home->RemoveSpaceMemo(this);
}

// The memo is cleared before onClosed runs, so the home's handler already sees an empty MemoID.
void SpaceMemoBtn::OnClosed() {
  ClearBtn();
  if (onClosed) onClosed();
}

}  // namespace Plimora
