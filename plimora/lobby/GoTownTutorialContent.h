// GoTownTutorialContent: the last home content: only the exit button stays in the home's row,
// arrows point at the home's exits, and the content ends as soon as any scene load starts; the
// town's load then starts the closing content. Made from its template by TutorialManager; main
// thread only.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/TutorialContent.h"

namespace Plimora {

class GoTownTutorialContent : public TutorialContent {
 public:
  static constexpr const char* kTownGuideName = "TownGuide";

  // Set on the template.
  Engine::Ref<Engine::Text> _goTownText;

  GoTownTutorialContent() = default;
  GoTownTutorialContent(const GoTownTutorialContent& other) : TutorialContent(other), _goTownText(other._goTownText) {}

  void StartContent() override;
  void EndContent() override;
  void AssginNecessaryObj() override;

  void OnDestroy() override { StopListening(); }

 private:
  Engine::Routine PointAtExits();
  void StopListening();

  Engine::Ref<Engine::GameObject> _goTownGuide;
  Engine::EventHandle _startLoadHandle = 0;
};

}  // namespace Plimora
