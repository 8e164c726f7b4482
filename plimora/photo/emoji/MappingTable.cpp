/*
 * Turns comma-separated table text into the lookup maps of a MappingTable. A resource reader loads
 * the text asset and hands it to the matching text reader, which walks it through ForEachTableLine
 * and stores groups of fields with InsertNewKey. Reading is not atomic: whatever was stored before
 * a repeated key remains, even from the same line. Reading a filled table again therefore fails.
 */
#include "plimora/photo/emoji/MappingTable.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"

namespace Plimora {
namespace {

// Calls onLine(fields, lineNumber) for every line; the first failure ends the table.
template <class OnLine>
Engine::Status ForEachTableLine(std::string_view table, std::string_view text, OnLine onLine) {
  // Empty lines are counted too, so the number in the message matches a text editor. A final line
  // feed adds no further line.
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++number;
    // With Windows line ends the carriage return would otherwise stick to the last value, or
    // become a field of its own after a closing quote.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string> fields = MappingTable::SplitFields(line);
    // The repeated key, if any: an empty key can repeat too.
    if (std::optional<std::string> duplicate = onLine(fields)) {
      std::string message = std::string(table) + " line " + std::to_string(number) + ": key already read: " + *duplicate;
      Engine::Debug::LogError("[MappingTable] " + message);
      return Engine::Status(Engine::StatusCode::Malformed, std::move(message));
    }
  }
  return {};
}

// emplace leaves an existing entry untouched, so the first value of a key wins and false reports
// the repeat.
template <class Map, class Value>
bool InsertNewKey(Map& map, const std::string& key, Value value) {
  return map.emplace(key, std::move(value)).second;
}

// The member pointer selects which text reader gets the loaded text, so all three resource readers
// share the handling of a missing asset.
Engine::Status ReadTableResource(std::string_view name, Engine::Status (MappingTable::*read)(std::string_view),
                                 MappingTable& table) {
  auto asset = Engine::Resources::Load<Engine::TextAsset>(name);
  if (!asset) {
    Engine::Debug::LogError("[MappingTable] no table " + std::string(name));
    return Engine::Status(Engine::StatusCode::NotFound, "no table " + std::string(name));
  }
  return (table.*read)(asset->text());
}

}  // namespace

std::vector<std::string> MappingTable::SplitFields(std::string_view line) {
  std::vector<std::string> fields;
  bool quoted = false;
  while (true) {
    // Each quote flips between outside and inside. For n,"1,2"tail the pieces are n, with its
    // comma, then 1,2 taken whole, then tail, giving three fields. A doubled quote is no escape:
    // "a""b" gives a and b.
    const std::size_t quote = line.find('"');
    const std::string_view piece = line.substr(0, quote);
    if (quoted) {
      fields.emplace_back(piece);
    } else {
      for (std::string& part : Split(piece, ','))
        if (!part.empty()) fields.push_back(std::move(part));
    }
    if (quote == std::string_view::npos) break;
    line.remove_prefix(quote + 1);
    quoted = !quoted;
  }
  return fields;
}

// There is always at least one part: empty text gives one empty part. Keeping empty parts
// preserves positions, which the parallel lists depend on.
std::vector<std::string> MappingTable::Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  while (true) {
    const std::size_t at = text.find(separator);
    parts.emplace_back(text.substr(0, at));
    if (at == std::string_view::npos) return parts;
    text.remove_prefix(at + 1);
  }
}

Engine::Status MappingTable::ReadIntObjAnimText(std::string_view text) {
  Lists* const targets[] = {&obj, &objAnim, &animAsset, &assetPosition};
  return ForEachTableLine(kIntObjAnimList, text, [&](const std::vector<std::string>& fields) -> std::optional<std::string> {
    // Five fields form a group: the noun, then one list for each target in order. A group cut
    // short fills just the first maps, and a noun without any list stores nothing.
    for (std::size_t group = 0; group < fields.size(); group += 5) {
      const std::string& noun = fields[group];
      for (std::size_t i = 1; i < 5 && group + i < fields.size(); ++i)
        if (!InsertNewKey(*targets[i - 1], noun, Split(fields[group + i], ','))) return noun;
    }
    return std::nullopt;
  });
}

Engine::Status MappingTable::ReadIntAnimCatText(std::string_view text) {
  return ForEachTableLine(kIntAnimCatMap, text, [&](const std::vector<std::string>& fields) -> std::optional<std::string> {
    // A last field without a partner is ignored.
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
      if (!InsertNewKey(intAnimCat, fields[i], fields[i + 1])) return fields[i];
    return std::nullopt;
  });
}

Engine::Status MappingTable::ReadRecVerbText(std::string_view text) {
  return ForEachTableLine(kRecVerb, text, [&](const std::vector<std::string>& fields) -> std::optional<std::string> {
    for (std::size_t i = 0; i + 1 < fields.size(); i += 2)
      if (!InsertNewKey(recVerb, fields[i], Split(fields[i + 1], ','))) return fields[i];
    return std::nullopt;
  });
}

Engine::Status MappingTable::readIntObjAnimCSV() {
  return ReadTableResource(kIntObjAnimList, &MappingTable::ReadIntObjAnimText, *this);
}
Engine::Status MappingTable::readIntAnimCatCSV() {
  return ReadTableResource(kIntAnimCatMap, &MappingTable::ReadIntAnimCatText, *this);
}
Engine::Status MappingTable::readRecVerbCSV() {
  return ReadTableResource(kRecVerb, &MappingTable::ReadRecVerbText, *this);
}

}  // namespace Plimora
