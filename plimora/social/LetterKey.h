// LetterKey: what makes two listed letters the same letter: the letter number and its sender's and
// receiver's numbers, an empty number standing for the signed-in user's own; with its hash, so that
// lists of letters are merged through a hash set. A key views the letter's texts and the own number:
// it is valid while they are. Also the letter's sides with that substitution, and the newest-first
// order of letter numbers. Plain values; any thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "plimora/backend/MemoRecords.h"

namespace Plimora {

struct LetterKey {
  std::string_view seqNo;
  std::string_view sender;
  std::string_view receiver;

  // ownSeqNo stands in for an empty sender or receiver.
  static LetterKey Of(const Network::Messageinfo& letter, const std::string& ownSeqNo);
  bool operator==(const LetterKey& other) const = default;
};

struct LetterKeyHash {
  std::size_t operator()(const LetterKey& key) const;
};

// The sender's and the receiver's numbers, the user's own standing in for an empty one.
std::string LetterSender(const Network::Messageinfo& letter, const std::string& ownSeqNo);
std::string LetterReceiver(const Network::Messageinfo& letter, const std::string& ownSeqNo);
// A letter the user received: its receiver is empty; one the user sent: its sender is.
inline bool IsReceivedLetter(const Network::Messageinfo& letter) { return letter.messageReceiveUserSeqNo.empty(); }
inline bool IsSentLetter(const Network::Messageinfo& letter) { return letter.messageSendUserSeqNo.empty(); }
// The letter number as a 64-bit integer; 0 when it does not read.
std::int64_t LetterNumber(std::string_view seqNo);
// Larger letter numbers first.
bool IsNewerLetter(const Network::Messageinfo& a, const Network::Messageinfo& b);

}  // namespace Plimora
