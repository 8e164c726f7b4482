// RoadSignUIPopup: the popup that edits ("저장") or shows ("확인") a road sign's lines on the sign's
// own picture (its RoadSignUI), read from and written to the sign's JSON. Owned by its GameObject on
// the popup canvas; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "plimora/education/RoadSignUI.h"
#include "plimora/ui/PlimoraUIConfirmPopup.h"

namespace Plimora {

class RoadSignUIPopup : public UI::PlimoraUIConfirmPopup {
 public:
  static constexpr const char* kSaveCaption = "저장";
  static constexpr const char* kViewCaption = "확인";

  RoadSignUIPopup() = default;
  RoadSignUIPopup(const RoadSignUIPopup& other) = default;

  RoadSignUI* SignUI() const { return _roadNameSignUI.get(); }

  void Awake() override {
    UI::PlimoraUIConfirmPopup::Awake();
    _roadNameSignUI = GetComponentInChildren<RoadSignUI>(true);
  }
  void Initialize(bool isInput, const std::string& json) {
    if (isInput) {
      SetConfirmButtonText(kSaveCaption);
    } else {
      SetContent("");
      SetConfirmButtonText(kViewCaption);
    }
    if (!_roadNameSignUI) return;
    _roadNameSignUI->Init(isInput);
    if (!json.empty()) _roadNameSignUI->FromJson(json);
  }
  std::string GetResult() const { return _roadNameSignUI ? _roadNameSignUI->ToJson() : std::string(); }

 private:
  Engine::Ref<RoadSignUI> _roadNameSignUI;
};

}  // namespace Plimora
