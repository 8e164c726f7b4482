// ThingRoadSignModel: the object-address sign: its lines like every road sign's, and below them the
// emergency-report sentence made of its three lines. Owned by its GameObject, beside the placed
// prop; main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/education/RoadSignModel.h"
#include "plimora/education/ThingRoadSignTextSplitor.h"

namespace Plimora {

class ThingRoadSignModel : public RoadSignModel {
 public:
  // Set on the template.
  Engine::Ref<Engine::TextMesh> _bottomText;

  ThingRoadSignModel() = default;
  ThingRoadSignModel(const ThingRoadSignModel& other) = default;

  void Start() override {
    if (_bottomText) _bottomText->SetText("");
    RoadSignModel::Start();
  }
  void UpdateData() override {
    RoadSignModel::UpdateData();
    RoadSignJsonData data;
    if (!_bottomText || !Editable() || !RoadSignJsonData::FromJson(Editable()->CustomName(), data)) return;
    // A record of fewer than three lines reads the missing ones as empty.
    std::vector<std::string> lines = data.texts.value_or(std::vector<std::string>{});
    lines.resize(std::max<std::size_t>(lines.size(), 3));
    const auto parts = ThingRoadSignTextSplitor::Split(lines[0], lines[1], lines[2]);
    _bottomText->SetText(parts[0] + "\n" + parts[1] + "\n" + parts[2]);
  }
};

}  // namespace Plimora
