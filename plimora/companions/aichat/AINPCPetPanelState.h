// AINPCPetPanelState: the steps of a pet chat, in their order: confirming a step goes to the next
// number. Constants; any thread.
#pragma once

#include <cstdint>

namespace Plimora {

enum class AINPCPetPanelState : std::int32_t { None = 0, CreateName = 1, Category = 2, Chat = 3, Evaluation = 4, Close = 5 };

}  // namespace Plimora
