/*
 * Shows one reply record and turns clicks on it into calls to the panels of the current canvas.
 * InitComment fills the cell and runs again whenever the cell is reused for another reply. Marks
 * and deletion go to SecretTalkUI and reports to SecretTalkReport. An edit goes first to
 * SecretTalkComment, which comes back through EditCell with the new text. Without a canvas a click
 * sends nothing.
 */
#include "plimora/campus/SecretTalkCell.h"

#include "engine/ui/RichTextMarkup.h"
#include "plimora/campus/SecretRoomCanvas.h"
#include "plimora/campus/SecretTalkComment.h"
#include "plimora/campus/SecretTalkReport.h"
#include "plimora/campus/SecretTalkUI.h"
#include "plimora/social/FeedbackCode.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

// Looked up on each use and not stored, so a cell never holds a panel of a former canvas. Null
// when there is no canvas or it has no talk panel.
SecretTalkUI* TalkUI() {
  SecretRoomCanvas* canvas = SecretRoomCanvas::Instance();
  return canvas ? canvas->secretTalkUI.get() : nullptr;
}

void ShowCellPart(Engine::GameObject* object, bool value) {
  if (object) object->SetActive(value);
}

// Kept as text because the reply record carries the user's mark as text;
// SecretTalkUI::SendFeedback passes the same code on as a number.
const std::string kGood = ToText(FeedbackCode::GoodCode);
const std::string kBad = ToText(FeedbackCode::BadCode);

}  // namespace

// Text, counts, buttons and mark bars are all written anew, so nothing remains of the reply a
// reused cell showed before.
void SecretTalkCell::InitComment(const Network::ThreadReplyDetail& info, int threadSeqNo) {
  _info = info;
  UpdateComment();
  UpdateFeedbackCnt();
  UpdateBtns(_info.myReply());
  UpdateFeedImg();
  _threadSeqNo = threadSeqNo;
}

// Both forms are needed. The label gets the escaped one, so that markup typed by a user appears as
// plain characters; the edit input starts from ShownText, which must be free of escapes.
void SecretTalkCell::ShowText(const std::string& text) {
  _shownText = text;
  if (commentText) commentText->SetText(Engine::RichTextMarkup::Escape(text));
}

void SecretTalkCell::UpdateComment() { ShowText(_info.replyDetailContent.value_or("")); }

void SecretTalkCell::UpdateFeedbackCnt() {
  if (thumbsUpCount) thumbsUpCount->SetText(std::to_string(_info.feedbackGoodCount));
  if (thumbsDownCount) thumbsDownCount->SetText(std::to_string(_info.feedbackBadCount));
}

// Exactly one of the two shows; BuildTemplate puts both at the same place.
void SecretTalkCell::UpdateBtns(bool isMyReply) {
  ShowCellPart(reportBtn.get(), !isMyReply);
  ShowCellPart(myCommentBtn.get(), isMyReply);
}

void SecretTalkCell::UpdateFeedImg() {
  const std::string mark = _info.myReplyFeedbackCode.value_or("");
  ShowCellPart(thumbsUpImg.get(), mark == kGood);
  ShowCellPart(thumbsDownImg.get(), mark == kBad);
}

// The button of the mark already given takes it back; otherwise its own mark replaces any other.
void SecretTalkCell::Mark(const std::string& code, void (SecretTalkUI::*give)(SecretTalkCell*)) {
  // With the good mark already given, thumbs-up calls DeleteFeedback; with the bad mark given,
  // thumbs-up calls UploadUPCount. A reply without a mark has an empty optional, which equals no
  // string, so it takes the second branch too.
  if (SecretTalkUI* talk = TalkUI()) {
    if (_info.myReplyFeedbackCode == code)
      talk->DeleteFeedback(this);
    else
      (talk->*give)(this);
  }
  // The new counts come with the room's rebuilt list.
  UpdateFeedbackCnt();
  UpdateFeedImg();
}

void SecretTalkCell::OnClickThumbsUpBtn() { Mark(kGood, &SecretTalkUI::UploadUPCount); }
void SecretTalkCell::OnClickThumbsDownBtn() { Mark(kBad, &SecretTalkUI::UploadDownCount); }

void SecretTalkCell::OnClickReportBtn() {
  SecretRoomCanvas* canvas = SecretRoomCanvas::Instance();
  if (canvas && canvas->secretTalkReport) canvas->secretTalkReport->ReportInit(this);
}

void SecretTalkCell::OnClickEditBtn() {
  SecretRoomCanvas* canvas = SecretRoomCanvas::Instance();
  if (canvas && canvas->secretTalkComment) canvas->secretTalkComment->InputFieldInit(this);
}

// Only asks. The request leaves from SecretTalkUI::OnClickDeleteConfirm, once the popup is
// confirmed.
void SecretTalkCell::OnClickDeleteBtn() {
  if (SecretTalkUI* talk = TalkUI()) talk->OnCommentDelete(this);
}

// The new text shows at once, before the server has answered. _info keeps the old text, so
// UpdateComment would bring that back until InitComment delivers a fresh record.
void SecretTalkCell::EditCell(const std::string& edit_comment) {
  ShowText(edit_comment);
  if (SecretTalkUI* talk = TalkUI()) talk->UpdateReply(this, edit_comment);
}

// Hiding is enough to give the cell back to the pool: SecretTalkUI::CreateTalkCell takes an
// inactive cell for the next reply.
void SecretTalkCell::Delete() { gameObject()->SetActive(false); }

void SecretTalkCell::BuildTemplate(Engine::GameObject& root) {
  Build::Place(root, {1200, 200});
  Build::Frame(root, Engine::Color(0.96f, 0.95f, 0.99f));
  auto* cell = root.AddComponent<SecretTalkCell>();
  Engine::Ref<SecretTalkCell> self(cell);
  Engine::Transform* at = root.transform();
  cell->commentText = Build::MakeLabel("CommentText", at, "", {780, 180}, 30);
  cell->commentText->rectTransform()->SetAnchoredPosition({-190, 0});
  // Makes a click listener from a method pointer. The listener copies both self and click, so it
  // can outlive this function, and it does nothing once the cell is gone.
  auto on = [self](void (SecretTalkCell::*click)()) {
    return [self, click] {
      if (self) (self.get()->*click)();
    };
  };
  Engine::Button* up = Build::MakeButton("ThumbsUpBtn", at, "좋아요", {150, 70}, {320, 40});
  up->onClick.AddPersistentListener(on(&SecretTalkCell::OnClickThumbsUpBtn));
  cell->thumbsUpImg = Build::Child("ThumbsUpImg", up->transform(), {150, 8}, {0, -40})->gameObject();
  Build::Fill(*cell->thumbsUpImg, Engine::Color(0.3f, 0.6f, 0.95f));
  cell->thumbsUpCount = Build::MakeLabel("ThumbsUpCount", at, "0", {80, 70}, 28);
  cell->thumbsUpCount->rectTransform()->SetAnchoredPosition({440, 40});
  Engine::Button* down = Build::MakeButton("ThumbsDownBtn", at, "싫어요", {150, 70}, {320, -40});
  down->onClick.AddPersistentListener(on(&SecretTalkCell::OnClickThumbsDownBtn));
  cell->thumbsDownImg = Build::Child("ThumbsDownImg", down->transform(), {150, 8}, {0, -40})->gameObject();
  Build::Fill(*cell->thumbsDownImg, Engine::Color(0.95f, 0.4f, 0.35f));
  cell->thumbsDownCount = Build::MakeLabel("ThumbsDownCount", at, "0", {80, 70}, 28);
  cell->thumbsDownCount->rectTransform()->SetAnchoredPosition({440, -40});
  Engine::Button* report = Build::MakeButton("ReportBtn", at, "신고", {100, 70}, {540, 0});
  report->onClick.AddPersistentListener(on(&SecretTalkCell::OnClickReportBtn));
  cell->reportBtn = report->gameObject();
  // Edit and delete share this parent, so UpdateBtns switches the two with one flag.
  Engine::RectTransform* mine = Build::Child("MyCommentBtn", at, {110, 170}, {540, 0});
  Build::MakeButton("EditBtn", mine, "수정", {100, 70}, {0, 42})
      ->onClick.AddPersistentListener(on(&SecretTalkCell::OnClickEditBtn));
  Build::MakeButton("DeleteBtn", mine, "삭제", {100, 70}, {0, -42})
      ->onClick.AddPersistentListener(on(&SecretTalkCell::OnClickDeleteBtn));
  cell->myCommentBtn = mine->gameObject();
}

}  // namespace Plimora
