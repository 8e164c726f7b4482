// The custom emoji's entity-message reader and rules: any dialog-service message and memo text give
// an automatic emoji without a crash: an emotion inside the table, a background of that emotion,
// and objects that all carry an id. The first input byte picks the emotion; the rest is split at
// the first NUL into the message and the text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "plimora/photo/emoji/GlimmetAutoEmoji.h"
#include "plimora/photo/emoji/MappingTable.h"

namespace {

const Plimora::MappingTable& FuzzTable() {
  static const Plimora::MappingTable table = [] {
    Plimora::MappingTable t;
    (void)t.ReadIntObjAnimText("공기밥,\"0,1\",\"eat,hold\",\"0,1\",\"Hand_R,Hand_L-Hand_R\"\n"
                               "꽃다발,\"0\",\"give\",\"0\",\"Hand_R/Hand_L\"\n"
                               "짧은,\"0\",\"eat\",\"5\",\"Head\"\n");
    (void)t.ReadIntAnimCatText("eat,Food\nhold,Object\ngive,Gesture\n");
    return t;
  }();
  return table;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  if (size == 0) return 0;
  const int emotion = static_cast<int>(data[0] % 8);
  const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = rest.find('\0');
  const std::string_view message = rest.substr(0, cut);
  const std::string_view text = cut == std::string_view::npos ? std::string_view{} : rest.substr(cut + 1);
  const Plimora::GlimmetRandom random = Plimora::GlimmetRandom::Seeded(static_cast<std::uint32_t>(size));
  const auto r = Plimora::GlimmetAutoEmoji(FuzzTable(), random).Mapping(message, text, emotion);
  FuzzCheck::Require(r.emotionIndex >= 0 && r.emotionIndex < 6, "an emotion of the table");
  const std::string_view name = Plimora::GlimmetEntities::emotion[static_cast<std::size_t>(r.emotionIndex)];
  FuzzCheck::Require(r.backgroundID.starts_with(std::string(name) + "_0"), "the background of the emotion");
  FuzzCheck::Require(!r.animation.animationID.empty(), "an animation");
  for (const auto& item : *r.animation.items) FuzzCheck::Require(!item.animationItemID.empty(), "items carry ids");
  return 0;
}
