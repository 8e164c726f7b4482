// BlueTitleUIBase: a name tag on a world-space canvas (town signs, ground tags derive from it): the
// name in one colour, or a placeholder in another while there is no name, and a click event. Owned
// by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace Plimora::UI {

class BlueTitleUIBase : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _nameText;
  Engine::Color _noNameColor = Hex("#829FFF");
  Engine::Color _hasNameColor = Hex("#FFFFFF");

  Engine::Event<> OnButtonClicked;

  BlueTitleUIBase() = default;
  BlueTitleUIBase(const BlueTitleUIBase& other) = default;

  const std::string& Name() const { return _name; }
  // An empty name shows the placeholder.
  void SetName(std::string name);
  // Keeps the placeholder and draws the tag again.
  void InitPlaceHolder(std::string placeHolderText);
  virtual void OnClickButton();

  void Awake() override;

 protected:
  Engine::Ref<Engine::Canvas> _canvas;

 private:
  static Engine::Color Hex(const char* text);

  std::string _name;
  std::string _placeholderText;
};

}  // namespace Plimora::UI
