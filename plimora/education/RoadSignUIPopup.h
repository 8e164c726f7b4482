// RoadSignUIPopup: the popup that edits or shows a road sign's lines, one field per line. So far
// what the town's road-sign interaction asks of it: the edit or view mode, the lines read from and
// written to the sign's JSON; the sign layouts and their previews come with the education towns' own
// work. Owned by its GameObject on the popup canvas; main thread only.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "plimora/education/RoadSignJsonData.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class RoadSignUIPopup : public UI::PlimoraUIConfirmPopup {
 public:
  static constexpr const char* kSaveCaption = "저장";
  static constexpr const char* kViewCaption = "확인";

  // Set on the template: the sign's lines in order.
  std::vector<Engine::Ref<Engine::InputField>> _lines;

  RoadSignUIPopup() = default;
  RoadSignUIPopup(const RoadSignUIPopup& other) = default;

  void Initialize(bool isInput, const std::string& json) {
    if (isInput) {
      SetConfirmButtonText(kSaveCaption);
    } else {
      SetContent("");
      SetConfirmButtonText(kViewCaption);
    }
    for (const auto& line : _lines)
      if (line) line->SetInteractable(isInput);
    RoadSignJsonData data;
    if (json.empty() || !RoadSignJsonData::FromJson(json, data) || !data.texts) return;
    for (std::size_t i = 0; i < data.texts->size() && i < _lines.size(); ++i)
      if (_lines[i]) _lines[i]->SetText((*data.texts)[i]);
  }
  std::string GetResult() const {
    RoadSignJsonData data;
    data.texts.emplace();
    for (const auto& line : _lines) data.texts->push_back(line ? line->text() : std::string());
    return RoadSignJsonData::ToJson(data);
  }
};

}  // namespace Plimora
