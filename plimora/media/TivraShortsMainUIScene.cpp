// The preview's scene build: the template's layers, the bundle's one-time motion, the performer's
// picture or looping video, and the lip file that moves the mouth with that video.
#include <system_error>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPath.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/media/TivraShortCache.h"
#include "plimora/media/TivraShortDataManager.h"
#include "plimora/media/TivraShortLipController.h"
#include "plimora/media/TivraShortsAvatarController.h"
#include "plimora/media/TivraShortsMainUI.h"
#include "plimora/media/TivraSceneSelectUI.h"
#include "plimora/media/TivraShortsUI.h"
#include "plimora/ui/SkinSprite.h"

namespace Plimora {

namespace {

using Network::GlimmetTemplateTypeCode;

constexpr std::string_view kControllerExtension = ".controller";

TivraShortDataManager& ShortsData() { return TivraShortDataManager::Instance(); }

Avatar* ShortsAvatar() {
  Engine::GameObject* object = ShortsData().GetAvatar();
  return object ? object->GetComponent<Avatar>() : nullptr;
}

// The cache file of an address, emptied first so it is fetched anew; none (logged) for a refused name.
std::optional<std::filesystem::path> FreshFile(TivraShortCache::Kind kind, const std::string& url) {
  Engine::Result<std::filesystem::path> path = TivraShortCache::PathFor(kind, url);
  if (!path) {
    Engine::Debug::LogError("[TivraShort] " + url + ": " + path.status().ToString());
    return std::nullopt;
  }
  // A file that is not there yet is no error for remove. Any other failure is dropped too, and the
  // path is returned either way.
  std::error_code ignored;
  std::filesystem::remove(*path, ignored);
  return *path;
}

}  // namespace

Engine::Animator* TivraShortsMainUI::AvatarAnimator() const { return ShortsData().GetAvatarAnimator(); }

void TivraShortsMainUI::StartScene(const Network::GlimmetTemplate& t) {
  if (TivraShortsUI* panel = Panel()) panel->ChangeCaptureButtonsIteratable(false);
  if (Engine::GameObject* avatar = ShortsData().GetAvatar()) avatar->SetActive(true);
  if (originImage) originImage->SetEnabled(false);
  ChangeScene(t);
}

// The number goes up before the build starts, and the build keeps its own copy to compare after
// its waits. If build 4 is still fetching when a second call makes the number 5, build 4 sees 4 !=
// 5 at its next check and stops without touching the new scene.
void TivraShortsMainUI::ChangeScene(Network::GlimmetTemplate t) { RunChangeScene(std::move(t), ++_sceneNo).Forget(); }

Engine::Task<> TivraShortsMainUI::RunChangeScene(Network::GlimmetTemplate t, std::uint64_t scene) {
  // Tested after the waits together with the scene number, because the component can be destroyed
  // while this task is suspended.
  const Engine::Ref<TivraShortsMainUI> self(this);
  if (!avatarController) co_return;
  LockSceneList(true);
  if (isPlay) ChangeVideoPlayerState(false);
  co_await SetMotion("");
  if (!self || scene != _sceneNo) co_return;
  ShortsData().RefreshAvatarOriginPosition(true);
  avatarController->SetFrontImage(t.glimmetTemplateFgFilePath.value_or("")).Forget();
  avatarController->SetBackgroundImage(t.glimmetTemplateBgFilePath.value_or(""), t.BackgroundTypeCode()).Forget();
  const std::string bundleUrl = t.glimmetTemplateAnimationAosFilePath.value_or("");
  const std::optional<std::filesystem::path> path = FreshFile(TivraShortCache::Kind::Bundle, bundleUrl);
  // The default controller goes back in before the download, so the avatar does not go on with the
  // last scene's motion while the new bundle is on its way.
  if (Engine::Animator* animator = AvatarAnimator()) animator->SetRuntimeAnimatorController(defaultAnimationController);
  if (!path) co_return;
  if (!co_await Network::MiboNetworkManager::Instance().RequestFile(bundleUrl, *path)) co_return;
  if (!self || scene != _sceneNo) co_return;
  StartCoroutine(LoadAnimation(path->string(), std::move(t)));
}

// Runs the bundle's motion for the length of its first clip, then starts the performer's layer and
// gives the controls back. A bundle that cannot be opened, or that has no controller, takes the
// short way: a warning, the wait for the end of the frame, then the same ending.
Engine::Routine TivraShortsMainUI::LoadAnimation(std::string path, Network::GlimmetTemplate t) {
  const std::uint64_t scene = _sceneNo;
  Engine::Result<std::shared_ptr<Engine::AssetBundle>> loaded = Engine::AssetBundle::LoadFromFile(path);
  std::shared_ptr<Engine::AssetBundle> bundle = loaded ? *loaded : nullptr;
  std::string controllerName;
  // There is no break, so the last match wins: for a.controller, long.anim, short.anim,
  // b.controller the name kept is b.controller.
  if (bundle)
    for (const std::string& name : bundle->GetAllAssetNames())
      if (name.ends_with(kControllerExtension)) controllerName = std::string(Engine::AssetPath::LastPart(name));
  std::shared_ptr<Engine::RuntimeAnimatorController> controller;
  if (!controllerName.empty()) {
    if (Engine::Animator* animator = AvatarAnimator()) animator->SetEnabled(true);
    controller = bundle->LoadAsset<Engine::RuntimeAnimatorController>(controllerName);
  }
  if (Engine::Animator* animator = AvatarAnimator(); animator && controller) {
    animator->SetRuntimeAnimatorController(controller);
    const auto clips = controller->animationClips();
    if (!clips.empty() && clips.front()) co_await Engine::WaitForSeconds(clips.front()->length());
  } else {
    // A bundle without a controller plays no motion and does not hold the scene up.
    Engine::Debug::LogWarning("[TivraShort] no animator controller in " + path);
  }
  // Comes after the wait so the bundle stays loaded while its motion plays, and before the scene
  // check so that a build overtaken by a newer one still unloads its bundle.
  if (bundle) bundle->Unload(true);
  co_await Engine::WaitForEndOfFrame();
  if (scene != _sceneNo) co_return;
  _originalType = t.OriginalTypeCode();
  // Not awaited: the list and the edit button come back at once, while the picture or video may
  // still be downloading.
  SetOriginImage(t.glimmetTemplateOriginalFilePath.value_or(""), t.glimmetTemplateFilePath.value_or(""), _originalType)
      .Forget();
  LockSceneList(false);
  if (TivraShortsUI* panel = Panel()) {
    panel->SelectTemplate(_originalType);
    panel->ChangeEditButtonIteratable(true);
  }
}

// A code other than Image is handled as a video. Both branches end in SetMotion with the lip
// file's address, also when the picture's address is empty or the video could not be fetched; only
// a change of scene or the loss of the component leaves earlier.
Engine::Task<> TivraShortsMainUI::SetOriginImage(std::string url, std::string templateUrl,
                                                 Network::GlimmetTemplateTypeCode code) {
  const Engine::Ref<TivraShortsMainUI> self(this);
  const std::uint64_t scene = _sceneNo;
  if (originImage) originImage->SetEnabled(false);
  ChangeVideoPlayerState(false);
  if (code == GlimmetTemplateTypeCode::Image) {
    co_await SetMotion("");
    if (!self || scene != _sceneNo) co_return;
    if (!url.empty()) {
      auto picture = co_await Network::MiboNetworkManager::Instance().RequestTexture(url);
      if (!self || scene != _sceneNo) co_return;
      if (originImage) {
        originImage->SetTexture(picture);
        originImage->SetEnabled(true);
      }
    }
  } else if (const std::optional<std::filesystem::path> path = FreshFile(TivraShortCache::Kind::PerformerVideo, url)) {
    const bool fetched = co_await Network::MiboNetworkManager::Instance().RequestFile(url, *path);
    if (!self || scene != _sceneNo) co_return;
    if (fetched) ChangeVideoPlayerState(true, path->string());
  }
  co_await SetMotion(templateUrl);
}

void TivraShortsMainUI::ShowLipMouth(bool lip) {
  Avatar* avatar = ShortsAvatar();
  if (!avatar) return;
  if (Engine::GameObject* plain = avatar->GetDefaultMouse()) plain->SetActive(!lip);
  if (Engine::GameObject* mouth = avatar->GetLipObject()) mouth->SetActive(lip);
}

// An empty address gives the body to the animator with the plain mouth. Any other stops the
// animator and shows the lip mouth, whose renderer ApplyLip then drives from the loaded frames.
// The switch is made before the file is loaded, so the lip mouth is already showing while the data
// is on its way.
Engine::Task<> TivraShortsMainUI::SetMotion(std::string url) {
  Engine::Animator* animator = AvatarAnimator();
  if (url.empty()) {
    if (animator) animator->SetEnabled(true);
    ShowLipMouth(false);
    co_return;
  }
  const Engine::Ref<TivraShortsMainUI> self(this);
  const std::uint64_t scene = _sceneNo;
  if (animator) animator->SetEnabled(false);
  ShowLipMouth(true);
  Avatar* avatar = ShortsAvatar();
  Engine::GameObject* mouth = avatar ? avatar->GetLipObject() : nullptr;
  lipRenderer = Engine::Ref<Engine::SkinnedMeshRenderer>(mouth ? mouth->GetComponent<Engine::SkinnedMeshRenderer>() : nullptr);
  // Stays empty when the load throws, and moving it into lipData below then clears what an earlier
  // scene left there.
  std::optional<TivraShortLip> lip;
  try {
    lip = co_await TivraShortLipController::InitLipData(url, lipRenderer.get());
  } catch (const std::exception& error) {
    Engine::Debug::LogError(std::string("[TivraShort] lip file: ") + error.what());
  }
  // Checked before lipData is written, so a lip file that arrives late cannot replace the one of a
  // newer scene.
  if (!self || scene != _sceneNo) co_return;
  // Without lip data the mouth stays still and the avatar keeps the default placement.
  lipData = std::move(lip);
  if (lipData)
    ShortsData().SetPosition(lipData->avatarPosition.ToVector3(), lipData->avatarRotation.ToVector3(), lipData->avatarScale);
}

void TivraShortsMainUI::ApplyLip(float t) {
  if (!lipData || !lipRenderer) return;
  TivraShortLipController::ApplyLipFrame(lipData->audioLipData, t, *lipRenderer);
}

void TivraShortsMainUI::LockSceneList(bool locked) {
  if (selectUI) selectUI->Interactable(!locked);
}

// The override is built on runtimeAnimationController, not on the scene's own controller, and
// replaces just its first clip. With no emotion the default controller returns and Idle starts; if
// the video is playing, the animator is then stopped and the lip mouth shown, otherwise both are
// left as they were.
void TivraShortsMainUI::ChangeAvatar(const std::optional<TivraShortEmotionInfo>& info) {
  if (info == currentEmotionInfo) return;
  currentEmotionInfo = info;
  Engine::Animator* animator = AvatarAnimator();
  if (!animator) return;
  if (!info) {
    animator->SetRuntimeAnimatorController(defaultAnimationController);
    animator->Play("Idle");
    if (videoPlayer && videoPlayer->isPlaying()) {
      animator->SetEnabled(false);
      ShowLipMouth(true);
    }
    return;
  }
  animator->SetEnabled(true);
  ShowLipMouth(false);
  const std::shared_ptr<Engine::RuntimeAnimatorController>& base = runtimeAnimationController;
  if (!base) return;
  animator->SetRuntimeAnimatorController(base);
  // A new override object each time: the shared base keeps its own clips, and nothing carries over
  // from the emotion before.
  auto emotion = std::make_shared<Engine::AnimatorOverrideController>(base);
  const auto clips = base->animationClips();
  if (!clips.empty() && clips.front()) emotion->SetClip(clips.front(), info->LoadClip());
  animator->SetRuntimeAnimatorController(emotion);
}

void TivraShortsMainUI::ChangeFrame(const TivraShortFrameInfo& info) {
  if (backgroundImage) UI::SkinSprite::Name(*backgroundImage, info.originImage);
}

}  // namespace Plimora
