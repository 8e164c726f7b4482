// SecretTalkUI: the full, anonymous reply list of one secret room: the room's topic and expiry, one
// cell per reply, oldest first, and the ways to write, edit, rate, report and delete. It works
// through the room and redraws whenever the room announces a rebuilt list. Cells are pooled and
// never destroyed. Owned by its GameObject on the secret-room canvas; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "plimora/backend/ThreadReplyRecords.h"
#include "plimora/social/FeedbackCode.h"

namespace Plimora {

class SecretTalkCell;
class ZurIduzSecretRoom;

class SecretTalkUI : public Engine::Behaviour {
 public:
  static constexpr const char* kUntil = " 까지";

  // ---- set on the template ----
  Engine::Ref<Engine::Scrollbar> _scrollbar;
  std::string secretTalkCellBlueprint;
  Engine::Ref<Engine::Text> meetingTopic;
  Engine::Ref<Engine::Text> meetingTag;
  Engine::Ref<Engine::Text> meetingTime;
  Engine::Ref<Engine::Transform> commentList;
  Engine::Ref<Engine::GameObject> commentEmptyText;

  std::string m_comment;
  Engine::Ref<SecretTalkCell> select_cell;

  SecretTalkUI() = default;
  SecretTalkUI(const SecretTalkUI& other)
      : Engine::Behaviour(other),
        _scrollbar(other._scrollbar),
        secretTalkCellBlueprint(other.secretTalkCellBlueprint),
        meetingTopic(other.meetingTopic),
        meetingTag(other.meetingTag),
        meetingTime(other.meetingTime),
        commentList(other.commentList),
        commentEmptyText(other.commentEmptyText) {}

  ZurIduzSecretRoom* TargetRoom() const;
  const std::vector<Engine::Ref<SecretTalkCell>>& CellPool() const { return _cellPool; }

  void OpenSecretTalk(ZurIduzSecretRoom* targetRoom);
  void SetTopic(const std::string& tag, const std::string& topic, const std::string& time);
  void UpdateUI() { UpdateCommentList(); }
  void UpdateCommentList();
  void CreateTalkCell(const Network::ThreadReplyDetail* info);
  void ClearCells();
  void OnClickWriteComment();
  void SendComment(const std::string& my_comment);
  void UpdateReply(SecretTalkCell* cell, const std::string& updatedContents);
  void UploadUPCount(SecretTalkCell* cell) { SendFeedback(cell, FeedbackCode::GoodCode); }
  void UploadDownCount(SecretTalkCell* cell) { SendFeedback(cell, FeedbackCode::BadCode); }
  void DeleteFeedback(SecretTalkCell* cell) { SendFeedback(cell, FeedbackCode::DeleteCode); }
  void OnCommentDelete(SecretTalkCell* cell);
  void OnClickDeleteConfirm();
  void OnClickClose();
  void OnDestroy() override;

  // The panel, hidden, under `parent`.
  static SecretTalkUI* BuildPanel(Engine::Transform* parent);

 private:
  void SendFeedback(SecretTalkCell* cell, FeedbackCode code);
  void StopListening();

  Engine::Ref<ZurIduzSecretRoom> _targetRoom;
  std::vector<Engine::Ref<SecretTalkCell>> _cellPool;
  Engine::EventHandle _listener = 0;
};

}  // namespace Plimora
