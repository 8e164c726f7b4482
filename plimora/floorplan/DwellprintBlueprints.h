// DwellprintBlueprints: the templates and data of the twin-home flow: the flow's canvas with its
// first screen, template screen, decorated-home slot screen and bought-interior list, the loading
// overlay, the packaged template-home list "DataAssets/TwinHomeGroup" and the built-in cell of the
// bought-interior list. The canvas, overlay and list are named by the default bundle; register once
// at start-up and after each engine reset in tests. Main thread.
#pragma once

namespace Engine {
class Transform;
}  // namespace Engine

namespace Plimora {

class DwellprintZone;

class DwellprintBlueprints {
 public:
  static constexpr const char* kTemplateHome = "TwinHome/TemplateHome_01";
  static void Register();
  // The town's twin-home spot with its volume and mole, made inactive: it binds when first shown.
  static DwellprintZone* BuildZone(Engine::Transform* parent);
};

}  // namespace Plimora
