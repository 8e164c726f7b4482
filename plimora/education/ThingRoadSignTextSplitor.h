// ThingRoadSignTextSplitor: the emergency-report sentence of an object-address sign, built from its
// three lines. Static, stateless; any thread.
//
//   auto [header, place, object] = ThingRoadSignTextSplitor::Split("새싹로", "12", "가로등");
//   // "112, 119 신고시 내위치는", "새싹로 12", "가로등 입니다."
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Plimora {

class ThingRoadSignTextSplitor {
 public:
  static constexpr const char* Header = "112, 119 신고시 내위치는";
  static constexpr const char* Footer = "입니다.";

  static std::array<std::string, 3> Split(std::string_view inputText1, std::string_view inputText2,
                                          std::string_view inputText3) {
    return {Header, std::string(inputText1) + " " + std::string(inputText2),
            std::string(inputText3) + " " + Footer};
  }
};

}  // namespace Plimora
