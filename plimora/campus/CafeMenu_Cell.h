// CafeMenu_Cell: one drink of the campus cafeteria's menu: its names, the note shown only when there
// is one, the representative or popular mark and the hot and cold prices. Made from the template
// kTemplate into a block of its type's list. Owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/campus/Cafe_Menus.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class CafeteriaCanvas;

class CafeMenu_Cell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/CafeMenu_Cell";

  // ---- set on the template ----
  Engine::Ref<Engine::Text> Name;
  Engine::Ref<Engine::Text> engName;
  Engine::Ref<Engine::Text> etcInfo;
  Engine::Ref<Engine::Text> hotPrice;
  Engine::Ref<Engine::Text> coldPrice;
  Engine::Ref<Engine::Image> imgSpecial;

  CafeMenu_Cell() = default;
  CafeMenu_Cell(const CafeMenu_Cell& other) = default;

  void CellInit(const Cafe_Menu& menu, const CafeteriaCanvas& canvas);
  // The note line, shown only for a note.
  void ShowValue(const std::string& text);

  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
