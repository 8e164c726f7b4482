// TivraShortsUI: the full-screen panel of the studio's shorts booth: the preview, its five buttons
// (back, edit, refresh, save picture, save video) and the recording overlay, switching between view
// and edit mode. Owned by its GameObject under the booth's panel; main thread only.
#pragma once

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "plimora/backend/GlimmetRecords.h"

namespace Plimora {

class TivraSceneEditUI;
class TivraSceneSelectUI;
class TivraShortsMainUI;

class TivraShortsUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTint = "#F4F6F8";
  static constexpr const char* kRecordingTint = "#E7EAEE";
  // The mission a saved picture or video counts for; the panel's reporter sends it.
  static constexpr const char* kMissionCode = "TivraShortsSave";

  // Set on the template.
  Engine::Ref<Engine::Button> backButton, editButton, refreshButton, saveImageButton, saveVideoButton;
  Engine::Ref<Engine::GameObject> recodingObject;
  Engine::Ref<TivraShortsMainUI> mainUI;
  Engine::Ref<TivraSceneSelectUI> selectSceneUI;
  Engine::Ref<TivraSceneEditUI> editSceneUI;
  // The avatar area's template handed to the data service.
  Engine::Ref<Engine::GameObject> avatarArea;

  bool isEditMode = false;
  Network::GlimmetTemplateTypeCode currentTemplateCode = Network::GlimmetTemplateTypeCode::NonType;

  TivraShortsUI() = default;
  TivraShortsUI(const TivraShortsUI& other) = default;

  // The panel's parts, under root.
  static void BuildTemplate(Engine::GameObject& root);

  void Awake() override;

  // The opening; fire and forget.
  void Create();
  void CreateAvatarModel();
  void ChangeMode();
  void SelectTemplate(Network::GlimmetTemplateTypeCode code);
  void ChangeRecordingObjectState(bool state);
  void ChangeCaptureButtonsIteratable(bool state);
  void ChangeEditButtonIteratable(bool state);

  void OnBack();
  void OnEdit();
  void OnRefresh();
  void OnSaveImage();
  void OnSaveVideo();

 private:
  Engine::Task<> RunCreate();
  void ResetLists();
  void SetTint(const char* html);
};

}  // namespace Plimora
