// ZurIduzSecretRoom: one of the secret lobby's three rooms, a campus module with a session of its own
// ("_Room"). It shows the slot the lobby hands it: an empty slot blocks the entrance and invites the
// player to open a room; a thread opens it under the thread's title. Inside, it keeps every reply of
// the thread, newest first, collected page by page (four a page) from the last page to the first,
// and its talk board shows the best and the two newest others. The talk panel writes, edits, rates
// and deletes replies through it. Only the employee who opened the room is offered to close it.
// Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/backend/SecretRoomRecords.h"
#include "plimora/backend/ThreadReplyRecords.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduzSecretTalkBoard.h"
#include "plimora/ui/DisappearObject.h"
#include "plimora/world/IInteraction.h"

namespace Engine {
struct PlaceNode;
}

namespace Plimora {

class ZurIduzSecretLobby;

class ZurIduzSecretRoom : public ZurIduzModule, public virtual IInteraction {
 public:
  static constexpr const char* kEmptySign = "비밀의 방을 만들어 보세요!";
  static constexpr const char* kDeleteAsk = "비밀의 방을\n 삭제하시겠습니까?";
  static constexpr int kRepliesPerPage = 4;

  // ---- set in the scene ----
  Engine::Ref<Engine::GameObject> _roomInSide;
  Engine::Ref<Engine::TextMesh> _threadTitleText;
  Engine::Ref<Engine::GameObject> _block;
  int _roomNo = 0;
  UI::DisappearObject _disappearObj;
  Engine::Ref<ZurIduzSecretTalkBoard> _board;

  Engine::Event<> OnChangeReplyList;

  ZurIduzSecretRoom() = default;
  ZurIduzSecretRoom(const ZurIduzSecretRoom& other)
      : ZurIduzModule(other),
        _roomInSide(other._roomInSide),
        _threadTitleText(other._threadTitleText),
        _block(other._block),
        _roomNo(other._roomNo),
        _disappearObj(other._disappearObj),
        _board(other._board) {}

  std::string_view _moduleSession() const override { return "_Room"; }
  bool ShouldShowParkBotButton() const override { return false; }

  const Network::SecretRoomThread& Info() const { return _info; }
  const std::optional<Network::ThreadDetail>& ThreadDetail() const { return _threadDetail; }
  const std::vector<Network::ThreadReplyDetail>& AllInfo() const { return _allInfo; }
  int TotalPageCount() const { return _totalPageCnt; }

  void Init(Network::SecretRoomThread info);
  void UpdateRoom();
  void SetActiveEntrace(bool value);

  void OnStartInteraction() override;
  void OnFinshInteraction() override;
  void ShowDeletePopUp();
  void DeleteThread();

  void OnEnterMoudle() override;
  void OnExitMoudle() override;

  void UpdateInfo();
  // onFail runs when the backend refuses the post.
  void RegistReply(std::string replyContent, std::function<void()> onFail = {});
  void UpdateReply(int replySeqNo, std::string updatedContent);
  void SetThreadReplyFeedback(int replySeqNo, int code, std::function<void()> onSuccess,
                              std::function<void()> onFail);
  void DeleteReply(int replySeqNo, std::function<void()> onSuccess, std::function<void()> onFail);
  // The first reply with the highest good count, newest first; none for no replies.
  const Network::ThreadReplyDetail* GetMostGoodReply() const;

  // The room's sign, barrier, interior and talk board under a module zone's object (the layout's
  // field "roomNo" numbers it), with the interior hidden.
  static ZurIduzSecretRoom* Build(Engine::GameObject& made, const Engine::PlaceNode& node);

 private:
  using Self = Engine::Ref<ZurIduzSecretRoom>;
  static Engine::Task<> FetchDetail(Self self, int threadSeqNo);
  static Engine::Task<> FetchFirstPage(Self self);
  static Engine::Task<> GetAllReply(Self self);
  static Engine::Task<> Post(Self self, std::string text, std::function<void()> onFail);
  static Engine::Task<> Edit(Self self, int replySeqNo, std::string text);
  static Engine::Task<> Feedback(Self self, int replySeqNo, int code, std::function<void()> onSuccess,
                                 std::function<void()> onFail);
  static Engine::Task<> Remove(Self self, int replySeqNo, std::function<void()> onSuccess,
                               std::function<void()> onFail);
  ZurIduzSecretLobby* Lobby() const;
  void SetReplyList(Network::PostListInBoard<Network::ThreadReplyDetail> page);
  void OnFailedUpdateReplyList();
  void ClearReplies();
  void AddReplyToList(const Network::ThreadReplyDetail& reply);
  void SortReplies();

  Network::SecretRoomThread _info;
  std::optional<Network::ThreadDetail> _threadDetail;
  Network::PostListInBoard<Network::ThreadReplyDetail> _threadReplyList;
  int _totalPageCnt = 0;
  std::vector<Network::ThreadReplyDetail> _allInfo;
  std::unordered_map<std::int32_t, std::size_t> _replyIndex;  // replySeqNo -> entry of _allInfo
};

}  // namespace Plimora
