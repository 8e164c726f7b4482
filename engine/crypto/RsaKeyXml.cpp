#include "engine/crypto/RsaKeyXml.h"

#include <array>

#include "engine/crypto/Base64.h"

namespace Engine {

namespace {

constexpr std::string_view kRoot = "RSAKeyValue";

struct Element {
  std::string_view name;
  Bytes RsaKeyParts::*part;
  bool isPrivate;
};

constexpr std::array<Element, 8> kElements{{
    {"Modulus", &RsaKeyParts::modulus, false},
    {"Exponent", &RsaKeyParts::exponent, false},
    {"P", &RsaKeyParts::p, true},
    {"Q", &RsaKeyParts::q, true},
    {"DP", &RsaKeyParts::dp, true},
    {"DQ", &RsaKeyParts::dq, true},
    {"InverseQ", &RsaKeyParts::inverseQ, true},
    {"D", &RsaKeyParts::d, true},
}};

// "<name>" or "</name>"; built by appending, which also keeps GCC 12's -Wrestrict quiet at -O3.
std::string Tag(std::string_view name, bool closing = false) {
  std::string tag(closing ? "</" : "<");
  tag += name;
  tag += '>';
  return tag;
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A forward-only reader over the key text that reports failures at its current place.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}

  void SkipSpace() {
    while (pos_ < text_.size() && IsSpace(text_[pos_])) ++pos_;
  }
  bool Take(std::string_view token) {
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }
  // Up to (not including) the next occurrence of stop, or the rest when there is none.
  std::string_view Until(char stop) {
    std::size_t end = text_.find(stop, pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view part = text_.substr(pos_, end - pos_);
    pos_ = end;
    return part;
  }
  bool AtEnd() const { return pos_ == text_.size(); }
  std::size_t Offset() const { return pos_; }
  Status Fail(StatusCode code, std::string message, std::size_t at) const {
    return Status(code, std::move(message), SourcePosition::Locate(text_, at));
  }
  Status Fail(std::string message) const { return Fail(StatusCode::Malformed, std::move(message), pos_); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

Status OpenRoot(Cursor& in) {
  in.SkipSpace();
  if (in.Take("<?xml")) {
    in.Until('>');
    if (!in.Take(">")) return in.Fail("unterminated XML declaration");
    in.SkipSpace();
  }
  std::size_t start = in.Offset();
  if (!in.Take("<") || !in.Take(kRoot)) return in.Fail(StatusCode::Malformed, "expected <RSAKeyValue>", start);
  in.Until('>');  // attributes such as a namespace are not ours to judge
  if (!in.Take(">")) return in.Fail("unterminated <RSAKeyValue>");
  return Status();
}

Result<Bytes> DecodeComponent(const Cursor& in, std::string_view name, std::string_view text, std::size_t at) {
  std::string compact;
  for (char c : text) {
    if (!IsSpace(c)) compact += c;
  }
  if (compact.empty()) return in.Fail(StatusCode::Malformed, "empty " + Tag(name), at);
  Result<Bytes> bytes = Base64::Decode(compact);
  if (!bytes) return in.Fail(StatusCode::Malformed, Tag(name) + " is not Base64", at);
  return bytes;
}

// One <Name>base64</Name> child; stores it in parts and marks it seen.
Status ReadElement(Cursor& in, RsaKeyParts& parts, std::array<bool, kElements.size()>& seen) {
  std::size_t start = in.Offset();
  if (!in.Take("<")) return in.Fail("expected an element");
  std::string_view name = in.Until('>');
  if (!in.Take(">")) return in.Fail("unterminated element");
  std::size_t index = 0;
  while (index < kElements.size() && kElements[index].name != name) ++index;
  if (index == kElements.size())
    return in.Fail(StatusCode::Malformed, "unknown element " + Tag(name), start);
  if (seen[index]) return in.Fail(StatusCode::Malformed, "repeated element " + Tag(name), start);
  std::size_t textStart = in.Offset();
  std::string_view text = in.Until('<');
  if (!in.Take("</") || !in.Take(name) || !in.Take(">")) return in.Fail("expected " + Tag(name, true));
  Result<Bytes> bytes = DecodeComponent(in, name, text, textStart);
  if (!bytes) return bytes.status();
  parts.*kElements[index].part = std::move(bytes).value();
  seen[index] = true;
  return Status();
}

}  // namespace

Result<RsaKeyParts> RsaKeyXml::Parse(std::string_view xml, Form form) {
  Cursor in(xml);
  if (Status s = OpenRoot(in); !s.ok()) return s;
  RsaKeyParts parts;
  std::array<bool, kElements.size()> seen{};
  for (;;) {
    in.SkipSpace();
    if (in.Take("</")) break;
    if (Status s = ReadElement(in, parts, seen); !s.ok()) return s;
  }
  if (!in.Take(kRoot) || !in.Take(">")) return in.Fail("expected </RSAKeyValue>");
  std::size_t end = in.Offset();
  in.SkipSpace();
  if (!in.AtEnd()) return in.Fail("text after </RSAKeyValue>");
  for (std::size_t i = 0; i < kElements.size(); ++i) {
    if (seen[i] || (kElements[i].isPrivate && form == Form::Public)) continue;
    return in.Fail(StatusCode::MissingField, "missing " + Tag(kElements[i].name), end);
  }
  return parts;
}

std::string RsaKeyXml::Write(const RsaKeyParts& parts, Form form) {
  std::string xml = "<RSAKeyValue>";
  for (const Element& e : kElements) {
    if (e.isPrivate && form == Form::Public) continue;
    xml += Tag(e.name);
    xml += Base64::Encode(parts.*e.part);
    xml += Tag(e.name, true);
  }
  return xml + "</RSAKeyValue>";
}

}  // namespace Engine
