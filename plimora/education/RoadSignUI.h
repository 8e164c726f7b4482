// RoadSignUI: the editable picture of one road sign in its popup: its lines' areas in the order of
// the sign's lines, read from and written to the sign's JSON ("RoadSign" lines, "ClassMission"
// null). Owned by its GameObject in the popup; main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "plimora/education/RoadSignTextArea.h"
#include "plimora/ui/RequirableUI.h"

namespace Plimora {

class RoadSignUI : public UI::RequirableUI {
 public:
  // Set on the template.
  std::vector<Engine::Ref<RoadSignTextArea>> _roadSignTextAreas;

  RoadSignUI() = default;
  RoadSignUI(const RoadSignUI& other) = default;

  bool IsInput() const { return _isInput; }
  void Init(bool isInput);
  std::string ToJson() const;
  // Lines past the areas are left out, as on the sign.
  void FromJson(std::string_view json);
  bool IsRequirePass() const override;

 private:
  bool _isInput = false;
};

}  // namespace Plimora
