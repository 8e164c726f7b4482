/*
 * Finds the cell's toggle on waking, joins it to the toggle group on the parent if there is one,
 * and writes the mission's name to whichever labels the cell has.
 */
#include "plimora/education/ClassMissionExtendInfoUITabCell.h"

#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/ToggleGroup.h"

namespace Plimora {

void ClassMissionExtendInfoUITabCell::Awake() {
  UI::ImageItemUIBase<>::Awake();
  _toggle = GetComponent<Engine::Toggle>();
  Engine::Transform* parent = transform()->parent();
  if (_toggle && parent)
    if (auto* group = parent->GetComponent<Engine::ToggleGroup>()) _toggle->SetGroup(group);
}

void ClassMissionExtendInfoUITabCell::ApplyLabel(const std::shared_ptr<UI::ImageItemData>& model) {
  if (!model) return;
  if (Label()) Label()->SetText(model->label);
  // The rich label would read markup in a typed name, so it gets the escaped text; the plain one
  // takes the name as it is.
  if (LabelRich()) LabelRich()->SetText(Engine::RichTextMarkup::Escape(model->label));
}

}  // namespace Plimora
