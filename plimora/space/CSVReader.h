// CSVReader: CSV text with quoted fields and typed values (32-bit integer, else 32-bit float, else
// text), read with a header line into maps or without one into lists. Fields are split at the commas
// that SPLIT_RE names (a comma with an even number of double quotes after it on its line), found by
// a scanner in one pass, so time stays linear in the input. Static; any thread.
//
//   Engine::Result<ZARARezaz::CSVReader::Rows> rows = ZARARezaz::CSVReader::ReadWithoutHeaderFromFile(path);
//   for (const auto& row : *rows) Use(ZARARezaz::CSVReader::ToText(row[0]));
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Result.h"

namespace ZARARezaz {

class CSVReader {
 public:
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr std::string_view LINE_SPLIT_RE = R"(\r\n|\n\r|\n|\r)";
  static constexpr char TRIM_CHARS = '"';

  using Value = std::variant<std::int32_t, float, std::string>;
  using Row = std::vector<Value>;
  using Rows = std::vector<Row>;
  using Record = std::map<std::string, Value>;
  using Records = std::vector<Record>;

  // A data asset packaged with the app, by resource name; NotFound when it holds no text.
  static Engine::Result<Records> Read(std::string_view file);
  static Engine::Result<Records> ReadFromFile(const std::filesystem::path& path);
  static Engine::Result<Rows> ReadWithoutHeader(std::string_view file);
  static Engine::Result<Rows> ReadWithoutHeaderFromFile(const std::filesystem::path& path);

  static Records ReadBase(std::string_view text);
  static Rows ReadWithoutHeaderBase(std::string_view text);

  // The lines, each ending at CR LF, LF CR, LF or CR; a last line needs no break.
  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitFields(std::string_view line);
  // Quotes trimmed from both ends, backslashes dropped, then typed.
  static Value ParseValue(std::string_view field);
  // A value as text: an integer or float in its shortest form, a text as it is.
  static std::string ToText(const Value& value);
};

}  // namespace ZARARezaz
