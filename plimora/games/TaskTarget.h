// TaskTarget: what a mission task accepts as the target of a report: a scene object (any object whose
// name contains the target object's name, so copies match their original) or an exact text. The
// report carries the value of the sender's own target asset. Data assets held by std::shared_ptr;
// main thread only.
#pragma once

#include <string>
#include <variant>

#include "engine/assets/DataAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora {

using TaskTargetValue = std::variant<std::monostate, std::string, Engine::Ref<Engine::GameObject>>;

class TaskTarget : public Engine::DataAsset {
 public:
  virtual TaskTargetValue Value() const = 0;
  virtual bool IsEqual(const TaskTargetValue& target) const = 0;
};

class SceneObjectTarget : public TaskTarget {
 public:
  Engine::Ref<Engine::GameObject> _value;

  TaskTargetValue Value() const override { return _value; }
  bool IsEqual(const TaskTargetValue& target) const override {
    const auto* object = std::get_if<Engine::Ref<Engine::GameObject>>(&target);
    if (!object || !*object || !_value) return false;
    return (*object)->name().find(_value->name()) != std::string::npos;
  }
};

class StringTarget : public TaskTarget {
 public:
  std::string _value;

  TaskTargetValue Value() const override { return _value; }
  bool IsEqual(const TaskTargetValue& target) const override {
    const auto* text = std::get_if<std::string>(&target);
    return text && *text == _value;
  }
};

}  // namespace Plimora
