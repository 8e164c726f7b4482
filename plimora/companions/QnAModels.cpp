/*
 * Turns the text keys of a JSON object into numeric question slots and back, leaving the values to
 * the string-map codec, and derives the page count from the highest slot.
 */
#include "plimora/companions/QnAModels.h"

#include <charconv>

#include "engine/assets/DataAssetTypes.h"
#include "engine/json/JsonCodec.h"

// The slots arrive as the text keys of an object; a key that is no slot number refuses the file.
template <>
struct Engine::JsonCodec<std::map<int, Plimora::QnAModel>> {
  using Map = std::map<int, Plimora::QnAModel>;
  using ByText = std::map<std::string, Plimora::QnAModel>;
  static bool Read(const JsonValue& json, Map& out, const JsonPath& path) {
    ByText byText;
    if (!JsonCodec<ByText>::Read(json, byText, path)) return false;
    out.clear();
    for (auto& [key, model] : byText) {
      int slot = -1;
      const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), slot);
      // from_chars stops at the first character that is no digit, so "1a" fails the end check; an
      // empty key sets error, and "-1" parses but is below 0.
      if (error != std::errc() || end != key.data() + key.size() || slot < 0)
        return path.Key(key).Fail(StatusCode::Malformed, "a question slot is a number from 0");
      out.emplace(slot, std::move(model));
    }
    return true;
  }
  static JsonValue Write(const Map& value) {
    ByText byText;
    for (const auto& [slot, model] : value) byText.emplace(std::to_string(slot), model);
    return JsonCodec<ByText>::Write(byText);
  }
};

namespace Plimora {

void QnAModels::Register() { Engine::DataAssetTypes::Register<QnAModels>("QnAModels"); }

int QnAModels::PageCount(int perPage) const {
  if (models.empty() || perPage <= 0) return 1;
  // Gaps between slots count too: slots 0 and 5 at 4 a page give 5 / 4 + 1 = 2.
  return models.rbegin()->first / perPage + 1;
}

}  // namespace Plimora
