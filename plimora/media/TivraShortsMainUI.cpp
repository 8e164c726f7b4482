/*
 * Ties the preview to the scene and edit lists and runs the performer's video. Awake connects the
 * lists' callbacks; SetMode enters or leaves editing and sets up the avatar and video once through
 * Initialize. ChangeVideoPlayerState only prepares a video, and Update starts it when it is ready,
 * then copies its picture and moves the lips each frame.
 */
#include "plimora/media/TivraShortsMainUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "plimora/media/RenderTextureClick.h"
#include "plimora/media/TivraSceneEditUI.h"
#include "plimora/media/TivraSceneSelectUI.h"
#include "plimora/media/TivraShortDataManager.h"
#include "plimora/media/TivraShortsAvatarController.h"

namespace Plimora {

// Copies only what is set on the template. Playback, recording and scene state start fresh in the
// copy, and the recorder has a single owner, so a new template field must be added to this list by
// hand.
TivraShortsMainUI::TivraShortsMainUI(const TivraShortsMainUI& other)
    : Engine::Behaviour(other),
      backgroundImage(other.backgroundImage),
      recodingStateImage(other.recodingStateImage),
      originImage(other.originImage),
      titleObject(other.titleObject),
      successPopup(other.successPopup),
      errorPopup(other.errorPopup),
      videoPlayer(other.videoPlayer),
      renderTextureClick(other.renderTextureClick),
      selectUI(other.selectUI),
      editUI(other.editUI),
      runtimeAnimationController(other.runtimeAnimationController) {}

TivraShortsMainUI::~TivraShortsMainUI() = default;

void TivraShortsMainUI::Awake() {
  if (recodingStateImage) recodingStateImage->SetActive(false);
  if (titleObject) titleObject->SetActive(false);
  if (const TivraShortFrameInfo* frame = TivraShortsFrame::Load()->DefaultFrame()) ChangeFrame(*frame);
  const Engine::Ref<TivraShortsMainUI> self(this);
  if (editUI) {
    editUI->OnChangeEmotion = [self](const std::optional<TivraShortEmotionInfo>& info) {
      if (self) self->ChangeAvatar(info);
    };
    editUI->OnChangeFrame = [self](const TivraShortFrameInfo& info) {
      if (self) self->ChangeFrame(info);
    };
  }
  if (selectUI) {
    selectUI->OnClickScrollItem = [self](const Network::GlimmetTemplate& t) {
      if (self) self->StartScene(t);
    };
  }
}

void TivraShortsMainUI::Initialize() {
  if (isInit) return;
  isInit = true;
  // Kept before an emotion can replace the controller, so that SetMode can put it back.
  if (Engine::Animator* animator = AvatarAnimator()) defaultAnimationController = animator->runtimeAnimatorController();
  avatarController = Engine::Ref<TivraShortsAvatarController>(TivraShortDataManager::Instance().GetAvatarController());
  if (!videoPlayer && originImage) videoPlayer = Engine::Ref<Engine::VideoPlayer>(originImage->GetComponent<Engine::VideoPlayer>());
  if (videoPlayer) {
    const Engine::Ref<TivraShortsMainUI> self(this);
    // Each finished loop reaches OnVideoEnd, which starts or ends a recording there.
    _videoEnd = videoPlayer->loopPointReached.Add([self](Engine::VideoPlayer* vp) {
      if (self) self->OnVideoEnd(vp);
    });
  }
}

void TivraShortsMainUI::ChangeVideoPlayerState(bool state, const std::string& filePath) {
  if (!videoPlayer) return;
  if (state) {
    // Preparing takes time, so Play is left to Update.
    videoPlayer->SetEnabled(true);
    videoPlayer->SetUrl(filePath);
    videoPlayer->Prepare();
    return;
  }
  videoPlayer->Stop();
  videoPlayer->SetEnabled(false);
  if (originImage) originImage->SetEnabled(false);
  // Update starts a prepared video only while this is false.
  isPlay = false;
}

void TivraShortsMainUI::SetMode(bool state) {
  isEditMode = state;
  if (renderTextureClick) renderTextureClick->SetMode(state);
  if (titleObject) titleObject->SetActive(state);
  // Comes before both branches, which use the avatar controller and default animation it fills in.
  Initialize();
  if (state) {
    if (avatarController) avatarController->ActiveHandle();
    return;
  }
  ++_sceneNo;  // a scene still loading stops here
  SetMotion("").Forget();
  if (Engine::Animator* animator = AvatarAnimator()) animator->SetRuntimeAnimatorController(defaultAnimationController);
  if (Engine::GameObject* avatar = TivraShortDataManager::Instance().GetAvatar()) avatar->SetActive(false);
  if (avatarController) avatarController->Refresh();
  // A still picture must go too: without a video player the call below returns before hiding it.
  if (originImage) originImage->SetEnabled(false);
  ChangeVideoPlayerState(false);
}

void TivraShortsMainUI::Update() {
  // A still picture has no video to start or copy.
  if (_originalType == Network::GlimmetTemplateTypeCode::Image) return;
  Engine::VideoPlayer* player = videoPlayer.get();
  if (!player || !player->enabled()) return;
  if (player->isPlaying() && isPlay) {
    if (originImage) {
      // Shown only once the video plays, so the image does not appear before there is a video
      // picture for it.
      if (!originImage->enabled()) originImage->SetEnabled(true);
      originImage->SetTexture(player->texture());
    }
    ApplyLip(static_cast<float>(player->time()));
    return;
  }
  // The performer's video and a background video start together.
  if (player->isPrepared() && !player->isPlaying() && !isPlay && (!avatarController || avatarController->GetVideoState())) {
    // isPlay is set with Play, so this branch runs once per start and the branch above takes over
    // when the player reports playing.
    player->Play();
    if (avatarController) avatarController->PlayBackgroundVideo();
    isPlay = true;
  }
}

}  // namespace Plimora
