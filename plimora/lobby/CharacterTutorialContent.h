// CharacterTutorialContent: the first town content: the mascot Nimbi appears, offers the practice
// (a confirm answer skips it), then the user walks to the move target with the joystick and jumps
// onto the jump target; a target counts as reached within 1.5 units in all three axes. Its end
// sends the town on to the next content. Made from its template by TutorialManager; main thread.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/TutorialContent.h"

namespace Plimora {

class CharacterTutorialContent : public TutorialContent {
 public:
  enum class CharactertutorialState { Move = 0, Jump = 1, Done = 2, Cnt = 3 };

  static constexpr const char* kNimbiBlueprint = "Blueprints/NPC/Mibo_Nimbi_NPC";
  static constexpr const char* kTalkBubbleBlueprint = "Blueprints/UI/NPCTalkSimple";
  static constexpr float kReachDistance = 1.5f;
  static inline const Engine::Vector3 kAppearPosition{37.5f, 0.2f, 12.6f};
  static inline const Engine::Vector3 kMovePosition{17, 0.2f, 9};
  static inline const Engine::Vector3 kJumpPosition{14.5f, 2.5f, -5};

  // Set on the template; AssginNecessaryObj fills the two hint sets from the on-screen controls.
  UI::DisappearObject _joyStickGuide;
  UI::DisappearObject _jumpGuide;
  Engine::Ref<Engine::Transform> _moveDistTransform;
  Engine::Ref<Engine::Transform> _jumpDistTransform;
  Engine::Ref<Engine::Text> _moveText;
  Engine::Ref<Engine::Text> _jumpText;

  CharacterTutorialContent() = default;
  // A copy keeps the template's parts, never the live mascot nor the stage.
  CharacterTutorialContent(const CharacterTutorialContent& other);

  void StartContent() override;
  void EndContent() override;
  void ResetContent() override;
  void ShowPanel() override;
  void AssginNecessaryObj() override;

  void OnClickTutorialBtn();
  void OnClickSkipBtn() { CompleteJumpGuide(); }
  void StartMoveTutorial();
  void StartJumpTutorial();
  void CompleteMoveGuide();
  void CompleteJumpGuide();
  void ShowMoveExplain();
  void ShowJumpExplain();

  CharactertutorialState State() const { return _state; }
  Engine::GameObject* Nimbi() const { return nimbi.get(); }

  void Start() override { ResetContent(); }
  void Update() override;
  void OnDestroy() override;

 private:
  Engine::Task<> ShowPanelAsync();
  bool Reached(const Engine::Transform* target) const;
  void PlaceNimbi(Engine::Vector3 position, Engine::Quaternion rotation);

  Engine::Ref<Engine::GameObject> nimbi;
  CharactertutorialState _state = CharactertutorialState::Cnt;
  bool _ended = false;
};

}  // namespace Plimora
