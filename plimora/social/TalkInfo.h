// TalkInfo: one reply cell of a talk board: the reply's text (its first kTextShown characters) and its
// like and dislike counts, and the like and dislike toggles that raise feedbackEvent (the mark in
// force is locked, the other one stays open), the edit and delete toggles of one's own replies and
// the report toggle of others'. The text is users' own, so the template's label shows it
// as typed. Owned by its GameObject under the board's list; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/ThreadReplyRecords.h"
#include "plimora/social/FeedbackCode.h"

namespace Plimora {

class TalkInfo : public Engine::Behaviour {
 public:
  static constexpr int kTextShown = 35;

  // Set on the template.
  Engine::Ref<Engine::Text> talkText;
  Engine::Ref<Engine::Text> upText;
  Engine::Ref<Engine::Text> downText;
  Engine::Ref<Engine::Toggle> upToggle, downToggle, fireToggle, editToggle, deleteToggle;
  Engine::Ref<Engine::GameObject> myTalk;

  Network::ThreadReplyDetail talkData;
  Engine::Event<TalkInfo*, FeedbackCode> feedbackEvent;
  Engine::Event<TalkInfo*> editEvent, deleteEvent, fireEvent;

  TalkInfo() = default;
  TalkInfo(const TalkInfo& other);

  // Draws talkData; the toggles are set quietly.
  void UpdateTalkInfo();
  // Connects the toggles, once the cell is drawn.
  void Init();
  void SetToggleSatting(bool liked);
  // Own replies can be edited and deleted, others' reported.
  void SetMyTalkCell();
  void SetOtherTalkCell();
  void EnterFireToggle();
  void EditTalk();
  void DeleteTalk() { deleteEvent.Invoke(this); }
  void EnterUpToggle(bool on);
  void EnterDownToggle(bool on);
  void OnDisable() override;

 private:
  bool isInit = false;
};

}  // namespace Plimora
