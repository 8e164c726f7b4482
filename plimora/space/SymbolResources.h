// SymbolResources: the folder of the furniture templates placed from floor-plan symbols. Constants;
// any thread.
#pragma once

#include <string_view>

namespace ZARARezaz {

struct SymbolResources {
  static constexpr std::string_view FURNITURES = "Blueprints/Furnitures/";
};

}  // namespace ZARARezaz
