// TextMesh: a text shown in the 3D scene at its object's transform (a label on a sign or a board):
// the text, its font size, colour and where the text sits around the object's position (anchor).
// Cameras draw it in the object's xy plane, read from its -z side, through the interface's font
// atlas (engine/ui paints it); a point of font size is a tenth of a world unit before the object's
// scale. Owned by its GameObject; main thread only.
//
//   auto* label = board->AddComponent<Engine::TextMesh>();
//   label->SetText("1st  Mira");
//   label->SetAnchor(Engine::TextAnchor::MiddleCenter);
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/render/TextAnchor.h"

namespace Engine {

class TextMesh : public Component {
 public:
  static constexpr float kUnitsPerPoint = 0.1f;
  static constexpr int kDefaultFontSize = 13;

  TextMesh();
  TextMesh(const TextMesh& other);
  TextMesh& operator=(const TextMesh&) = delete;
  ~TextMesh() override;

  // Every text mesh that exists, in no set order.
  static const std::vector<TextMesh*>& All();

  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // In points; 0 is the font's own size.
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size < 0 ? 0 : size; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  TextAnchor anchor() const { return anchor_; }
  void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }

 private:
  std::string text_;
  int fontSize_ = 0;
  Color color_ = Color::white();
  TextAnchor anchor_ = TextAnchor::UpperLeft;
};

}  // namespace Engine
