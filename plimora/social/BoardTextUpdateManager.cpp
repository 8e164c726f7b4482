/*
 * Loads an exhibition's replies once at start and writes them to text meshes. Start launches Load,
 * which maps the board type to a room, looks up the thread there, requests one page of replies and
 * passes it to UpdateText. UpdateText can also be called directly with a list from elsewhere. The
 * board may be destroyed during a wait, so Load is static and tests its Ref after each one.
 */
#include "plimora/social/BoardTextUpdateManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/TextUnits.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/media/ExhibitionType.h"

namespace Plimora {
namespace {

ExhibitionType RoomOf(Network::BoardType type) {
  switch (type) {
    case Network::BoardType::Tivra: return ExhibitionType::Tivra;
    case Network::BoardType::Pairquest: return ExhibitionType::Pairquest;
    default: return ExhibitionType::NonType;
  }
}

std::string Shown(const Network::ThreadReplyDetail& reply) {
  return Engine::TextUnits::TruncateUtf16(reply.replyDetailContent.value_or(""), BoardTextUpdateManager::kTextShown);
}

}  // namespace

// The thread number is not copied: a copy starts at 0 and looks its thread up in its own Start.
BoardTextUpdateManager::BoardTextUpdateManager(const BoardTextUpdateManager& other)
    : Engine::Behaviour(other),
      topBoardText(other.topBoardText),
      boardTextList(other.boardTextList),
      boardType(other.boardType) {}

// The Ref reads as null once its board is destroyed, so the next call searches the scene again.
BoardTextUpdateManager* BoardTextUpdateManager::Instance() {
  if (!instance_) instance_ = Engine::FindObjectOfType<BoardTextUpdateManager>();
  return instance_.get();
}

Engine::Task<std::int32_t> BoardTextUpdateManager::GetThreadSeqNo(Network::BoardType type) {
  const ExhibitionType room = RoomOf(type);
  if (room == ExhibitionType::NonType) co_return 0;
  // Stays empty when the request throws, which ends in thread 0 just like a room without this
  // board.
  std::optional<std::vector<Network::ExhibitionRoomBoard>> boards;
  try {
    auto lookup = Network::MiboNetworkManager::Instance().GetExhibitionRoomBoardList(room);
    boards = co_await std::move(lookup);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("BoardTextUpdateManager: the exhibition room is unreadable: ") + e.what());
  }
  std::int32_t found = 0;
  // The loop runs on after a match, so a later board with the same number wins.
  if (boards)
    for (const Network::ExhibitionRoomBoard& board : *boards)
      if (board.exhibitionRoomBoardSeqNo == static_cast<std::int32_t>(type)) found = board.exhibitionRoomThreadSeqNo;
  co_return found;
}

void BoardTextUpdateManager::Start() { Load(Engine::Ref<BoardTextUpdateManager>(this)).Forget(); }

// A failed load leaves the board as it stands.
Engine::Task<> BoardTextUpdateManager::Load(Engine::Ref<BoardTextUpdateManager> self) {
  const Network::BoardType type = self->boardType;
  auto lookup = GetThreadSeqNo(type);
  const std::int32_t thread = co_await std::move(lookup);
  if (!self) co_return;
  self->threadSeqNo_ = thread;
  std::optional<Network::PostListInBoard<Network::ThreadReplyDetail>> page;
  try {
    // A thread of 0 is requested too; only the first page, of up to 100 replies, is read.
    auto request = Network::MiboNetworkManager::Instance().GetThreadReplyListByPage(type, thread, 1, thread_Count);
    page = co_await std::move(request);
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("BoardTextUpdateManager: the replies are unreadable: ") + e.what());
  }
  if (self && page) self->UpdateText(page->threadReplyList);
}

void BoardTextUpdateManager::UpdateText(const std::vector<Network::ThreadReplyDetail>& replies) {
  // The headline follows list order, not likes, so it is taken before any ranking.
  if (topBoardText) topBoardText->SetText(replies.empty() ? std::string() : Shown(replies.back()));
  // Ranking pointers leaves the caller's list unsorted and copies no reply; they are used only
  // within this call.
  std::vector<const Network::ThreadReplyDetail*> ranked;
  for (const Network::ThreadReplyDetail& reply : replies) ranked.push_back(&reply);
  // Likes of 5, 9 and 0 give the order 9, 5, 0; a plain sort could swap replies with equal likes.
  std::stable_sort(ranked.begin(), ranked.end(),
                   [](const auto* a, const auto* b) { return a->feedbackGoodCount > b->feedbackGoodCount; });
  for (std::size_t i = 0; i < boardTextList.size(); ++i)
    if (boardTextList[i]) boardTextList[i]->SetText(i < ranked.size() ? Shown(*ranked[i]) : std::string());
}

}  // namespace Plimora
