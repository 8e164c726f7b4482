/*
 * Identifies, hashes and orders letters, with the signed-in user's number filling an empty side.
 */
#include "plimora/social/LetterKey.h"

#include <charconv>

namespace Plimora {

std::int64_t LetterNumber(std::string_view seqNo) {
  std::int64_t number = 0;
  // On failure from_chars leaves the number at 0; it stops at the first non-digit, so "12x" reads
  // as 12.
  std::from_chars(seqNo.data(), seqNo.data() + seqNo.size(), number);
  return number;
}

std::string LetterSender(const Network::Messageinfo& letter, const std::string& ownSeqNo) {
  return letter.messageSendUserSeqNo.empty() ? ownSeqNo : letter.messageSendUserSeqNo;
}

std::string LetterReceiver(const Network::Messageinfo& letter, const std::string& ownSeqNo) {
  return letter.messageReceiveUserSeqNo.empty() ? ownSeqNo : letter.messageReceiveUserSeqNo;
}

LetterKey LetterKey::Of(const Network::Messageinfo& letter, const std::string& ownSeqNo) {
  // Bound by reference so that the key's views point into the letter or ownSeqNo; views of the
  // strings LetterSender returns would dangle.
  const std::string& sender = letter.messageSendUserSeqNo.empty() ? ownSeqNo : letter.messageSendUserSeqNo;
  const std::string& receiver = letter.messageReceiveUserSeqNo.empty() ? ownSeqNo : letter.messageReceiveUserSeqNo;
  return {letter.messageSeqNo, sender, receiver};
}

std::size_t LetterKeyHash::operator()(const LetterKey& key) const {
  const std::hash<std::string_view> hash;
  std::size_t seed = hash(key.seqNo);
  for (std::string_view part : {key.sender, key.receiver})
    seed ^= hash(part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  return seed;
}

bool IsNewerLetter(const Network::Messageinfo& a, const Network::Messageinfo& b) {
  // Compared as numbers: "10" is newer than "9", though it sorts lower as text.
  return LetterNumber(a.messageSeqNo) > LetterNumber(b.messageSeqNo);
}

}  // namespace Plimora
