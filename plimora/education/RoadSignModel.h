// RoadSignModel: the lines of a placed road sign, drawn from its prop's custom-name text on the
// sign's 3D labels, one line per label; a line longer than its label holds is broken once. Owned by
// its GameObject, beside the placed prop; main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/editing/EditableObject.h"
#include "plimora/education/RoadSignJsonData.h"
#include "plimora/education/RoadSignLine.h"

namespace Plimora {

class RoadSignModel : public Engine::Behaviour {
 public:
  // Set on the template: the labels and how many characters fit on one line of each.
  std::vector<Engine::Ref<Engine::TextMesh>> _texts;
  std::vector<int> _singleLineLimit;

  RoadSignModel() = default;
  RoadSignModel(const RoadSignModel& other) = default;

  // At the first frame, not at creation: the town editor gives a loaded prop its stored text after
  // making it.
  void Start() override {
    _editableObject = GetComponent<EditableObject>();
    Clear();
    if (_editableObject && !_editableObject->CustomName().empty()) UpdateData();
  }

  virtual void UpdateData() {
    Clear();
    RoadSignJsonData data;
    if (!_editableObject || !RoadSignJsonData::FromJson(_editableObject->CustomName(), data) || !data.texts) return;
    for (std::size_t i = 0; i < data.texts->size() && i < _texts.size(); ++i)
      if (_texts[i])
        _texts[i]->SetText(RoadSignLine::Break((*data.texts)[i], i < _singleLineLimit.size() ? _singleLineLimit[i] : 0));
  }

 protected:
  EditableObject* Editable() const { return _editableObject.get(); }

 private:
  void Clear() {
    for (const auto& label : _texts)
      if (label) label->SetText("");
  }
  Engine::Ref<EditableObject> _editableObject;
};

}  // namespace Plimora
