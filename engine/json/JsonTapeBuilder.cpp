#include "engine/json/JsonTapeBuilder.h"

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

// A container's word holds its count in the bits above 32, saturated, and the index past its end below.
constexpr std::uint64_t kCountLimit = 0xFFFFFF;

}  // namespace

JsonTapeBuilder::JsonTapeBuilder(std::vector<std::uint64_t>& tape, std::string& strings)
    : tape_(tape), strings_(strings) {
  tape_.push_back(Word('r', 0));
}

void JsonTapeBuilder::PutString(const std::string& text) {
  tape_.push_back(Word('"', strings_.size()));
  auto length = static_cast<std::uint32_t>(text.size());
  char head[sizeof length];
  std::memcpy(head, &length, sizeof length);
  strings_.append(head, sizeof head);
  strings_ += text;
  strings_ += '\0';
}

bool JsonTapeBuilder::string(std::string& v) {
  Counted();
  PutString(v);
  return true;
}

bool JsonTapeBuilder::key(std::string& v) {
  PutString(v);
  return true;
}

bool JsonTapeBuilder::Open(char kind) {
  if (!guard_.Deeper()) return false;
  Counted();
  open_.push_back({tape_.size(), 0});
  tape_.push_back(Word(kind, 0));
  return true;
}

bool JsonTapeBuilder::Close(char kind) {
  guard_.Shallower();
  Scope scope = open_.back();
  open_.pop_back();
  const char opening = kind == '}' ? '{' : '[';
  tape_[scope.at] = Word(opening, (std::min(scope.count, kCountLimit) << 32) | (tape_.size() + 1));
  tape_.push_back(Word(kind, scope.at));
  return true;
}

void JsonTapeBuilder::Finish() {
  tape_[0] = Word('r', tape_.size());
  tape_.push_back(Word('r', 0));
}

}  // namespace Engine
