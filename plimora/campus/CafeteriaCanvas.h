// CafeteriaCanvas: the campus cafeteria's full-screen menu: one list per drink type, in the order the
// menu data gives them, built once when the screen is made. The HUD makes way while it is open.
// Made from the template kTemplate (which carries the shipped menu) by the menu board that opens it.
// Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "plimora/campus/Cafe_Menus.h"

namespace Engine {
class GameObject;
class Transform;
}

namespace Plimora {

class CafeteriaCanvas : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/CafeteriaCanvas";
  static constexpr const char* kSmallListTemplate = "Blueprints/UI/CafeMenu_SmallList";
  static constexpr const char* kLineTemplate = "Blueprints/UI/CafeMenu_Line";

  // ---- set on the template ----
  std::vector<Cafe_Menus> _Menus;  // the shipped menu when left empty
  std::string cafeListBlueprint;
  std::string cafeSmallListBlueprint;
  std::string cafeCellBlueprint;
  std::string lineBlueprint;
  Engine::Ref<Engine::RectTransform> menuTr;
  std::string sprRepresentative;
  std::string sprPopular;

  CafeteriaCanvas() = default;
  CafeteriaCanvas(const CafeteriaCanvas& other) = default;

  // Builds the menu, the shipped one when none was set.
  void Awake() override;
  void OnClickClose();
  void SampleCreate(const std::vector<Cafe_Menus>& menus);
  void MenuListCreate(const Cafe_Menus& menus, const CafeteriaCanvas& canvas);
  // A copy of the shipped template under `parent`; null when the bundle lacks it.
  Engine::GameObject* Make(const std::string& blueprint, Engine::Transform* parent) const;

  // The screen and the templates it makes its lists from.
  static void RegisterTemplates();

 private:
  static void BuildTemplate(Engine::GameObject& root);
};

}  // namespace Plimora
