// TransitionStructure: a path between two sibling states of a layer, found when the component starts
// from the record's two addresses (child index and name joined by ">"). Owned by its object; main
// thread.
#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct Transition;

class TransitionStructure : public Engine::Behaviour {
 public:
  std::shared_ptr<Transition> data;
  Engine::Ref<Engine::GameObject> PointStart;
  Engine::Ref<Engine::GameObject> PointEnd;

  TransitionStructure() = default;
  TransitionStructure(const TransitionStructure&) = default;

  void Start() override;
  // The child of the transition's layer at the index whose name is the name; null otherwise.
  Engine::GameObject* Find(std::string_view path) const;
};

}  // namespace ZARARezaz
