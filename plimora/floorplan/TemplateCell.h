// TemplateCell: one template home of the template list: its icon, a toggle and the border that marks
// the chosen one. Owned by its GameObject (made from the list's cell template); main thread only.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "plimora/floorplan/TemplateHomeGroup.h"

namespace Plimora {

class TemplateCell : public Engine::Behaviour {
 public:
  using CellSelectEvent = Engine::Event<TemplateCell*>;

  // Set on the template.
  Engine::Ref<Engine::Toggle> _toggle;
  Engine::Ref<Engine::Image> _icon;
  Engine::Ref<Engine::GameObject> _border;

  CellSelectEvent OnSelectedEvent;

  TemplateCell() = default;
  TemplateCell(const TemplateCell& other)
      : Engine::Behaviour(other), _toggle(other._toggle), _icon(other._icon), _border(other._border) {}

  bool IsSelected() const { return _toggle && _toggle->isOn(); }
  const TemplateHomeData& HomeData() const { return _homeData; }
  Engine::Toggle* CellToggle() const { return _toggle.get(); }
  Engine::UIEvent<bool>* onValueChanged() const { return _toggle ? &_toggle->onValueChanged : nullptr; }

  void Init(const TemplateHomeData& data);
  // Shows the border exactly when on; when on, raises OnSelectedEvent.
  void Select(bool on);
  void ResetUI();

  void Awake() override;
  void Start() override { ResetUI(); }

 private:
  TemplateHomeData _homeData;
};

}  // namespace Plimora
