// TemplateSelectUI: the template-home screen of the twin-home flow: the template list and the select
// button, which is interactable exactly while a template is chosen. Owned by its GameObject; main
// thread only.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/floorplan/TemplateList.h"

namespace Plimora {

class TemplateSelectUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<TemplateList> _templateList;
  Engine::Ref<Engine::Button> _selectBtn;

  TemplateSelectUI() = default;
  TemplateSelectUI(const TemplateSelectUI& other) = default;

  void Init(const TemplateHomeGroup& dataGroup);
  void Show();
  std::optional<TemplateHomeData> SelectedHomeData() const;
  void AddListenerToValueChangeEvent(std::function<void(bool)> action);

  void Update() override;
};

}  // namespace Plimora
