/*
 * Runs the booth panel as a small state machine over isEditMode and the chosen template's type.
 * Opening waits for the template list, makes the avatar and enters view mode through ChangeMode,
 * which swaps the scene lists and the edit and refresh buttons. SelectTemplate and
 * ChangeRecordingObjectState then decide which save buttons respond, while the captures themselves
 * run in mainUI. Back undoes one level at a time: edit mode first, then the panel.
 */
#include "plimora/media/TivraShortsUI.h"

#include "engine/math/ColorUtility.h"
#include "engine/ui/Image.h"
#include "plimora/media/OLU_MediaPlayerSoundManager.h"
#include "plimora/media/TivraSceneEditUI.h"
#include "plimora/media/TivraSceneSelectUI.h"
#include "plimora/media/TivraShortDataManager.h"
#include "plimora/media/TivraShortsMainUI.h"

namespace Plimora {

namespace {

void Interactable(const Engine::Ref<Engine::Button>& button, bool on) {
  if (button) button->SetInteractable(on);
}

// The action is a member function pointer, and self is tested at each click, so a button that
// outlives the panel calls nothing.
template <class F>
void Wire(const Engine::Ref<Engine::Button>& button, Engine::Ref<TivraShortsUI> self, F action) {
  if (!button) return;
  button->onClick.AddListener([self, action] {
    if (self) (self.get()->*action)();
  });
}

}  // namespace

void TivraShortsUI::Awake() {
  const Engine::Ref<TivraShortsUI> self(this);
  Wire(backButton, self, &TivraShortsUI::OnBack);
  Wire(editButton, self, &TivraShortsUI::OnEdit);
  Wire(refreshButton, self, &TivraShortsUI::OnRefresh);
  Wire(saveImageButton, self, &TivraShortsUI::OnSaveImage);
  Wire(saveVideoButton, self, &TivraShortsUI::OnSaveVideo);
  if (recodingObject) recodingObject->SetActive(false);
}

void TivraShortsUI::Create() { RunCreate().Forget(); }

Engine::Task<> TivraShortsUI::RunCreate() {
  const Engine::Ref<TivraShortsUI> self(this);
  co_await TivraShortDataManager::Instance().Request();
  // The panel can be destroyed while the list is being fetched; it is activated only after the
  // request has finished.
  if (!self) co_return;
  gameObject()->SetActive(true);
  if (editButton) editButton->gameObject()->SetActive(true);
  ChangeCaptureButtonsIteratable(false);
  if (recodingObject) recodingObject->SetActive(false);
  // Made before ChangeMode, which asks the data service to refresh the avatar's position.
  CreateAvatarModel();
  isEditMode = false;
  ChangeMode();
}

void TivraShortsUI::CreateAvatarModel() { TivraShortDataManager::Instance().CreateAvatarInfo(avatarArea.get()); }

void TivraShortsUI::ChangeMode() {
  if (mainUI) mainUI->SetMode(isEditMode);
  if (editButton) editButton->gameObject()->SetActive(!isEditMode);
  if (refreshButton) refreshButton->gameObject()->SetActive(isEditMode);
  if (isEditMode) {
    if (selectSceneUI) selectSceneUI->Close();
    if (editSceneUI) editSceneUI->Create();
    return;
  }
  // View mode starts with no scene chosen, so edit and both saves stay off until one is.
  Interactable(editButton, false);
  Interactable(saveImageButton, false);
  Interactable(saveVideoButton, false);
  TivraShortDataManager::Instance().RefreshAvatarOriginPosition(true);
  if (selectSceneUI) {
    selectSceneUI->Create();
    selectSceneUI->Interactable(true);
  }
  if (editSceneUI) editSceneUI->Close();
}

void TivraShortsUI::ResetLists() {
  if (selectSceneUI) selectSceneUI->Refresh();
  if (editSceneUI) editSceneUI->Refresh();
}

void TivraShortsUI::OnEdit() {
  isEditMode = true;
  ChangeMode();
}

void TivraShortsUI::OnRefresh() { TivraShortDataManager::Instance().RefreshAvatarOriginPosition(false); }

void TivraShortsUI::SetTint(const char* html) {
  Engine::Color tint;
  if (auto* image = GetComponent<Engine::Image>(); image && Engine::ColorUtility::TryParseHtmlString(html, tint))
    image->SetColor(tint);
}

void TivraShortsUI::SelectTemplate(Network::GlimmetTemplateTypeCode code) {
  currentTemplateCode = code;
  // Edit stays off here and is switched on separately through ChangeEditButtonIteratable.
  Interactable(editButton, false);
  Interactable(saveImageButton, true);
  // A type that is neither Video nor Image leaves the video button as it was.
  if (code == Network::GlimmetTemplateTypeCode::Video) Interactable(saveVideoButton, true);
  if (code == Network::GlimmetTemplateTypeCode::Image) Interactable(saveVideoButton, false);
}

void TivraShortsUI::ChangeRecordingObjectState(bool state) {
  if (recodingObject) recodingObject->SetActive(state);
  if (selectSceneUI) selectSceneUI->Interactable(!state);
  if (state) {
    SetTint(kRecordingTint);
    ChangeCaptureButtonsIteratable(false);
  } else {
    SetTint(kTint);
    // Recording switched all three buttons off; replaying the stored type restores them, so after
    // a Video scene both saves are on and edit is off.
    SelectTemplate(currentTemplateCode);
  }
}

void TivraShortsUI::ChangeCaptureButtonsIteratable(bool state) {
  Interactable(editButton, state);
  Interactable(saveImageButton, state);
  Interactable(saveVideoButton, state);
}

void TivraShortsUI::ChangeEditButtonIteratable(bool state) { Interactable(editButton, state); }

void TivraShortsUI::OnBack() {
  if (mainUI) {
    // A running recording is ended through SaveVideo and one that has not begun is dropped, before
    // the avatar and the lists are reset below.
    if (mainUI->GetRecordingState())
      mainUI->SaveVideo(true);
    else
      mainUI->DropArmedRecording();
    mainUI->CloseAllToash();
  }
  if (recodingObject) recodingObject->SetActive(false);
  if (isEditMode) {
    // Cleared first because ChangeMode reads it.
    isEditMode = false;
    ChangeMode();
    ResetLists();
    return;
  }
  TivraShortDataManager::Instance().ClearAvatarInfo();
  ResetLists();
  if (OLU_MediaPlayerSoundManager* sound = OLU_MediaPlayerSoundManager::Instance()) sound->MediaSoundMute(false);
  gameObject()->SetActive(false);
}

void TivraShortsUI::OnSaveImage() {
  if (mainUI) mainUI->StartCoroutine(mainUI->Capture());
}

void TivraShortsUI::OnSaveVideo() {
  ChangeRecordingObjectState(true);
  if (mainUI) mainUI->CaptureVideo();
}

}  // namespace Plimora
