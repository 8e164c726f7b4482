// The CSV reader of point files: any text reads into rows, with and without a header, in one pass
// over it; no row holds more fields than its line has commas plus one, and no more rows come out
// than the text has lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "plimora/space/CSVReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::size_t lines = ZARARezaz::CSVReader::SplitLines(text).size();
  const std::size_t commas = static_cast<std::size_t>(std::count(text.begin(), text.end(), ','));
  const ZARARezaz::CSVReader::Rows rows = ZARARezaz::CSVReader::ReadWithoutHeaderBase(text);
  FuzzCheck::Require(rows.size() <= lines, "no more rows than lines");
  std::size_t fields = 0;
  for (const auto& row : rows) {
    FuzzCheck::Require(!row.empty(), "a kept row holds a field");
    fields += row.size();
  }
  FuzzCheck::Require(fields <= commas + rows.size(), "no more fields than commas allow");
  const ZARARezaz::CSVReader::Records records = ZARARezaz::CSVReader::ReadBase(text);
  FuzzCheck::Require(records.size() < std::max<std::size_t>(lines, 1), "the header line gives no record");
  return 0;
}
