/*
 * Fills a cell from a letter record and handles its ticks and touches. InitCell chooses the sent
 * or received look, starts the picture download and hooks the toggle; ResetCell unhooks the toggle
 * and blanks the cell for its next letter. A touch passes the letter to the letter box and then,
 * for a received one, reports it read to the memo manager. Callbacks hold a Ref to the cell and
 * test it, since they can run after the cell is gone.
 */
#include "plimora/social/LetterCell.h"

#include <cstdio>
#include <ctime>
#include <optional>

#include "engine/ui/RichTextMarkup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/social/FriendMemoManager.h"
#include "plimora/social/LetterBoxUI.h"
#include "plimora/social/LetterKey.h"

namespace Plimora {
namespace {

// "yyyy-MM-ddTHH:mm:ss[.fff]" as a local time; none when it does not read.
std::optional<std::chrono::system_clock::time_point> LetterSendTime(const std::string& text) {
  std::tm fields{};
  // All six fields must read; the scan ends at the seconds, so a fraction such as ".123" is
  // ignored.
  if (std::sscanf(text.c_str(), "%d-%d-%dT%d:%d:%d", &fields.tm_year, &fields.tm_mon, &fields.tm_mday,
                  &fields.tm_hour, &fields.tm_min, &fields.tm_sec) != 6)
    return std::nullopt;
  // std::tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  fields.tm_year -= 1900;
  fields.tm_mon -= 1;
  // A negative value lets mktime work out whether daylight saving applies at that date.
  fields.tm_isdst = -1;
  const std::time_t at = std::mktime(&fields);
  if (at == static_cast<std::time_t>(-1)) return std::nullopt;
  return std::chrono::system_clock::from_time_t(at);
}

}  // namespace

LetterCell::LetterCell() = default;
LetterCell::~LetterCell() = default;

void LetterCell::SetLetterBox(LetterBoxUI* box) { _letterBox = box; }

// The letter, the letter box, selectAction and the tick listener are not copied, so a copy needs
// its own SetLetterBox and InitCell.
LetterCell::LetterCell(const LetterCell& other)
    : Engine::Behaviour(other),
      profileImage(other.profileImage),
      userName(other.userName),
      receivedTime(other.receivedTime),
      receivedComment(other.receivedComment),
      newLetterImg(other.newLetterImg),
      checkBoxToggle(other.checkBoxToggle),
      checkBoxImg(other.checkBoxImg),
      minutes(other.minutes),
      hours(other.hours),
      days(other.days) {}

std::string LetterCell::CutComment(std::string_view text) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++at) {
    // A character starts at every byte that does not continue a UTF-8 sequence.
    if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) continue;
    // True at the start of the 26th character, when 25 are already counted; a text of exactly 25
    // never gets here and stays whole.
    if (characters++ == kCommentLength) return std::string(text.substr(0, at)) + "...";
  }
  return std::string(text);
}

std::string LetterCell::ReceivedTime(std::chrono::system_clock::time_point now) const {
  const std::optional<std::chrono::system_clock::time_point> sent = LetterSendTime(_info.messageSendDatetime);
  if (!sent) return "오래 전";
  const std::chrono::duration<double> span = now - *sent;
  // A send time ahead of the device clock reads as now.
  if (span < std::chrono::minutes(1)) return "지금";
  // The limits are tried from short to long, each relying on the ones before. With the defaults,
  // 90 minutes passes the 60-minute limit and reads as 90 / 60 = 1 hour.
  const auto whole = std::chrono::duration_cast<std::chrono::minutes>(span).count();
  if (span < std::chrono::minutes(minutes)) return std::to_string(whole % 60) + "분전";
  if (span < std::chrono::hours(hours)) return std::to_string(whole / 60 % 24) + "시간전";
  if (span < std::chrono::hours(24) * days) return std::to_string(whole / (60 * 24)) + "일전";
  return "오래 전";
}

void LetterCell::InitCell(const Network::Messageinfo& info) {
  _info = info;
  Network::NetworkManager* client = Network::NetworkManager::Instance();
  // The sent test comes first, so a letter with both numbers empty is shown as sent.
  if (IsSentLetter(info)) {
    if (userName) userName->SetText("To. " + Engine::RichTextMarkup::Escape(info.messageReceiverUserNickName));
    if (profileImage) profileImage->SetTexture(client->UserProfileImg());
    OnNewLetter(false);
  } else {
    if (userName) userName->SetText(Engine::RichTextMarkup::Escape(info.messageSendUserNickName));
    _iconImgPath = info.profileImageFilePath;
    if (!_iconImgPath.empty()) {
      const Engine::Ref<LetterCell> self(this);
      const std::string seqNo = info.messageSeqNo;
      client->StartDownLoadProfileImg(_iconImgPath, [self, seqNo](std::shared_ptr<Engine::Texture2D> texture) {
        // A cell reused for another letter keeps that letter's picture.
        if (self && self->_info.messageSeqNo == seqNo) self->SetProfileImg(std::move(texture));
      });
    }
    // The read state is asked of the manager by letter number, not taken from the record.
    OnNewLetter(FriendMemoManager::Instance()->GetMessageReadYN(info.messageSeqNo) == "N");
  }
  if (receivedTime) receivedTime->SetText(ReceivedTime());
  if (receivedComment) receivedComment->SetText(Engine::RichTextMarkup::Escape(CutComment(info.messageTextContent)));
  _glimmetFilePath = info.glimmetFilePath;
  if (Engine::Toggle* tick = checkBoxToggle.get()) {
    const Engine::Ref<LetterCell> self(this);
    // Only the latest handle is kept, so a cell must go through ResetCell before it is filled
    // again, or the former listener stays hooked.
    _tickHandle = tick->onValueChanged.AddListener([self](bool isOn) {
      if (!self) return;
      // The tick is stored before selectAction runs, so the action already sees the new state.
      self->OnClickCheckBox(isOn);
      if (self->selectAction) self->selectAction();
    });
  }
}

void LetterCell::ResetCell() {
  if (Engine::Toggle* tick = checkBoxToggle.get()) {
    tick->onValueChanged.RemoveListener(_tickHandle);
    tick->SetIsOnWithoutNotify(false);
  }
  _tickHandle = {};
  _isSelect = false;
  if (profileImage) profileImage->SetTexture(nullptr);
  for (Engine::Text* text : {userName.get(), receivedTime.get(), receivedComment.get()})
    if (text) text->SetText("");
  _iconImgPath.clear();
  _glimmetFilePath.clear();
}

void LetterCell::SetProfileImg(std::shared_ptr<Engine::Texture2D> texture) {
  if (!texture || texture == Network::NetworkManager::DefaultProfileImg()) return;
  if (profileImage) profileImage->SetTexture(std::move(texture));
}

void LetterCell::OnClickCell() {
  const std::string& own = Network::NetworkManager::Instance()->UserNickname();
  const std::string sender = IsSentLetter(_info) ? own : _info.messageSendUserNickName;
  if (LetterBoxUI* box = _letterBox.get())
    box->ShowMessage(sender, _info.messageTextContent, _glimmetFilePath, IsReceivedLetter(_info));
  // A sent letter is shown but never reported read.
  if (IsSentLetter(_info)) return;
  const std::string& ownSeqNo = Network::NetworkManager::Instance()->UserSeqNo();
  FriendMemoManager::Instance()->OnMemoRead(_info.messageSeqNo, LetterReceiver(_info, ownSeqNo),
                                            LetterSender(_info, ownSeqNo));
}

void LetterCell::OnClickCheckBox(bool isOn) {
  _isSelect = isOn;
  if (checkBoxImg) checkBoxImg->SetActive(isOn);
  // Also called from code, as by OnCheckBox, so the toggle is brought into line; notifying here
  // would run the listener that calls this method.
  if (Engine::Toggle* tick = checkBoxToggle.get()) tick->SetIsOnWithoutNotify(isOn);
}

void LetterCell::OnCheckBox(bool state) {
  if (Engine::Toggle* tick = checkBoxToggle.get()) tick->gameObject()->SetActive(state);
  // Hiding the tick box drops the tick as well, so no hidden cell stays selected.
  if (!state) OnClickCheckBox(false);
}

void LetterCell::OnNewLetter(bool state) {
  if (newLetterImg) newLetterImg->SetActive(state);
}

}  // namespace Plimora
