// PlimoraUISystemData: the UI system data: every popup template and every panel template the UI
// manager may copy, each known by its object name. Two copies exist, the built-in one
// ("_Local/DataAssets/System/PlimoraUISystem") and the downloaded one
// ("DataAssets/System/PlimoraUISystem"); lookups search them in that order. The templates are
// blueprints, owned by the engine; the asset holds references. Held by std::shared_ptr; main thread.
#pragma once

#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/core/Ref.h"

namespace Plimora::UI {

class PlimoraUIPanelBase;
class PlimoraUIPopupBase;

class PlimoraUISystemData : public Engine::DataAsset {
 public:
  static constexpr const char* kLocalPath = "_Local/DataAssets/System/PlimoraUISystem";
  static constexpr const char* kDownloadedPath = "DataAssets/System/PlimoraUISystem";

  std::vector<Engine::Ref<PlimoraUIPopupBase>> popupBlueprints;
  std::vector<Engine::Ref<PlimoraUIPanelBase>> panelBlueprints;
};

}  // namespace Plimora::UI
