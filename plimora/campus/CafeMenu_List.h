// CafeMenu_List: one drink type of the campus cafeteria's menu: the type's title and its items in
// blocks of up to four, each block headed by the hot and cold columns the type shows. Made from the
// template kTemplate under the menu's content; its first child holds the title and the blocks.
// Owned by its GameObject; main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "plimora/campus/Cafe_Menus.h"

namespace Engine {
class GameObject;
}

namespace Plimora {

class CafeteriaCanvas;

class CafeMenu_List : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/CafeMenu_List";
  static constexpr int kCellsPerBlock = 4;

  // ---- set on the template ----
  Engine::Ref<Engine::Transform> typeNameText;
  // Copied from the type.
  bool hotText = false;
  bool coldText = false;

  CafeMenu_List() = default;
  CafeMenu_List(const CafeMenu_List& other) = default;

  void CafeMenuCreate(const Cafe_Menus& menus, const CafeteriaCanvas& canvas);
  // A new block's column headers (its first two children) as the type shows them.
  void SmallListCreate(Engine::GameObject& obj) const;

  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
