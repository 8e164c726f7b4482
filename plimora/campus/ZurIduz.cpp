/*
 * Moves the player between campus areas: the area gives a scene and a session name, the session is
 * joined, and the hub is told the new area.
 */
#include "plimora/campus/ZurIduz.h"

#include "engine/core/Objects.h"
#include "plimora/campus/ZurIduzCanvas.h"
#include "plimora/campus/ZurIduzModule.h"
#include "plimora/campus/ZurIduz_tp.h"
#include "plimora/core/Utility.h"
#include "plimora/session/SessionManager.h"

namespace Plimora {

void ZurIduz::MoveToParkArea(ParkArea area) {
  const ParkAreaNames names = ParkAreaNamesOf(area);
  // An empty scene name means the area has no entry, so neither the session nor the hub is
  // touched.
  if (names.scene.empty()) return;
  ConnectToSession(std::string(names.scene), std::string(names.session));
  UpdateNaviUI(area);
}

void ZurIduz::ConnectToSession(const std::string& sceneName, const std::string& sessionName) {
  SessionManager::Instance()->ConnectToSession(Utility::GetSceneBuildIdByName(sceneName),
                                               SessionManager::SessionMode::Single, sessionName, true, HomeKind::Cnt,
                                               true, "");
}

void ZurIduz::UpdateNaviUI(ParkArea area) {
  // Comes before the hub lookup because the canvas template holds the hub; Create can fail, so the
  // hub is still tested.
  if (!ZurIduzCanvas::Instance()) ZurIduzCanvas::Create();
  if (ZurIduz_tp* hub = ZurIduz_tp::Instance()) hub->UpdateCurrentFloor(area);
}

ZurIduzModule* ZurIduz::MaybeGetModule(std::string_view key) const {
  for (const Engine::Ref<ZurIduzModule>& module : _hasModules)
    if (module && module->Key() == key) return module.get();
  return nullptr;
}

ZurIduz* ZurIduz::Current() { return Engine::FindObjectOfType<ZurIduz>(); }

}  // namespace Plimora
