// AvatarEditTutorialContent: the second home content: after the mascot's two talks an arrow points
// at the placed mirror and the user opens the avatar decorating with the home's avatar button; the
// avatar's save sends the home on to the exit content. The home-edit button stays hidden while it
// lives. Made from its template by TutorialManager; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/lobby/TutorialContent.h"

namespace Plimora {


class AvatarEditTutorialContent : public TutorialContent {
 public:
  // Set on the template.
  Engine::Ref<Engine::Text> _avatarText;

  AvatarEditTutorialContent() = default;
  AvatarEditTutorialContent(const AvatarEditTutorialContent& other)
      : TutorialContent(other), _avatarText(other._avatarText) {}

  void StartContent() override { StartContentAsync().Forget(); }
  void EndContent() override;
  void AssginNecessaryObj() override;

  void StartAvatarEdit();

  Engine::GameObject* MirrorArrow() const { return _mirrorArrow.get(); }
  AvatarAndPetDecorateEditUIPanel* DecoratePanel() const { return _avatarAndPetDecorateEditUIPanel.get(); }

  void Update() override;
  void OnDestroy() override { StopListening(); }

 private:
  Engine::Task<> StartContentAsync();
  void StopListening();

  Engine::Ref<Engine::GameObject> _mirrorArrow;
  Engine::Ref<AvatarAndPetDecorateEditUIPanel> _avatarAndPetDecorateEditUIPanel;
  Engine::Ref<Engine::Button> _avatarButton;
  Engine::Ref<Engine::Button> _saveButton;
  Engine::EventHandle _avatarClickHandle = 0;
  Engine::EventHandle _saveClickHandle = 0;
  bool _ended = false;
};

}  // namespace Plimora
