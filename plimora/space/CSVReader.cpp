/*
 * Turns comma-separated text into typed values, as records keyed by the header line or as plain
 * rows. Text is cut into lines and lines into fields, and each field becomes an integer, a float
 * or a string, tried in that order. Lines and fields are views into the text, which must outlive
 * the parse, while the results own their data. A source that cannot be read gives an error status;
 * a field that is no number simply stays text.
 */
#include "plimora/space/CSVReader.h"

#include <charconv>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "plimora/space/NumberText.h"
#include "plimora/space/WholeFile.h"

namespace ZARARezaz {
namespace {

// A fixed set of characters, so the result does not vary with the locale as std::isspace can.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimSpaces(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

// Digits with an optional sign, as an integer field reads.
bool ParseInt(std::string_view text, std::int32_t& out) {
  // std::from_chars takes a minus but no plus, so one plus is removed here; a second one, as in
  // "++5", is refused below.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
  // The number must use up the whole text: "12a" stops at the letter and is refused.
  return error == std::errc() && end == text.data() + text.size();
}

// A decimal with "." and an optional sign and exponent; no names (inf, nan) and no hex.
bool ParseFloat(std::string_view text, float& out) {
  // std::from_chars would also read "inf" and "nan", so other letters are turned away first; "1e5"
  // passes.
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) return false;
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() || text.front() == '+') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out, std::chars_format::general);
  return error == std::errc() && end == text.data() + text.size();
}

// A line is kept when its first field holds something (an empty line or a leading comma does not).
bool Kept(const std::vector<std::string_view>& fields) { return !fields.empty() && !fields.front().empty(); }

template <class Parsed>
Engine::Result<Parsed> FromAsset(std::string_view file, Parsed (*parse)(std::string_view)) {
  auto asset = Engine::Resources::Load<Engine::TextAsset>(file);
  if (!asset) return Engine::Status(Engine::StatusCode::NotFound, "no text asset " + std::string(file));
  return parse(asset->text());
}

template <class Parsed>
Engine::Result<Parsed> FromFile(const std::filesystem::path& path, Parsed (*parse)(std::string_view)) {
  Engine::Result<FileBytes> bytes = WholeFile::Read(path);
  if (!bytes) return bytes.status();
  // The views made while parsing point into bytes, which lives until the parse has returned.
  return parse(bytes->text());
}

}  // namespace

// Accepts "\n", "\r" and either order of the two as one line end. The text behind the last line
// end is added even when empty, so there is at least one line and ReadBase can take the first
// unchecked.
std::vector<std::string_view> CSVReader::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\n' && c != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    const char pair = c == '\n' ? '\r' : '\n';
    // Skips the second half of a pair: "a\r\nb" gives "a" and "b", while "a\n\nb" has an empty
    // line between them.
    if (i + 1 < text.size() && text[i + 1] == pair) ++i;
    start = i + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

// A comma splits when the quotes after it on the line are even in number: with Q quotes in the line
// and q before the comma, that is Q - q even.
std::vector<std::string_view> CSVReader::SplitFields(std::string_view line) {
  std::size_t total = 0;
  for (char c : line) total += c == '"';
  std::vector<std::string_view> fields;
  std::size_t seen = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') ++seen;
    // In a,"b,c",d there are 2 quotes. The commas have 0, 1 and 2 quotes before them, leaving 2, 1
    // and 0 behind, so the middle one does not split and the line has three fields.
    if (line[i] != ',' || (total - seen) % 2 != 0) continue;
    fields.push_back(line.substr(start, i - start));
    start = i + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

CSVReader::Value CSVReader::ParseValue(std::string_view field) {
  while (!field.empty() && field.front() == TRIM_CHARS) field.remove_prefix(1);
  while (!field.empty() && field.back() == TRIM_CHARS) field.remove_suffix(1);
  std::string text;
  text.reserve(field.size());
  for (char c : field) {
    if (c != '\\') text.push_back(c);
  }
  // The trimmed view serves the number tests alone; a field that stays text is returned with its
  // spaces.
  const std::string_view number = TrimSpaces(text);
  // "7" becomes an integer and "7.5" a float. "3000000000" does not fit 32 bits, fails here and is
  // then read as a float.
  if (std::int32_t i = 0; ParseInt(number, i)) return i;
  if (float f = 0; ParseFloat(number, f)) return f;
  return text;
}

std::string CSVReader::ToText(const Value& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&value)) return NumberText(*f);
  return std::get<std::string>(value);
}

CSVReader::Records CSVReader::ReadBase(std::string_view text) {
  Records records;
  const std::vector<std::string_view> lines = SplitLines(text);
  // Header names skip ParseValue, so quotes or spaces around a name remain part of the key.
  const std::vector<std::string_view> header = SplitFields(lines.front());
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = SplitFields(lines[i]);
    if (!Kept(fields)) continue;
    Record record;
    // Stops at the shorter of the two: a short line leaves its last columns out of the record, and
    // fields beyond the header are dropped. When a header name occurs twice, the later column
    // wins.
    for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j)
      record[std::string(header[j])] = ParseValue(fields[j]);
    records.push_back(std::move(record));
  }
  return records;
}

CSVReader::Rows CSVReader::ReadWithoutHeaderBase(std::string_view text) {
  Rows rows;
  for (std::string_view line : SplitLines(text)) {
    const std::vector<std::string_view> fields = SplitFields(line);
    // The test sees the raw field, so a line that begins with a quoted empty field is kept.
    if (!Kept(fields)) continue;
    Row row;
    row.reserve(fields.size());
    for (std::string_view field : fields) row.push_back(ParseValue(field));
    rows.push_back(std::move(row));
  }
  return rows;
}

Engine::Result<CSVReader::Records> CSVReader::Read(std::string_view file) { return FromAsset(file, &ReadBase); }

Engine::Result<CSVReader::Records> CSVReader::ReadFromFile(const std::filesystem::path& path) {
  return FromFile(path, &ReadBase);
}

Engine::Result<CSVReader::Rows> CSVReader::ReadWithoutHeader(std::string_view file) {
  return FromAsset(file, &ReadWithoutHeaderBase);
}

Engine::Result<CSVReader::Rows> CSVReader::ReadWithoutHeaderFromFile(const std::filesystem::path& path) {
  return FromFile(path, &ReadWithoutHeaderBase);
}

}  // namespace ZARARezaz
