// The shorts panel's template: the 9:16 preview with its layers, the five buttons, the recording
// overlay and the toasts.
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/Blueprints.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/games/MissionReporter.h"
#include "plimora/media/RenderTextureClick.h"
#include "plimora/media/TivraRecordEffect.h"
#include "plimora/media/TivraShortsAvatarController.h"
#include "plimora/media/TivraShortsBlueprints.h"
#include "plimora/media/TivraShortsMainUI.h"
#include "plimora/media/TivraShortsUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

namespace {

// Every toast gets the same place, 200 above the parent's centre, and is returned inactive with
// its timer set to 2, ready to be shown by whoever holds the pointer. The label is 760 wide in a
// box of 800, which leaves 20 at each side.
UI::NotificationPanel* Toast(const std::string& name, Engine::Transform* parent, const std::string& text) {
  Engine::RectTransform* rect = UI::UIBuild::Child(name, parent, {800, 120}, {0, 200});
  UI::UIBuild::Fill(*rect->gameObject(), Engine::Color(0.1f, 0.1f, 0.12f, 0.85f));
  UI::UIBuild::MakeLabel("Text", rect, text, {760, 100}, 40);
  rect->gameObject()->AddComponent<Engine::CanvasGroup>();
  auto* toast = rect->gameObject()->AddComponent<UI::NotificationPanel>();
  toast->SetUseTimer(true);
  toast->SetTimer(2);
  rect->gameObject()->SetActive(false);
  return toast;
}

// The avatar area's camera picture, which takes the placement touches in edit mode.
void BuildAreaView(TivraShortsMainUI& main, Engine::Transform* parent) {
  Engine::GameObject* view = UI::UIBuild::StretchChild("AvatarAreaView", parent)->gameObject();
  view->AddComponent<Engine::RawImage>();
  main.renderTextureClick = view->AddComponent<RenderTextureClick>();
}

// The performer's layer, an inset in the lower left quarter: its picture, or the frames of its
// looping video, whose sound goes through the object's own source so the recording can take it.
void BuildOrigin(TivraShortsMainUI& main, Engine::Transform* parent) {
  // The anchors span the lower left half in each direction, and the size is added to that span: in
  // a parent of 720 by 1280 the quarter is 360 by 640, so -24 leaves 336 by 616, a margin of 12 on
  // each side.
  Engine::RectTransform* rect = UI::UIBuild::Child("OriginImage", parent, {-24, -24}, {0, 0}, {0, 0}, {0.5f, 0.5f});
  Engine::GameObject* origin = rect->gameObject();
  main.originImage = origin->AddComponent<Engine::RawImage>();
  // The picture and, below, the player start disabled, so the layer shows nothing until a scene
  // needs it.
  main.originImage->SetEnabled(false);
  auto* source = origin->AddComponent<Engine::AudioSource>();
  source->SetPlayOnAwake(false);
  auto* player = origin->AddComponent<Engine::VideoPlayer>();
  player->SetPlayOnAwake(false);
  player->SetLooping(true);
  player->SetRenderMode(Engine::VideoRenderMode::APIOnly);
  player->SetAudioOutputMode(Engine::VideoAudioOutputMode::AudioSource);
  // One track is controlled, so index 0 in the next two calls names it. Its target is source,
  // which therefore has to exist before the player is set up.
  player->SetControlledAudioTrackCount(1);
  player->EnableAudioTrack(0, true);
  player->SetTargetAudioSource(0, source);
  player->SetEnabled(false);
  main.videoPlayer = player;
}

// The controller the emotions play through: one looping state whose clip each emotion overrides.
std::shared_ptr<Engine::RuntimeAnimatorController> MakeEmotionController() {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("TivraShortsEmotion");
  controller->AddLayer("Base Layer").AddState("Emotion", std::make_shared<Engine::AnimationClip>("Emotion")).loop = true;
  return controller;
}

// Children are made from back to front: background, avatar view, performer, title, recording mark,
// toasts. A new layer has to be inserted at its depth in this order.
void BuildMain(TivraShortsUI& panel, Engine::Transform* parent) {
  Engine::RectTransform* rect = UI::UIBuild::Child("MainUI", parent, {720, 1280}, {0, 40});
  auto* main = rect->gameObject()->AddComponent<TivraShortsMainUI>();
  main->runtimeAnimationController = MakeEmotionController();
  main->backgroundImage = UI::UIBuild::Fill(*UI::UIBuild::StretchChild("BackgroundImage", rect)->gameObject(),
                                            Engine::Color::white());
  BuildAreaView(*main, rect);
  BuildOrigin(*main, rect);
  Engine::Text* title = UI::UIBuild::MakeLabel("Title", rect, "위치와 표정을 바꿔 보세요", {680, 80}, 36);
  // The preview reaches 640 above its centre; a title 80 high centred at 580 ends at 620, 20 below
  // the edge.
  title->transform()->SetLocalPosition({0, 580, 0});
  main->titleObject = title->gameObject();
  // Anchored to the top right corner; the offset of -30 is half of 60, so the mark sits flush with
  // both edges.
  Engine::RectTransform* state = UI::UIBuild::Child("RecodingState", rect, {60, 60}, {-30, -30}, {1, 1}, {1, 1});
  auto* effect = state->gameObject()->AddComponent<TivraRecordEffect>();
  effect->effectImage =
      UI::UIBuild::Fill(*UI::UIBuild::StretchChild("Dot", state)->gameObject(), Engine::Color(0.9f, 0.15f, 0.2f));
  main->recodingStateImage = state->gameObject();
  // The position in successPopup tells the two apart: 0 is the picture's toast, 1 the video's.
  main->successPopup.emplace_back(Toast("ImageSaved", rect, "사진이 사진첩에 저장되었습니다"));
  main->successPopup.emplace_back(Toast("VideoSaved", rect, "동영상이 사진첩에 저장되었습니다"));
  main->errorPopup = Toast("PermissionError", rect, "사진첩 권한이 없어 저장하지 못했습니다");
  panel.mainUI = main;
}

}  // namespace

void TivraShortsUI::BuildTemplate(Engine::GameObject& root) {
  UI::UIBuild::Stretch(root);
  UI::UIBuild::Fill(root, Engine::Color::white());
  auto* reporter = root.AddComponent<MissionReporter>();
  reporter->_missionCode = kMissionCode;
  auto* panel = root.AddComponent<TivraShortsUI>();
  // Registered first so that the lookup on the next line can find it.
  TivraShortsAvatarController::RegisterBlueprint();
  panel->avatarArea = Engine::Ref<Engine::GameObject>(Engine::Blueprints::Get(TivraShortsAvatarController::kBlueprint));
  Engine::Transform* at = root.transform();
  panel->backButton = UI::UIBuild::MakeButton("BackButton", at, "뒤로", {160, 90}, {-440, 880});
  panel->editButton = UI::UIBuild::MakeButton("EditButton", at, "편집", {160, 90}, {440, 880});
  // Takes the same place as the edit button; ChangeMode shows one of the two at a time.
  panel->refreshButton = UI::UIBuild::MakeButton("RefreshButton", at, "원위치", {160, 90}, {440, 880});
  panel->saveImageButton = UI::UIBuild::MakeButton("SaveImageButton", at, "사진 저장", {300, 110}, {-170, -860});
  panel->saveVideoButton = UI::UIBuild::MakeButton("SaveVideoButton", at, "영상 저장", {300, 110}, {170, -860});
  BuildMain(*panel, at);
  panel->selectSceneUI = TivraShortsBlueprints::BuildSceneSelect(at);
  panel->editSceneUI = TivraShortsBlueprints::BuildSceneEdit(at);
  // mainUI was set by BuildMain and the lists just above, so the links can only be made here.
  panel->mainUI->selectUI = panel->selectSceneUI;
  panel->mainUI->editUI = panel->editSceneUI;
  // Stretched across the full width; a bar 120 high whose centre is 60 below the top edge touches
  // that edge.
  Engine::RectTransform* overlay = UI::UIBuild::Child("RecodingObject", at, {0, 120}, {0, -60}, {0, 1}, {1, 1});
  UI::UIBuild::Fill(*overlay->gameObject(), Engine::Color(0.9f, 0.15f, 0.2f, 0.8f));
  UI::UIBuild::MakeLabel("Text", overlay, "녹화 중", {400, 100}, 44);
  panel->recodingObject = overlay->gameObject();
  overlay->gameObject()->SetActive(false);
  // Needs the image that Fill put on the root, and replaces its white.
  panel->SetTint(kTint);
}

}  // namespace Plimora
