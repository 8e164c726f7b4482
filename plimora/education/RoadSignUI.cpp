/*
 * Pairs lines with areas by index in both directions, so a null area keeps its place: it is
 * written as empty text, skipped when reading and ignored by the required check.
 */
#include "plimora/education/RoadSignUI.h"

#include "plimora/education/RoadSignJsonData.h"

namespace Plimora {

void RoadSignUI::Init(bool isInput) {
  _isInput = isInput;
  for (const auto& area : _roadSignTextAreas)
    if (area) area->SetInteractable(isInput);
}

std::string RoadSignUI::ToJson() const {
  RoadSignJsonData data;
  data.texts.emplace();
  for (const auto& area : _roadSignTextAreas) data.texts->push_back(area ? area->ContentText() : std::string());
  return RoadSignJsonData::ToJson(data);
}

void RoadSignUI::FromJson(std::string_view json) {
  RoadSignJsonData data;
  if (!RoadSignJsonData::FromJson(json, data) || !data.texts) return;
  // The shorter list ends the copy: one text for two areas leaves the second area's text as it
  // was.
  for (std::size_t i = 0; i < data.texts->size() && i < _roadSignTextAreas.size(); ++i)
    if (_roadSignTextAreas[i]) _roadSignTextAreas[i]->SetText((*data.texts)[i]);
}

bool RoadSignUI::IsRequirePass() const {
  for (const auto& area : _roadSignTextAreas)
    if (area && !area->IsRequirePass()) return false;
  return true;
}

}  // namespace Plimora
