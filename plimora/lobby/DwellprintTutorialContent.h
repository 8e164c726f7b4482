// DwellprintTutorialContent: the second town content: the overlay goes away, the player is walked
// to the twin-home zone, and the content ends when the twin-home flow moves the user into a home
// (of any kind); the home's load then starts the home contents. Made from its template, which holds
// the zone and the walk target, by TutorialManager; main thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/floorplan/DwellprintZone.h"
#include "plimora/lobby/TutorialContent.h"
#include "plimora/world/SpawnSetting.h"

namespace Plimora {

class DwellprintTutorialContent : public TutorialContent {
 public:
  static constexpr float kZoom = 0.4f;

  // Set on the template.
  Engine::Ref<DwellprintZone> _tutorialZone;
  Engine::Ref<SpawnSetting> _enterDwellprintArea;

  DwellprintTutorialContent() = default;
  DwellprintTutorialContent(const DwellprintTutorialContent& other)
      : TutorialContent(other), _tutorialZone(other._tutorialZone), _enterDwellprintArea(other._enterDwellprintArea) {}

  void StartContent() override;
  void EndContent() override;
  void AssginNecessaryObj() override;

  void OnDestroy() override;

 private:
  void StopListening();

  Engine::EventHandle _moveToHomeHandle = 0;
};

}  // namespace Plimora
