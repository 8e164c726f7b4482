// NumPointController: one marker of a point set: its label (a 3D text) and the colour of its point,
// set on the marker's own copy of the material. Owned by the marker object; main thread.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/TextMesh.h"

namespace ZARARezaz {

class NumPointController : public Engine::Component {
 public:
  Engine::Ref<Engine::TextMesh> NumberText;

  NumPointController() = default;
  NumPointController(const NumPointController&) = default;

  void ChangeText(const std::string& text);
  void ChangeTextColor(Engine::Color color);
  // Null-safe: a marker without a renderer keeps no colour.
  void ChangePointColor(Engine::Color color);
};

}  // namespace ZARARezaz
