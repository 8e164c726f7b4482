// SecretTalkCell: one reply of the secret talk, anonymous: its text, its good and bad counts, the
// user's own mark, and either the edit and delete buttons (the user's own reply, by the server's
// "myReplyYn") or the report button. Made from the template kTemplate by the talk panel, which pools
// them. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/backend/ThreadReplyRecords.h"

namespace Plimora {

class SecretTalkUI;

class SecretTalkCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/SecretTalkCell";

  // ---- set on the template ----
  Engine::Ref<Engine::Text> commentText;
  Engine::Ref<Engine::GameObject> reportBtn;
  Engine::Ref<Engine::GameObject> myCommentBtn;
  Engine::Ref<Engine::GameObject> thumbsUpImg;
  Engine::Ref<Engine::Text> thumbsUpCount;
  Engine::Ref<Engine::GameObject> thumbsDownImg;
  Engine::Ref<Engine::Text> thumbsDownCount;

  SecretTalkCell() = default;
  SecretTalkCell(const SecretTalkCell& other)
      : Engine::Behaviour(other),
        commentText(other.commentText),
        reportBtn(other.reportBtn),
        myCommentBtn(other.myCommentBtn),
        thumbsUpImg(other.thumbsUpImg),
        thumbsUpCount(other.thumbsUpCount),
        thumbsDownImg(other.thumbsDownImg),
        thumbsDownCount(other.thumbsDownCount) {}

  const Network::ThreadReplyDetail& Info() const { return _info; }
  int ThreadSeqNo() const { return _threadSeqNo; }
  int ReplySeqNo() const { return _info.replySeqNo; }
  // The text the cell shows, as written.
  const std::string& ShownText() const { return _shownText; }

  void InitComment(const Network::ThreadReplyDetail& info, int threadSeqNo);
  void UpdateComment();
  void UpdateFeedbackCnt();
  void UpdateBtns(bool isMyReply);
  void UpdateFeedImg();
  void OnClickThumbsUpBtn();
  void OnClickThumbsDownBtn();
  void OnClickReportBtn();
  void OnClickEditBtn();
  void OnClickDeleteBtn();
  void EditCell(const std::string& edit_comment);
  void Delete();

  static void BuildTemplate(Engine::GameObject& root);

 private:
  void ShowText(const std::string& text);
  void Mark(const std::string& code, void (SecretTalkUI::*give)(SecretTalkCell*));

  Network::ThreadReplyDetail _info;
  int _threadSeqNo = -1;
  std::string _shownText;
};

}  // namespace Plimora
