#include "plimora/social/LetterKey.h"

#include <charconv>

namespace Plimora {
namespace {

std::int64_t LetterNumber(const std::string& text) {
  std::int64_t number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace

std::string LetterSender(const Network::Messageinfo& letter, const std::string& ownSeqNo) {
  return letter.messageSendUserSeqNo.empty() ? ownSeqNo : letter.messageSendUserSeqNo;
}

std::string LetterReceiver(const Network::Messageinfo& letter, const std::string& ownSeqNo) {
  return letter.messageReceiveUserSeqNo.empty() ? ownSeqNo : letter.messageReceiveUserSeqNo;
}

LetterKey LetterKey::Of(const Network::Messageinfo& letter, const std::string& ownSeqNo) {
  return {letter.messageSeqNo, LetterSender(letter, ownSeqNo), LetterReceiver(letter, ownSeqNo)};
}

std::size_t LetterKeyHash::operator()(const LetterKey& key) const {
  const std::hash<std::string> hash;
  std::size_t seed = hash(key.seqNo);
  for (const std::string* part : {&key.sender, &key.receiver})
    seed ^= hash(*part) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
  return seed;
}

bool IsNewerLetter(const Network::Messageinfo& a, const Network::Messageinfo& b) {
  return LetterNumber(a.messageSeqNo) > LetterNumber(b.messageSeqNo);
}

}  // namespace Plimora
