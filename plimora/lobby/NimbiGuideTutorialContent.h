// NimbiGuideTutorialContent: the closing town content: the mascot's closing talk, then the account
// is marked as having finished the tutorial on the backend; only then the thanks talk and the
// tutorial's mission. A refused or failed mark ends the tutorial without them, and the account's
// next town visit runs it again. Made from its template by TutorialManager; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/lobby/TutorialContent.h"

namespace Plimora {

class NimbiGuideTutorialContent : public TutorialContent {
 public:
  // Set on the template; when empty, the component on the content's own object.
  Engine::Ref<MissionInteraction> missionInteraction;

  NimbiGuideTutorialContent() = default;
  NimbiGuideTutorialContent(const NimbiGuideTutorialContent& other)
      : TutorialContent(other), missionInteraction(other.missionInteraction) {}

  Engine::Task<> TalkTutorialNimbiGuide();

  void Start() override;
};

}  // namespace Plimora
