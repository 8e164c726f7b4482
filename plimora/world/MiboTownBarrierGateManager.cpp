/*
 * Looks gates up by index or pointer and passes calls on to the ones that exist. A list slot may
 * be empty, so the loops skip null references and a lookup can give null even inside the range.
 * The session path checks who sent the request before it looks at the index.
 */
#include "plimora/world/MiboTownBarrierGateManager.h"

#include <string>

#include "engine/core/Log.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

MiboTownBarrierGate* MiboTownBarrierGateManager::Item(std::int32_t index) const {
  if (index < 0 || index >= static_cast<std::int32_t>(MiboTownBarrierGates.size())) return nullptr;
  return MiboTownBarrierGates[index].get();
}

std::int32_t MiboTownBarrierGateManager::IndexOf(const MiboTownBarrierGate* gate) const {
  for (std::size_t i = 0; i < MiboTownBarrierGates.size(); ++i)
    if (MiboTownBarrierGates[i].get() == gate) return static_cast<std::int32_t>(i);
  return -1;
}

void MiboTownBarrierGateManager::InitAllElements() {
  for (const auto& gate : MiboTownBarrierGates)
    if (gate) gate->Init();
}

void MiboTownBarrierGateManager::UnlockAllElements() {
  for (const auto& gate : MiboTownBarrierGates)
    if (gate) gate->Unlock(false);
}

// With host 57 and four gates, index 1 from 57 opens the gate; index 4 from 57 gives false without
// a warning, as only a wrong sender is logged.
bool MiboTownBarrierGateManager::UnlockFromSession(std::int32_t index, std::int32_t senderUserSeqNo) {
  const std::int32_t owner = SessionManager::Instance()->HostUserSeqNo();
  if (senderUserSeqNo != owner) {
    Engine::Debug::LogWarning("[MiboTownBarrierGateManager] unlock of gate " + std::to_string(index) +
                              " from user " + std::to_string(senderUserSeqNo) + " refused: the town is " +
                              std::to_string(owner) + "'s");
    return false;
  }
  MiboTownBarrierGate* gate = Item(index);
  if (!gate) return false;
  gate->Unlock(true);
  return true;
}

}  // namespace Plimora
