// BVHParser: reads the whole text of one motion file (a strict subset of the Biovision Hierarchy
// format) in one pass into a joint tree and one array of values per declared channel. A refused text
// gives InvalidArgument with the reader's message ("Failed to parse BVH data at position ...") and the
// byte offset, and no parser. The parser owns its joints and arrays and is not reused. Any thread.
//
//   Engine::Result<std::unique_ptr<Plimora::BVHParser>> bp = Plimora::BVHParser::Parse(text);
//   if (!bp) return bp.status();
//   for (const Plimora::BVHParser::BVHBone* bone : (*bp)->boneList) Use(bone->channels[3].values);
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"

namespace Plimora {

class BVHParser {
 public:
  // Channel ids: Xposition 0, Yposition 1, Zposition 2, Xrotation 3, Yrotation 4, Zrotation 5.
  struct BVHBone {
    struct BVHChannel {
      bool enabled = false;
      std::span<const float> values;  // one per frame; a view of the parser's channel array
    };
    std::string name;
    std::vector<std::unique_ptr<BVHBone>> children;
    const BVHParser* bp = nullptr;
    float offsetX = 0, offsetY = 0, offsetZ = 0;
    std::int32_t channelNumber = 0;
    std::array<int, 6> channelOrder{};
    std::array<BVHChannel, 6> channels{};
  };

  // The texts' fold table: a to z upper-cased, tab, LF and CR to a space.
  static const std::array<char, 256>& charMap();

  // time, when given, replaces the file's frame time.
  static Engine::Result<std::unique_ptr<BVHParser>> Parse(std::string_view bvhText,
                                                          std::optional<float> time = std::nullopt);

  BVHParser(const BVHParser&) = delete;
  BVHParser& operator=(const BVHParser&) = delete;

  std::int32_t frames = 0;
  float frameTime = 0;
  std::unique_ptr<BVHBone> root;
  std::vector<BVHBone*> boneList;
  std::vector<std::vector<float>> channels;

 private:
  class Reader;
  BVHParser() = default;
};

}  // namespace Plimora
