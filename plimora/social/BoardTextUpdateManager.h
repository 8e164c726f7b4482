// BoardTextUpdateManager: the talk board of a studio exhibition as it stands in the world: it finds
// the exhibition's discussion thread, writes the thread's last reply on its headline and the replies
// ranked by likes on its slots, and takes the talk-board popup's replies when the popup closes. A
// scene holds at most one; owned by its GameObject; main thread only.
//
//   if (BoardTextUpdateManager* board = BoardTextUpdateManager::Instance()) board->UpdateText(replies);
#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/backend/BoardType.h"
#include "plimora/backend/ThreadReplyRecords.h"

namespace Plimora {

class BoardTextUpdateManager : public Engine::Behaviour {
 public:
  static constexpr std::int32_t thread_Count = 100;
  // What a slot shows of a reply, as the popup's cell does.
  static constexpr int kTextShown = 35;

  // Set on the template: the headline, the ranked slots in order, and the exhibition's board.
  Engine::Ref<Engine::TextMesh> topBoardText;
  std::vector<Engine::Ref<Engine::TextMesh>> boardTextList;
  Network::BoardType boardType = Network::BoardType::NonType;

  BoardTextUpdateManager() = default;
  BoardTextUpdateManager(const BoardTextUpdateManager& other);

  // The scene's board, or null when it has none.
  static BoardTextUpdateManager* Instance();
  // The exhibition's thread: that of the last of its room's boards that is this board; 0 for another
  // board, a room without it or a room that cannot be read.
  static Engine::Task<std::int32_t> GetThreadSeqNo(Network::BoardType type);

  // 0 until the thread is known.
  std::int32_t ThreadSeqNo() const { return threadSeqNo_; }
  void SetThreadSeqNo(std::int32_t threadSeqNo) { threadSeqNo_ = threadSeqNo; }
  // The last reply of the list on the headline; the replies by likes, most first (equal ones in
  // list order), on the slots; slots beyond them emptied.
  void UpdateText(const std::vector<Network::ThreadReplyDetail>& replies);

  void Start() override;

 private:
  static Engine::Task<> Load(Engine::Ref<BoardTextUpdateManager> self);

  static inline Engine::Ref<BoardTextUpdateManager> instance_;
  std::int32_t threadSeqNo_ = 0;
};

}  // namespace Plimora
