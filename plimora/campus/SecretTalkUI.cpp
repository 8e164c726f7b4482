/*
 * Shows the talk of one room and passes the user's replies, edits, marks and deletions on to that
 * room. OpenSecretTalk sets _targetRoom, fills the list and listens for changes of the room's
 * replies, each of which calls UpdateUI. Marks and deletions ask the room to fetch itself again
 * when they end, so the cells are redrawn from its records and not patched here. Cells are pooled:
 * an inactive one is free, an active one is in use.
 */
#include "plimora/campus/SecretTalkUI.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/SecretTalkCell.h"
#include "plimora/campus/SecretTalkComment.h"
#include "plimora/campus/ZurIduzSecretRoom.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// The callback holds a Ref, so an answer that arrives after the room is gone does nothing. Callers
// pass it for success and for failure alike, which brings the list back to the server's state in
// either case.
std::function<void()> Refetch(ZurIduzSecretRoom* room) {
  return [room = Engine::Ref<ZurIduzSecretRoom>(room)] {
    if (room) room->UpdateInfo();
  };
}

}  // namespace

void SecretTalkUI::OpenSecretTalk(ZurIduzSecretRoom* targetRoom) {
  // Must run before _targetRoom changes, since the listener is removed from the room still stored
  // there.
  StopListening();
  _targetRoom = targetRoom;
  UpdateCommentList();
  gameObject()->SetActive(true);
  // A null room still opens the panel, with the empty notice and nothing to listen to.
  if (!targetRoom) return;
  const Network::SecretRoomThread& info = targetRoom->Info();
  SetTopic("", info.threadTitleName.value_or(""), info.threadExpiryDatetime.value_or(""));
  // Clear drops all listeners of the room, so after the next step this panel is the only one.
  targetRoom->OnChangeReplyList.Clear();
  _listener = targetRoom->OnChangeReplyList.Add([self = Engine::Ref<SecretTalkUI>(this)] {
    if (self) self->UpdateUI();
  });
  if (_scrollbar) _scrollbar->SetValue(1);
}

void SecretTalkUI::StopListening() {
  if (_targetRoom) _targetRoom->OnChangeReplyList.Remove(_listener);
  _listener = 0;
}

void SecretTalkUI::OnDestroy() { StopListening(); }

void SecretTalkUI::SetTopic(const std::string& tag, const std::string& topic, const std::string& time) {
  // Topic and time come from the room's record, so markup in them is escaped and shows as plain
  // characters.
  if (meetingTopic) meetingTopic->SetText(Engine::RichTextMarkup::Escape(topic));
  if (meetingTag) meetingTag->SetText(tag);
  if (meetingTime) meetingTime->SetText(Engine::RichTextMarkup::Escape(time) + kUntil);
}

void SecretTalkUI::UpdateCommentList() {
  // Frees all cells first, so each fill takes them from the start of the pool in the same order.
  ClearCells();
  if (commentEmptyText) commentEmptyText->SetActive(false);
  const std::vector<Network::ThreadReplyDetail>* replies = _targetRoom ? &_targetRoom->AllInfo() : nullptr;
  if (!replies || replies->empty()) {
    if (commentEmptyText) commentEmptyText->SetActive(true);
    return;
  }
  // Walks the list backwards: replies 10, 11, 12 are placed as 12, 11, 10.
  for (auto reply = replies->rbegin(); reply != replies->rend(); ++reply) CreateTalkCell(&*reply);
}

void SecretTalkUI::CreateTalkCell(const Network::ThreadReplyDetail* info) {
  if (!info || !_targetRoom) return;
  SecretTalkCell* cell = nullptr;
  for (const Engine::Ref<SecretTalkCell>& pooled : _cellPool)
    if (pooled && !pooled->gameObject()->activeSelf()) {
      cell = pooled.get();
      break;
    }
  if (cell) {
    cell->gameObject()->SetActive(true);
  } else {
    // Only when no pooled cell is free: with 3 cells in the pool and 5 replies, 3 are reused and 2
    // are made. If the template can't be loaded or lacks the component, the reply is logged as an
    // error and left out.
    Engine::AssetPtr<Engine::GameObject> model =
        ResourceManager::Load<Engine::GameObject>(secretTalkCellBlueprint, ".blueprint");
    Engine::GameObject* made = model ? Engine::Instantiate(model, commentList.get(), false) : nullptr;
    cell = made ? made->GetComponent<SecretTalkCell>() : nullptr;
    if (!cell) {
      Engine::Debug::LogError("SecretTalkUI: no template " + secretTalkCellBlueprint);
      return;
    }
    // A new cell has to be active, or the next call would find it free in the pool and overwrite
    // it.
    made->SetActive(true);
    _cellPool.emplace_back(cell);
  }
  // The cell gets the thread number along with the record, so that SecretTalkReport can read both
  // numbers from the cell alone.
  cell->InitComment(*info, _targetRoom->Info().threadSeqNoInt());
}

void SecretTalkUI::ClearCells() {
  for (const Engine::Ref<SecretTalkCell>& cell : _cellPool)
    if (cell) cell->gameObject()->SetActive(false);
}

void SecretTalkUI::OnClickWriteComment() {
  SecretRoomCanvas* canvas = SecretRoomCanvas::Instance();
  if (canvas && canvas->secretTalkComment) canvas->secretTalkComment->InputFieldInit();
}

void SecretTalkUI::SendComment(const std::string& my_comment) {
  m_comment = my_comment;
  if (!_targetRoom) return;
  // A refused post gives the text back to the input for another try.
  _targetRoom->RegistReply(my_comment, [text = my_comment] {
    // The canvas is looked up when the refusal arrives, as it may be gone by then. Text already
    // pending wins over the refused one, so a newer draft is not overwritten.
    SecretRoomCanvas* canvas = SecretRoomCanvas::Instance();
    if (canvas && canvas->secretTalkComment && canvas->secretTalkComment->comment.empty())
      canvas->secretTalkComment->comment = text;
  });
}

// The edited cell already shows the new text, so unlike marks and deletion no refetch is passed
// along.
void SecretTalkUI::UpdateReply(SecretTalkCell* cell, const std::string& updatedContents) {
  if (cell && _targetRoom) _targetRoom->UpdateReply(cell->ReplySeqNo(), updatedContents);
}

void SecretTalkUI::SendFeedback(SecretTalkCell* cell, FeedbackCode code) {
  if (!cell || !_targetRoom) return;
  ZurIduzSecretRoom* room = _targetRoom.get();
  room->SetThreadReplyFeedback(cell->ReplySeqNo(), static_cast<int>(code), Refetch(room), Refetch(room));
}

// Remembers the cell and shows the popup; the deletion waits for OnClickDeleteConfirm.
void SecretTalkUI::OnCommentDelete(SecretTalkCell* cell) {
  select_cell = cell;
  SecretRoomCanvas* canvas = SecretRoomCanvas::Instance();
  if (canvas && canvas->deletePopup) canvas->deletePopup->SetActive(true);
}

void SecretTalkUI::OnClickDeleteConfirm() {
  SecretRoomCanvas* canvas = SecretRoomCanvas::Instance();
  if (select_cell && _targetRoom) {
    ZurIduzSecretRoom* room = _targetRoom.get();
    room->DeleteReply(select_cell->ReplySeqNo(), Refetch(room), Refetch(room));
  }
  // The popup closes even when the cell or the room is gone and nothing was sent.
  if (canvas && canvas->deletePopup) canvas->deletePopup->SetActive(false);
}

// Only hides. The listener and the cells stay until the next OpenSecretTalk replaces them or
// OnDestroy removes the listener.
void SecretTalkUI::OnClickClose() { gameObject()->SetActive(false); }

SecretTalkUI* SecretTalkUI::BuildPanel(Engine::Transform* parent) {
  Engine::RectTransform* rect = Build::Child("SecretTalkUI", parent, {1400, 1000});
  Engine::GameObject& root = *rect->gameObject();
  Build::Frame(root, Engine::Color(0.16f, 0.14f, 0.24f, 0.97f));
  auto* panel = root.AddComponent<SecretTalkUI>();
  Engine::Ref<SecretTalkUI> self(panel);
  panel->secretTalkCellBlueprint = SecretTalkCell::kTemplate;
  panel->meetingTag = Build::MakeLabel("MeetingTag", rect, "", {300, 60}, 28);
  panel->meetingTag->rectTransform()->SetAnchoredPosition({-520, 440});
  panel->meetingTopic = Build::MakeLabel("MeetingTopic", rect, "", {900, 80}, 40);
  panel->meetingTopic->rectTransform()->SetAnchoredPosition({0, 430});
  panel->meetingTime = Build::MakeLabel("MeetingTime", rect, "", {900, 50}, 26);
  panel->meetingTime->rectTransform()->SetAnchoredPosition({0, 370});
  Engine::RectTransform* view = Build::Child("Viewport", rect, {1240, 680}, {0, -10});
  auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
  scroll->SetHorizontal(false);
  scroll->SetViewport(view);
  // Anchored and pivoted at the top with no height of its own, so the list grows downwards as the
  // fitter adds height.
  Engine::RectTransform* content = Build::Child("CommentList", view, {1240, 0}, {0, 0}, {0.5f, 1}, {0.5f, 1});
  content->SetPivot({0.5f, 1});
  auto* stack = content->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  stack->SetSpacing(16);
  // Cells keep the 200 height of their template. With the spacing of 16, three cells take 632 and
  // fit the 680 view; four take 848 and scroll.
  stack->SetChildControlHeight(false);
  stack->SetChildForceExpandHeight(false);
  content->gameObject()->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
      Engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  panel->commentList = content;
  Engine::RectTransform* bar = Build::Child("Scrollbar", rect, {20, 680}, {650, -10});
  panel->_scrollbar = bar->gameObject()->AddComponent<Engine::Scrollbar>();
  scroll->SetVerticalScrollbar(panel->_scrollbar.get());
  panel->commentEmptyText = Build::MakeLabel("CommentEmptyText", rect, "아직 댓글이 없습니다.", {800, 80}, 34)->gameObject();
  panel->commentEmptyText->SetActive(false);
  Build::MakeButton("WriteButton", rect, "댓글 쓰기", {400, 100}, {-220, -420})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickWriteComment();
  });
  Build::MakeButton("CloseButton", rect, "닫기", {400, 100}, {220, -420})->onClick.AddPersistentListener([self] {
    if (self) self->OnClickClose();
  });
  root.SetActive(false);
  return panel;
}

ZurIduzSecretRoom* SecretTalkUI::TargetRoom() const { return _targetRoom.get(); }

}  // namespace Plimora
