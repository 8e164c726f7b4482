// The custom emoji's mapping-table reader: any text reads into the maps without a crash; a line
// gives no more fields than its commas and quotes allow, every noun's lists come from one line, and
// a table read a second time into the same maps fails as soon as it holds a key.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "plimora/photo/emoji/MappingTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view line = text.substr(0, text.find('\n'));
  const auto marks = static_cast<std::size_t>(std::count(line.begin(), line.end(), ',') +
                                              std::count(line.begin(), line.end(), '"'));
  FuzzCheck::Require(Plimora::MappingTable::SplitFields(line).size() <= marks + 1, "fields within the marks");

  Plimora::MappingTable table;
  const bool objOk = table.ReadIntObjAnimText(text).ok();
  const bool catOk = table.ReadIntAnimCatText(text).ok();
  const bool verbOk = table.ReadRecVerbText(text).ok();
  for (const auto& [noun, list] : table.objAnim) FuzzCheck::Require(table.obj.contains(noun), "objAnim after obj");
  for (const auto& [noun, list] : table.assetPosition)
    FuzzCheck::Require(table.animAsset.contains(noun), "placements after assets");
  if (objOk && !table.obj.empty()) FuzzCheck::Require(!table.ReadIntObjAnimText(text).ok(), "noun read twice");
  if (catOk && !table.intAnimCat.empty()) FuzzCheck::Require(!table.ReadIntAnimCatText(text).ok(), "cat read twice");
  if (verbOk && !table.recVerb.empty()) FuzzCheck::Require(!table.ReadRecVerbText(text).ok(), "verb read twice");
  return 0;
}
