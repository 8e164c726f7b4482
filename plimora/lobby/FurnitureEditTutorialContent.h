// FurnitureEditTutorialContent: the first home content: after a moment's congratulation the user
// opens the home editor, is shown the mirror category, places a mirror (the confirm button brings
// the hint back until the home holds one) and saves; the save sends the home on to the avatar
// content. A home that already holds a mirror goes straight to the save hint. Made from its
// template by TutorialManager; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/TutorialContent.h"

namespace Plimora {

class FurnitureEditor;
class InteractionModule;

class FurnitureEditTutorialContent : public TutorialContent {
 public:
  static constexpr float kPanelWaitTime = 3;

  // Set on the template.
  Engine::Ref<Engine::Text> _successDwellprint;
  Engine::Ref<Engine::Text> _startEditHome;
  Engine::Ref<Engine::Text> _mirrorEdit;
  Engine::Ref<Engine::Text> _memoCreatorEdit;
  Engine::Ref<Engine::Text> _saveDwellprint;
  Engine::Ref<Engine::Text> _justEdit;

  FurnitureEditTutorialContent() = default;
  FurnitureEditTutorialContent(const FurnitureEditTutorialContent& other) = default;

  void StartContent() override;
  void EndContent() override;
  void ShowPanel() override;
  void AssginNecessaryObj() override;

  void OnClickTutorialBtn() { StartFurnitureEdit(); }
  void StartFurnitureEdit();
  void StartSelectFurniture();
  void CheckFurnitureTutorial();
  Engine::Task<> ShowFurnitureMirrorEdit();
  void StartSaveEdit();
  void CompleteFurnitureEditTutorial();

  void OnDestroy() override { StopListening(); }

 private:
  void StopListening();

  Engine::Ref<FurnitureEditor> _furnitureEditor;
  Engine::EventHandle _editStartHandle = 0;
  Engine::EventHandle _confirmHandle = 0;
  Engine::EventHandle _saveHandle = 0;
};

}  // namespace Plimora
