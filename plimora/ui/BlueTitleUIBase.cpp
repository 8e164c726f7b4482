/*
 * Text and colour are chosen together in SetName, and InitPlaceHolder goes through it too, so the
 * two cannot disagree.
 */
#include "plimora/ui/BlueTitleUIBase.h"

#include "engine/core/GameObject.h"
#include "engine/math/ColorUtility.h"
#include "engine/render/Camera.h"

namespace Plimora::UI {

Engine::Color BlueTitleUIBase::Hex(const char* text) {
  Engine::Color color = Engine::Color::white();
  Engine::ColorUtility::TryParseHtmlString(text, color);
  return color;
}

void BlueTitleUIBase::Awake() {
  _canvas = GetComponent<Engine::Canvas>();
  if (_canvas) _canvas->SetWorldCamera(Engine::Camera::main());
}

void BlueTitleUIBase::SetName(std::string name) {
  _name = std::move(name);
  // The name is already stored here, so Name() is right even without a label.
  if (!_nameText) return;
  const bool noName = _name.empty();
  _nameText->SetText(noName ? _placeholderText : _name);
  _nameText->SetColor(noName ? _noNameColor : _hasNameColor);
}

void BlueTitleUIBase::InitPlaceHolder(std::string placeHolderText) {
  _placeholderText = std::move(placeHolderText);
  // SetName takes its argument by value, so it moves from a copy of _name.
  SetName(_name);
}

void BlueTitleUIBase::OnClickButton() { OnButtonClicked.Invoke(); }

}  // namespace Plimora::UI
