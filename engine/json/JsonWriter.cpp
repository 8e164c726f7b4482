/*
 * Walks a JSON tree depth first and appends its text to the caller's string, which is not cleared
 * first, so output can follow text already there. WriteValue picks a branch by the kind of each
 * value and calls itself for members and items, passing the indent and the current depth down.
 * Strings are checked as UTF-8 on the way out and numbers are formatted without regard to locale,
 * so the result stays valid JSON whatever bytes the tree holds.
 */
#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace Engine {

namespace {

// U+FFFD as its three UTF-8 bytes.
constexpr std::string_view kReplacement = "\xef\xbf\xbd";

// The length of the well-formed UTF-8 sequence at text[i], or 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
  auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[i + k]); };
  unsigned char lead = byte(0);
  // Tested from the highest range down, so each test needs only a lower bound. 0x80 to 0xC1 give
  // 0: they are continuation bytes or could only start an overlong form.
  std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  // The size check must come before the reads of later bytes. "\xea\xb0" asks for 3 bytes and has
  // 2, so it is refused here.
  if (length == 0 || lead > 0xF4 || i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(k) & 0xC0) != 0x80) return 0;
  }
  // Overlong forms, surrogates and values past U+10FFFF are refused by their second byte.
  if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90) ||
      (lead == 0xF4 && byte(1) > 0x8F)) {
    return 0;
  }
  return length;
}

void WriteString(std::string_view text, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (std::size_t i = 0; i < text.size();) {
    char c = text[i];
    // char may be signed, which would make bytes from 0x80 up negative and break the range tests
    // below.
    auto u = static_cast<unsigned char>(c);
    if (u >= 0x80) {
      std::size_t length = SequenceLength(text, i);
      if (length == 0) {
        out += kReplacement;  // text that is not UTF-8 cannot be written as JSON
        // Only one byte is skipped, so a bad sequence can yield several replacements: ED A0 80
        // becomes three.
        ++i;
      } else {
        out.append(text, i, length);
        i += length;
      }
      continue;
    }
    ++i;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (u < 0x20) {
          out += "\\u00";
          out += kHex[u >> 4];
          out += kHex[u & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

template <class Number>
void WriteNumber(Number value, std::string& out) {
  // Enough for the longest cases, 20 characters for a 64-bit integer and 24 for a shortest double,
  // so the error code needs no check.
  char text[32];
  auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
}

void WriteFloat(double value, std::string& out) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no NaN or infinity
    return;
  }
  // The search below must begin at this number, as earlier text in out may hold a '.' or an 'e'.
  // 100.0 is first written as "100" and gains ".0"; 1e20 is written as "1e+20" and stays.
  std::size_t start = out.size();
  WriteNumber(value, out);
  // Keep it a fraction when read back, so the tree's kinds survive a round trip.
  if (out.find_first_of(".e", start) == std::string::npos) out += ".0";
}

void NewLine(int indent, int depth, std::string& out) {
  // An indent of 0 still breaks lines, only without leading spaces.
  if (indent < 0) return;
  out += '\n';
  out.append(static_cast<std::size_t>(indent * depth), ' ');
}

void WriteValue(const JsonValue& value, int indent, int depth, std::string& out) {
  switch (value.type()) {
    case JsonValue::value_t::object: {
      // get_ptr gives null when the kind does not match, so each dereference relies on its case
      // label.
      const auto& members = *value.get_ptr<const JsonValue::object_t*>();
      if (members.empty()) {
        out += "{}";
        return;
      }
      out += '{';
      bool first = true;
      for (const auto& [key, member] : members) {
        if (!first) out += ',';
        first = false;
        NewLine(indent, depth + 1, out);
        WriteString(key, out);
        out += indent < 0 ? ":" : ": ";
        WriteValue(member, indent, depth + 1, out);
      }
      // The closing brace lines up with the line that opened it: at indent 2 and depth 1, members
      // get 4 spaces and the brace 2.
      NewLine(indent, depth, out);
      out += '}';
      return;
    }
    case JsonValue::value_t::array: {
      const auto& items = *value.get_ptr<const JsonValue::array_t*>();
      if (items.empty()) {
        out += "[]";
        return;
      }
      out += '[';
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        NewLine(indent, depth + 1, out);
        WriteValue(items[i], indent, depth + 1, out);
      }
      NewLine(indent, depth, out);
      out += ']';
      return;
    }
    case JsonValue::value_t::string:
      WriteString(*value.get_ptr<const std::string*>(), out);
      return;
    case JsonValue::value_t::boolean:
      out += *value.get_ptr<const bool*>() ? "true" : "false";
      return;
    // Kept apart from signed integers, since values above the signed 64-bit maximum fit only here.
    case JsonValue::value_t::number_unsigned:
      WriteNumber(*value.get_ptr<const JsonValue::number_unsigned_t*>(), out);
      return;
    case JsonValue::value_t::number_integer:
      WriteNumber(*value.get_ptr<const JsonValue::number_integer_t*>(), out);
      return;
    case JsonValue::value_t::number_float:
      WriteFloat(*value.get_ptr<const JsonValue::number_float_t*>(), out);
      return;
    default:
      out += "null";
      return;  // null, and the kinds a JSON text never produces
  }
}

}  // namespace

void JsonWriter::Write(const JsonValue& value, int indent, std::string& out) { WriteValue(value, indent, 0, out); }

// The qualified name reaches the free function above; a plain WriteString would find this member
// and call itself without end.
void JsonWriter::WriteString(std::string_view text, std::string& out) { Engine::WriteString(text, out); }

}  // namespace Engine
