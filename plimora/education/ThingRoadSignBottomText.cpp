/*
 * Listens to three input fields while enabled and, on each change, splits their texts into parts
 * and writes those to the child labels collected in Awake.
 */
#include "plimora/education/ThingRoadSignBottomText.h"

#include "plimora/education/ThingRoadSignTextSplitor.h"

namespace Plimora {
namespace {

std::string ThingRoadSignFieldText(const Engine::Ref<Engine::InputField>& field) {
  return field ? field->text() : std::string();
}

}  // namespace

// Part i goes to label i, so the order of the child labels decides what each shows.
void ThingRoadSignBottomText::Awake() {
  _texts.clear();
  for (Engine::Text* label : GetComponentsInChildren<Engine::Text>(true)) _texts.emplace_back(label);
}

void ThingRoadSignBottomText::OnEnable() {
  for (Engine::InputField* field : {_dynamicText1.get(), _dynamicText2.get(), _dynamicText3.get()}) {
    if (!field) continue;
    _listeners.push_back(field->onValueChanged.AddListener(
        [self = Engine::Ref<ThingRoadSignBottomText>(this)](const std::string& value) {
          if (self) self->OnInputFieldsValueChanges(value);
        }));
  }
}

// Handles are matched to fields by order. A null field got no handle and is skipped here too: with
// _dynamicText2 unset, handles 0 and 1 belong to the first and third fields.
void ThingRoadSignBottomText::OnDisable() {
  std::size_t next = 0;
  for (Engine::InputField* field : {_dynamicText1.get(), _dynamicText2.get(), _dynamicText3.get()})
    if (field && next < _listeners.size()) field->onValueChanged.RemoveListener(_listeners[next++]);
  _listeners.clear();
}

// The sentence needs all three texts, so the fields are read again and the passed value is
// ignored.
void ThingRoadSignBottomText::OnInputFieldsValueChanges(const std::string& /*value*/) {
  const auto parts = ThingRoadSignTextSplitor::Split(ThingRoadSignFieldText(_dynamicText1),
                                                     ThingRoadSignFieldText(_dynamicText2),
                                                     ThingRoadSignFieldText(_dynamicText3));
  for (std::size_t i = 0; i < parts.size() && i < _texts.size(); ++i)
    if (_texts[i]) _texts[i]->SetText(parts[i]);
}

}  // namespace Plimora
