/*
 * Shows one memo as a note and starts both reading and deleting it. Init fills the note and stores
 * the click action; a click first registers the deletion with the list and then runs that action,
 * which opens the reader. Clear deactivates the note, which marks it as free for the list to fill
 * again through Init.
 */
#include "plimora/campus/OrgMemoCell.h"

#include <utility>

#include "engine/math/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/campus/OrgMemoListUI.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/social/MemoUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace Build = UI::UIBuild;

void OrgMemoCell::Awake() {
  // The index must stay below the number of colours, so Range has to exclude its upper bound: four
  // colours need 0 to 3. Init leaves the colour alone, so a reused note keeps the one it has.
  if (_bgImage && !_bgSprites.empty())
    _bgImage->SetColor(_bgSprites[Engine::Random::Range(0, static_cast<int>(_bgSprites.size()))]);
}

void OrgMemoCell::Init(const Network::WorkMemoInfo& info, ClickAction onClickCellAction) {
  _info = info;
  _onClickAction = std::move(onClickCellAction);
  if (_sender) _sender->SetText("From." + Engine::RichTextMarkup::Escape(info.workMemoSendUserNickname));
  if (_memoText) _memoText->SetText(Engine::RichTextMarkup::Escape(info.workMemoTextContent));
  // A reused note could still carry the tick of its former memo, which would put the new memo into
  // the next deletion.
  DeSelect();
}

void OrgMemoCell::Select() {
  if (_selectToggle) _selectToggle->SetIsOn(true);
}

void OrgMemoCell::DeSelect() {
  if (_selectToggle) _selectToggle->SetIsOn(false);
}

void OrgMemoCell::ShowSelectToggle() {
  if (_toggleParent) _toggleParent->SetActive(true);
}

void OrgMemoCell::HideSelectToggle() {
  if (_toggleParent) _toggleParent->SetActive(false);
}

void OrgMemoCell::Clear() {
  if (_sender) _sender->SetText("");
  if (_memoText) _memoText->SetText("");
  DeSelect();
  // TakeCell recognises a free note by its being inactive. The old memo and click action stay
  // stored until the next Init replaces them.
  gameObject()->SetActive(false);
}

void OrgMemoCell::OnClickMemoCell() {
  // The memo and sender numbers are captured by value because the list is rebuilt while the reader
  // opens, and this note may hold another memo by the time delete is pressed. Being inactive does
  // not stop it from sending the request.
  if (ZurIduzCanvas* canvas = ZurIduzCanvas::Instance(); canvas && canvas->OrgMemoList())
    canvas->OrgMemoList()->OnClickCellDelete = [self = Engine::Ref<OrgMemoCell>(this), seq = _info.workMemoSeqNo,
                                                user = _info.workMemoSendUserSeqNo] {
      if (self) self->Delete(seq, user);
    };
  // Runs after the deletion is registered, since it opens the reader whose delete button uses it.
  if (_onClickAction) _onClickAction(_info);
}

void OrgMemoCell::Delete(const std::string& memoSeq, const std::string& userSeq) {
  Network::NetworkManager::Instance()->DeleteWorkMemo(
      memoSeq, userSeq,
      [] {
        // The callback captures nothing of the note and finds the panel anew, so it works even if
        // the note is gone when the answer comes. On failure nothing is done and the reader stays
        // open.
        ZurIduzCanvas* canvas = ZurIduzCanvas::Instance();
        if (MemoUI* panel = canvas ? canvas->OrgMemoUI() : nullptr) panel->OnClickMemoConfirmBtn();
      },
      {});
}

void OrgMemoCell::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {220, 220});
  auto* cell = root.AddComponent<OrgMemoCell>();
  cell->_bgSprites = {Engine::Color(1, 0.95f, 0.6f), Engine::Color(0.75f, 0.92f, 1), Engine::Color(1, 0.8f, 0.85f),
                      Engine::Color(0.8f, 1, 0.8f)};
  cell->_bgImage = Build::Fill(root, cell->_bgSprites.front());
  root.AddComponent<Engine::Button>()->onClick.AddPersistentListener([self = Engine::Ref<OrgMemoCell>(cell)] {
    if (self) self->OnClickMemoCell();
  });
  cell->_memoText = Build::MakeLabel("MemoText", root.transform(), "", {200, 140}, 28);
  cell->_sender = Build::MakeLabel("Sender", root.transform(), "", {200, 40}, 24);
  cell->_sender->rectTransform()->SetAnchoredPosition({0, -85});
  Engine::RectTransform* tick = Build::Child("SelectToggle", root.transform(), {50, 50}, {80, 80});
  Build::Fill(*tick->gameObject(), Engine::Color(1, 1, 1, 0.9f));
  cell->_selectToggle = tick->gameObject()->AddComponent<Engine::Toggle>();
  // The tick is its own parent here, so hiding it hides the whole toggle. Its on state is separate
  // from that, and IsSelected reads it even while hidden.
  cell->_toggleParent = tick->gameObject();
  tick->gameObject()->SetActive(false);
}

}  // namespace Plimora
