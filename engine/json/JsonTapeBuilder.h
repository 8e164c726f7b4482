// JsonTapeBuilder: a handler of the JSON library's event parser that lays a document out as the tape
// JsonNode reads, word for word as the fast parser lays it out. It reads what that parser refuses but
// a tree takes (integers past 64 bits become doubles), and knows the place of every syntax error.
// Used by JsonDocument only; one parse, single thread.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/json/JsonSaxGuard.h"

namespace Engine {

class JsonTapeBuilder {
 public:
  JsonTapeBuilder(std::vector<std::uint64_t>& tape, std::string& strings);

  bool null() { return Scalar('n'); }
  bool boolean(bool v) { return Scalar(v ? 't' : 'f'); }
  bool number_integer(std::int64_t v) { return Number('l', std::bit_cast<std::uint64_t>(v)); }
  bool number_unsigned(std::uint64_t v) { return Number('u', v); }
  bool number_float(double v, const std::string&) { return Number('d', std::bit_cast<std::uint64_t>(v)); }
  bool string(std::string& v);
  bool binary(JsonValue::binary_t&) { return false; }  // never in JSON text
  bool key(std::string& v);
  bool start_object(std::size_t) { return Open('{'); }
  bool end_object() { return Close('}'); }
  bool start_array(std::size_t) { return Open('['); }
  bool end_array() { return Close(']'); }
  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
    return guard_.parse_error(position, token, error);
  }

  // Closes the root once the whole text is read.
  void Finish();
  const JsonSaxGuard& guard() const { return guard_; }

 private:
  struct Scope {
    std::size_t at;
    std::uint64_t count;
  };

  static std::uint64_t Word(char kind, std::uint64_t payload) {
    return (static_cast<std::uint64_t>(static_cast<unsigned char>(kind)) << 56) | payload;
  }
  void Counted() {
    if (!open_.empty()) ++open_.back().count;
  }
  bool Scalar(char kind) {
    Counted();
    tape_.push_back(Word(kind, 0));
    return true;
  }
  bool Number(char kind, std::uint64_t bits) {
    Counted();
    tape_.push_back(Word(kind, 0));
    tape_.push_back(bits);
    return true;
  }
  void PutString(const std::string& text);
  bool Open(char kind);
  bool Close(char kind);

  std::vector<std::uint64_t>& tape_;
  std::string& strings_;
  std::vector<Scope> open_;
  JsonSaxGuard guard_;
};

}  // namespace Engine
