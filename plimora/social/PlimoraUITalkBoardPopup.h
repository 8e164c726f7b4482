// PlimoraUITalkBoardPopup: the talk board of a studio exhibition: the board's title, its question in
// the content text, and one cell per reply of the exhibition's discussion thread. So far it loads
// and shows the replies; posting, editing and reactions come with the boards' own work. Owned by its
// GameObject on the popup canvas; main thread only.
//
//   co_await board->UpdateTalkList();   // a failed load shows the common popup
//   board->Show();
#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "plimora/backend/BoardType.h"
#include "plimora/social/TalkInfo.h"
#include "plimora/ui/PlimoraUIPopupBase.h"

namespace Plimora {

class PlimoraUITalkBoardPopup : public UI::PlimoraUIPopupBase {
 public:
  static constexpr std::int32_t thread_Count = 100;

  // Set on the template.
  Engine::Ref<Engine::Text> titleText;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Network::BoardType boardType = Network::BoardType::NonType;
  Engine::Ref<Engine::GameObject> talkInfoBlueprint;  // a cell with its TalkInfo

  PlimoraUITalkBoardPopup() = default;
  PlimoraUITalkBoardPopup(const PlimoraUITalkBoardPopup& other) = default;

  // 0 until the exhibition's thread is known.
  std::int32_t ThreadSeqNo() const { return threadSeqNo; }
  // The cells, in the order they were made.
  const std::vector<Engine::Ref<TalkInfo>>& TalkInfoList() const { return talkInfoList; }

  // Loads the first page of the thread's replies and adds a cell after the others for each reply
  // not shown yet, oldest first; a failed load shows the common popup and adds none.
  virtual Engine::Task<> UpdateTalkList();
  // The replies that have no cell yet.
  std::vector<Network::ThreadReplyDetail> MergeList(const std::vector<Network::ThreadReplyDetail>& replies) const;

 protected:
  std::int32_t threadSeqNo = 0;
  std::vector<Engine::Ref<TalkInfo>> talkInfoList;

 private:
  static Engine::Task<> Load(Engine::Ref<PlimoraUITalkBoardPopup> self);
  void AddCells(const std::vector<Network::ThreadReplyDetail>& replies);
};

}  // namespace Plimora
