// EducationBlueprints: the popup templates the education town ships: the class-mission step
// confirmations, the mission naming and link popups, each road sign's popup (named after its
// blueprint), the emergency-call exercises' answer sheets with their completion popups, and the class
// mission panel of tabs and ranking; the minimap's road-sign error mark and the road-sign props.
// Registered once at start, before the UI manager is made; main thread only.
#pragma once

namespace Plimora {

class EducationBlueprints {
 public:
  static constexpr const char* kFolder = "_Local/Blueprints/UI/Popup/Education/";
  static constexpr const char* kEmergencyHint = "정답이 아니에요. 다시 입력해 주세요.";

  static void Register();
};

}  // namespace Plimora
