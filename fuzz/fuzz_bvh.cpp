// The motion-file reader: any text parses or is refused with its message and place, never reads
// past the input and never allocates for frames the text cannot hold; a parsed file has one value
// per frame in every declared channel.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "plimora/avatar/BVHParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCheck::Quiet();
  // A heap copy of exactly the input, so any read past it is caught.
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto bp = Plimora::BVHParser::Parse(text);
  if (!bp) {
    const Engine::Status& status = bp.status();
    FuzzCheck::Require(status.position().has_value() && status.position()->offset <= size, "a refusal has a place");
    const std::string head = "Failed to parse BVH data at position " + std::to_string(status.position()->offset) + ".";
    FuzzCheck::Require(status.message().rfind(head, 0) == 0, "a refusal says where");
    return 0;
  }
  const Plimora::BVHParser& p = **bp;
  FuzzCheck::Require(p.frames >= 0 && !p.boneList.empty() && p.boneList[0] == p.root.get(), "a parsed tree");
  std::size_t declared = 0;
  for (const Plimora::BVHParser::BVHBone* bone : p.boneList) {
    FuzzCheck::Require(bone->channelNumber >= 1 && bone->channelNumber <= 6, "channel counts in range");
    declared += std::size_t(bone->channelNumber);
    for (const auto& slot : bone->channels)
      FuzzCheck::Require(!slot.enabled || slot.values.size() == std::size_t(p.frames), "a value per frame");
  }
  FuzzCheck::Require(declared == p.channels.size(), "an array per declared channel");
  FuzzCheck::Require(std::size_t(p.frames) * declared <= size, "no more values than characters");
  return 0;
}
