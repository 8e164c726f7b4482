// PlimoraUITalkBoardPopup: the talk board of a studio exhibition: the board's title, its question in
// the content text, one cell per reply of the exhibition's discussion thread, the input that posts a
// reply or updates the one being edited, and the cells' marks, deletes and reports; closing, it hands
// its replies to the exhibition's board in the world. Owned by its GameObject on the popup canvas;
// main thread only.
//
//   co_await board->UpdateTalkList();   // a failed load shows the common popup
//   board->Show();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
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
  Engine::Ref<Engine::InputField> talkInputField;
  Engine::Ref<Engine::Button> sendButton;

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

  void Awake() override;
  // Hands the cells' replies, in their order, to the exhibition's board in the world.
  void OnDisable() override;
  // The send button is on exactly while there is text to send.
  void CheckInputField(const std::string& text);
  // Posts the input as a reply and adds its cell; a failed post keeps the text, the button off until
  // the text changes.
  Engine::Task<> SendButtonClick();
  // Sends the mark (its answer is not looked at) and redraws the cell from the thread.
  Engine::Task<> FeedBackButtonClick(TalkInfo* cell, FeedbackCode code);
  // The cell's reply as the thread has it now; the cell stays as it was when it is not there.
  Engine::Task<> UpdateTalkInfoCell(TalkInfo* cell);
  // The next send updates this cell's reply, starting from its whole text.
  void EditButtonClick(TalkInfo* cell);
  // Asks first; a confirmed and accepted delete removes the cell.
  void DeleteButtonClick(TalkInfo* cell);
  Engine::Task<> DeleteThreadReply(TalkInfo* cell);
  // Asks first; a confirmed report is sent and the cell redrawn.
  void FireButtonClick(TalkInfo* cell);
  Engine::Task<> ReportThreadReply(TalkInfo* cell);
  void DistroyInfoCell(TalkInfo* cell);
  bool IsEditting() const { return isEditting; }

 protected:
  std::int32_t threadSeqNo = 0;
  std::vector<Engine::Ref<TalkInfo>> talkInfoList;
  Engine::Ref<TalkInfo> editTalkInfo;
  bool isEditting = false;

 private:
  static Engine::Task<> Load(Engine::Ref<PlimoraUITalkBoardPopup> self);
  void AddCells(const std::vector<Network::ThreadReplyDetail>& replies);
};

}  // namespace Plimora
