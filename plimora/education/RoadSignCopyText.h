// RoadSignCopyText: a sign label that repeats another one (the back face of a sign), copied every
// frame. Owned by its GameObject, beside the label it writes; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"

namespace Plimora {

class RoadSignCopyText : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::TextMesh> source;

  RoadSignCopyText() = default;
  RoadSignCopyText(const RoadSignCopyText& other) = default;

  void Start() override { _target = GetComponent<Engine::TextMesh>(); }
  void Update() override {
    if (source && _target && _target->text() != source->text()) _target->SetText(source->text());
  }

 private:
  Engine::Ref<Engine::TextMesh> _target;
};

}  // namespace Plimora
