// ZurIduz_Desk_NameTag: the pop-up name tag of a campus desk's name plate: the occupant's name and
// team, shown for four seconds; a show while it is up counts the four seconds again from then. The
// same tag sits in the work-memo reading views without a desk, filled by a lookup of the sender.
// Owned by its GameObject (a child of the plate); main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Plimora {

class ZurIduzDeskUI;

class ZurIduz_Desk_NameTag : public Engine::Behaviour {
 public:
  static constexpr float showTime = 4.0f;

  // ---- set in the template ----
  Engine::Ref<Engine::Text> tagName;
  Engine::Ref<Engine::Text> tagInfo;
  Engine::Ref<Engine::GameObject> showTarget;

  ZurIduz_Desk_NameTag() = default;
  // A copy finds its own plate and starts hidden.
  ZurIduz_Desk_NameTag(const ZurIduz_Desk_NameTag& other)
      : Engine::Behaviour(other), tagName(other.tagName), tagInfo(other.tagInfo), showTarget(other.showTarget) {}

  // The plate's occupant; nothing without one.
  void OnClickDeskNameTag();
  // Looks the user up; a failed or empty answer shows nothing.
  void OnClickMemoNameTag(const std::string& seqNo);
  void SetTextTartgetInfo(const std::string& name, const std::string& team);
  void DeskNameTagInit();
  void ShowNameTag();

  bool IsShowing() const { return showTarget && showTarget->activeSelf(); }
  // Seconds shown so far; 0 while hidden.
  float Timer() const { return _timer; }

  void Awake() override { DeskNameTagInit(); }
  // A routine stopped by the deactivation leaves the tag hidden and its count at rest.
  void OnDisable() override;

  // The tag under `plate`, hidden.
  static ZurIduz_Desk_NameTag* BuildTemplate(Engine::Transform* plate);

 private:
  Engine::Routine ShowRoutine();

  Engine::Ref<ZurIduzDeskUI> _deskUI;
  float _timer = 0;
};

}  // namespace Plimora
