// StateStructure: marks an object of a built space as a state of a kind and reads it back into a
// record of that kind through the kind's own component. Owned by its object; main thread.
#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Component.h"
#include "plimora/space/SpaceTypes.h"

namespace ZARARezaz {

struct State;

class StateStructure : public Engine::Component {
 public:
  StateType type = StateType::None;

  StateStructure() = default;
  StateStructure(const StateStructure&) = default;

  // Null for the kinds that are never written (none, dialogs, lights).
  std::shared_ptr<State> GetState(const std::filesystem::path& folder) const;
  void SetType(const State& state);
};

}  // namespace ZARARezaz
