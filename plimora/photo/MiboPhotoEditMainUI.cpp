/*
 * Fills the photo editor's stage with its layers: animation, held objects, effects, frame, music
 * and background. Enabling the editor builds the avatar area, starts the layers of the created
 * photo and hooks two callbacks into the shared photo data. One callback reapplies the whole
 * photo, and the other swaps the single layer whose choice changed. Animation, object and effect
 * files are asset bundles, and each loader releases the bundle it kept before opening the next.
 * Much of this finishes on later frames, so the tasks hold a Ref to the editor and test it after a
 * wait before touching its members.
 */
#include "plimora/photo/MiboPhotoEditMainUI.h"

#include <cctype>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetPath.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Objects.h"
#include "engine/core/Wait.h"
#include "engine/render/Sprite.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/core/CachedAssetDictionary.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace Plimora {

namespace {

// Compared with the end of asset names by EndsWith, so the match is case-sensitive.
constexpr std::string_view kPhotoTemplateExtension = ".blueprint";
constexpr std::string_view kPhotoControllerExtension = ".controller";

MiboPhotoDataManager& PhotoData() { return MiboPhotoDataManager::Instance(); }

// Gives none both when no photo exists yet and when the photo lacks the group, so callers handle
// the two alike.
std::optional<Network::GlimmetItemInfo> PhotoItem(GlimmetGroupCode group) {
  const auto& data = PhotoData().GetPhotoData();
  return data ? data->glimmetInfo.GetInfo(group) : std::nullopt;
}

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test must come first: with a shorter text the unsigned subtraction would wrap round
  // and substr would throw.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The bundle's object templates, in its order.
std::vector<std::string> PhotoTemplateNames(const Engine::AssetBundle& bundle) {
  std::vector<std::string> names;
  for (const std::string& name : bundle.GetAllAssetNames())
    if (EndsWith(name, kPhotoTemplateExtension)) names.push_back(name);
  return names;
}

// "cake_l.blueprint" -> 'l'.
char PhotoLastLetter(const std::string& name) {
  const std::string file(Engine::AssetPath::Stem(name));
  // tolower is undefined for negative values, hence the cast through unsigned char. An empty stem
  // gives '\0', which matches neither hand.
  return file.empty() ? '\0' : static_cast<char>(std::tolower(static_cast<unsigned char>(file.back())));
}

}  // namespace

// Copies only the references and settings listed here. The copy starts without loaded bundles or
// placed objects, so it never unloads or destroys what belongs to the editor it was copied from. A
// new member that copies should share has to be added to this list.
MiboPhotoEditMainUI::MiboPhotoEditMainUI(const MiboPhotoEditMainUI& other)
    : Engine::Behaviour(other),
      frameImage(other.frameImage),
      defaultImage(other.defaultImage),
      inputField(other.inputField),
      avatarArea(other.avatarArea),
      audioSource(other.audioSource),
      audioVolume(other.audioVolume),
      recodeStateObject(other.recodeStateObject) {}

MiboPhotoEditMainUI::~MiboPhotoEditMainUI() = default;

void MiboPhotoEditMainUI::OnEnable() {
  // Bundles kept from an earlier time on screen are released before the layers are started again.
  UnloadKeeping(loadedAvatarAssetBundle);
  UnloadObjectBundle(loadedObjectAssetBundle);
  UnloadKeeping(loadedEffectAssetBundle);
  InitAvatarArea().Forget();
  InitObjects();
  // The photo data outlives this editor, so its callbacks hold a Ref and do nothing once the
  // editor is gone. Assigning them replaces those of an editor enabled earlier.
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  PhotoData().OnChangeInit = [self] {
    if (self) self->OnChangeInit();
  };
  PhotoData().OnChangeValue = [self](GlimmetGroupCode group) {
    if (self) self->OnChangeValue(group).Forget();
  };
}

// A recording cut off by the editor closing is discarded, so that the next one starts afresh.
void MiboPhotoEditMainUI::OnDisable() {
  if (_recordingRoutine) StopCoroutine(_recordingRoutine);
  _recordingRoutine = {};
  DropRecorder();
}

Engine::Task<> MiboPhotoEditMainUI::InitAvatarArea() {
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  // Loop and volume are set only on a source created here; one already on the object keeps its own
  // settings.
  if (!audioSource) {
    audioSource = gameObject()->GetComponent<Engine::AudioSource>();
    if (!audioSource) {
      audioSource = gameObject()->AddComponent<Engine::AudioSource>();
      audioSource->SetLoop(true);
      audioSource->SetVolume(audioVolume);
    }
  }
  if (inputField) inputField->SetText(PhotoData().InputText());
  co_await PhotoData().CreateAvatarArea(avatarArea.get());
  // The editor may have gone while the area was being built, so self is tested before anything
  // else follows.
  if (self && PhotoData().IsMiboMotionPlaymode()) PhotoData().PlayMiboMotion();
}

void MiboPhotoEditMainUI::ChangeAvatarState(bool show) { PhotoData().ChangeAvatarState(show); }

// ---- starting layers ----

void MiboPhotoEditMainUI::InitObjects() {
  // The five layers run independently and may finish in any order. Object and effect are routines
  // because they wait for a file that the photo data downloads, while the other three fetch their
  // own asset. The animation is not among them; it is started by OnChangeInit or by a choice.
  StartCoroutine(SetObject());
  SetFrame().Forget();
  StartCoroutine(SetEffect());
  SetMusic().Forget();
  SetBackground().Forget();
}

Engine::Routine MiboPhotoEditMainUI::SetObject() {
  if (PhotoItem(GlimmetGroupCode::Object).value_or(Network::GlimmetItemInfo{}).downloadPath().value_or("").empty())
    co_await Engine::NextFrame();
  // Asks for the item anew at each check, so a photo replaced during the wait is the one that gets
  // used. The path stays empty until the file has landed.
  co_await Engine::WaitUntil([] { return !PhotoItem(GlimmetGroupCode::Object).value_or(Network::GlimmetItemInfo{}).localPath.empty(); });
  // The item must exist here: a missing one would have read as an empty path and kept the wait
  // going.
  const Network::GlimmetItemInfo item = *PhotoItem(GlimmetGroupCode::Object);
  StartCoroutine(LoadObject(item.localPath, item.handTypeCode()));
}

// Waits in the same way as SetObject, but an effect has no hand to pass on.
Engine::Routine MiboPhotoEditMainUI::SetEffect() {
  if (PhotoItem(GlimmetGroupCode::Effect).value_or(Network::GlimmetItemInfo{}).downloadPath().value_or("").empty())
    co_await Engine::NextFrame();
  co_await Engine::WaitUntil([] { return !PhotoItem(GlimmetGroupCode::Effect).value_or(Network::GlimmetItemInfo{}).localPath.empty(); });
  StartCoroutine(LoadEffect(PhotoItem(GlimmetGroupCode::Effect)->localPath));
}

Engine::Task<> MiboPhotoEditMainUI::SetFrame() {
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  const std::string address = PhotoItem(GlimmetGroupCode::Frame).value_or(Network::GlimmetItemInfo{}).downloadPath().value_or("");
  std::shared_ptr<Engine::Sprite> sprite =
      co_await CachedAssetDictionary::GetSprite(address, {}, std::string(CachedAssetDictionaryInstanceKeys::MiboPhoto));
  // Without a sprite the frame image keeps what it shows.
  if (self && sprite && self->frameImage) self->frameImage->SetSprite(std::move(sprite));
}

Engine::Task<> MiboPhotoEditMainUI::SetMusic() {
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  const std::string address = PhotoItem(GlimmetGroupCode::Music).value_or(Network::GlimmetItemInfo{}).downloadPath().value_or("");
  // Returns before the audio source is touched, so a clip already playing goes on.
  if (address.empty()) co_return;
  std::shared_ptr<Engine::AudioClip> clip =
      co_await CachedAssetDictionary::GetAudioClip(address, std::string(CachedAssetDictionaryInstanceKeys::MiboPhoto));
  if (!self || !clip || !self->audioSource) co_return;
  self->audioSource->SetClip(std::move(clip));
  self->audioSource->Play();
}

Engine::Task<> MiboPhotoEditMainUI::SetBackground() {
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  const Network::GlimmetItemInfo item = PhotoItem(GlimmetGroupCode::Background).value_or(Network::GlimmetItemInfo{});
  std::shared_ptr<Engine::Sprite> sprite;
  // An AI picture is already in memory as a texture and only needs wrapping in a sprite; any other
  // background has to be fetched.
  if (item.aiImageTex) {
    sprite = MiboPhotoUtility::WholeSprite(item.aiImageTex);
  } else {
    sprite = co_await CachedAssetDictionary::GetSprite(item.downloadPath().value_or(""), {},
                                                       std::string(CachedAssetDictionaryInstanceKeys::MiboPhoto));
  }
  if (!self || !sprite) co_return;
  // The area is looked up after the wait rather than before it, because the stage can change in
  // the meantime.
  if (MiboPhotoAvatarArea* area = PhotoData().GetAvatarArea()) area->SetBackgroundImage(std::move(sprite));
}

// ---- refresh and choices ----

void MiboPhotoEditMainUI::OnChangeInit() {
  // The default controller goes on first and stays if the photo has no animation file yet.
  // Otherwise LoadAnimation replaces it once the bundle is open.
  PhotoData().SetDefaultAnimatorController();
  if (!PhotoData().IsMiboMotionPlaymode()) {
    const std::string path = PhotoItem(GlimmetGroupCode::Avatar).value_or(Network::GlimmetItemInfo{}).localPath;
    if (!path.empty()) StartCoroutine(LoadAnimation(path));
  } else {
    PhotoData().PlayMiboMotion();
  }
  InitObjects();
}

Engine::Task<> MiboPhotoEditMainUI::OnChangeValue(GlimmetGroupCode group) {
  const Engine::Ref<MiboPhotoEditMainUI> self(this);
  const std::optional<Network::MiboPhotoResource> choice = PhotoData().GetResourceData(group);
  // Captures by reference, which works because it runs only inside this coroutine, whose frame
  // keeps the choice alive over the wait. Call it only where a choice is present, since it
  // dereferences it.
  auto download = [&]() { return MiboPhotoUtility::Download(folderName, group, *choice); };
  switch (group) {
    case GlimmetGroupCode::Avatar:
      if (!choice) {
        PhotoData().SetDefaultAnimatorController();
        PhotoData().PlayMiboMotion();
      } else {
        PhotoData().StopMiboMotion();
        // The download is awaited in the initialiser, so self is tested after the wait and before
        // StartCoroutine uses this object.
        if (std::optional<std::string> path = co_await download(); self && path) StartCoroutine(LoadAnimation(*path));
      }
      break;
    case GlimmetGroupCode::Object:
      // The old objects go at once, before the download starts, so they are gone even if the new
      // file never arrives.
      DestroyPlaced(createObject);
      if (choice) {
        const HandTypeCode hand = choice->handTypeCode();
        if (std::optional<std::string> path = co_await download(); self && path) StartCoroutine(LoadObject(*path, hand));
      } else {
        // With no new object LoadObject does not run, so the old bundle has to be released here.
        UnloadObjectBundle(loadedObjectAssetBundle);
      }
      break;
    case GlimmetGroupCode::Effect:
      DestroyPlaced(effectObject);
      if (choice) {
        if (std::optional<std::string> path = co_await download(); self && path) StartCoroutine(LoadEffect(*path));
      } else {
        UnloadKeeping(loadedEffectAssetBundle);
      }
      break;
    case GlimmetGroupCode::Background:
      if (!choice) {
        const auto item = PhotoItem(GlimmetGroupCode::Background);
        MiboPhotoAvatarArea* area = PhotoData().GetAvatarArea();
        // Taking the choice away brings back the photo's own AI picture. A photo without one keeps
        // the background now shown.
        if (item && item->aiImageTex && area) area->SetBackgroundImage(item->aiImageTex);
      } else {
        // Cleared before the fetch, so the flag is off even if no image comes back.
        PhotoData().SetIsSelectedExternalBackground(false);
        std::shared_ptr<Engine::Sprite> sprite = co_await MiboPhotoUtility::GetImage(*choice);
        if (MiboPhotoAvatarArea* area = PhotoData().GetAvatarArea(); self && sprite && area)
          area->SetBackgroundImage(std::move(sprite));
      }
      break;
    case GlimmetGroupCode::Music:
      if (!choice) {
        if (audioSource) audioSource->Stop();
      } else {
        std::shared_ptr<Engine::AudioClip> clip =
            co_await Network::MiboNetworkManager::Instance().RequestAudioClip(choice->downloadPath().value_or(""));
        // A clip that could not be fetched leaves the previous one playing.
        if (self && clip && self->audioSource) {
          self->audioSource->SetClip(std::move(clip));
          self->audioSource->Play();
        }
      }
      break;
    case GlimmetGroupCode::Frame:
      if (choice) {
        std::shared_ptr<Engine::Sprite> sprite = co_await MiboPhotoUtility::GetImage(*choice);
        if (self && sprite && self->frameImage) self->frameImage->SetSprite(std::move(sprite));
      }
      break;
  }
  if (self) self->ReleaseInputBlock();
}

// The editor panel's input block belongs to the panel; this stage only releases it.
void MiboPhotoEditMainUI::ReleaseInputBlock() {}

// ---- loaders ----

void MiboPhotoEditMainUI::DestroyPlaced(std::vector<Engine::Ref<Engine::GameObject>>& placed) {
  // A Ref to an object that is already gone tests false and is skipped. The list is then emptied,
  // so a second call does nothing.
  for (const Engine::Ref<Engine::GameObject>& object : placed)
    if (object) Engine::Destroy(object.get());
  placed.clear();
}

void MiboPhotoEditMainUI::UnloadObjectBundle(std::shared_ptr<Engine::AssetBundle>& bundle) {
  // The flag depends on the number of assets: a bundle with two names is unloaded with true, one
  // with a single name with false. Because the pointer is taken by reference, the reset empties
  // the member itself.
  if (bundle) bundle->Unload(bundle->GetAllAssetNames().size() > 1);
  bundle.reset();
}

void MiboPhotoEditMainUI::UnloadKeeping(std::shared_ptr<Engine::AssetBundle>& bundle) {
  if (bundle) bundle->Unload(false);
  bundle.reset();
}

// A bundle or controller that cannot be had leaves the loader waiting: nothing changes.
Engine::Routine MiboPhotoEditMainUI::LoadAnimation(std::string path) {
  UnloadKeeping(loadedAvatarAssetBundle);
  Engine::Result<std::shared_ptr<Engine::AssetBundle>> bundle = Engine::AssetBundle::LoadFromFile(path);
  // This condition never comes true, so a failed load never reaches the dereference below. The old
  // bundle has already been released by then.
  if (!bundle) co_await Engine::WaitUntil([] { return false; });
  loadedAvatarAssetBundle = *bundle;
  std::string controllerName;
  // The first controller in the bundle's order wins; later ones are ignored.
  for (const std::string& name : loadedAvatarAssetBundle->GetAllAssetNames())
    if (EndsWith(name, kPhotoControllerExtension)) {
      controllerName = name;
      break;
    }
  auto controller = loadedAvatarAssetBundle->LoadAsset<Engine::RuntimeAnimatorController>(controllerName);
  if (!controller) co_await Engine::WaitUntil([] { return false; });
  Engine::Animator* animator = PhotoData().GetAvatarAnimator();
  if (!animator) co_return;
  std::shared_ptr<Engine::RuntimeAnimatorController> shared = controller;
  animator->SetRuntimeAnimatorController(shared);
  const std::vector<std::shared_ptr<Engine::AnimationClip>> clips = shared->animationClips();
  // Only the first clip is made to loop.
  if (!clips.empty() && clips.front()) clips.front()->SetWrapMode(Engine::WrapMode::Loop);
}

Engine::Routine MiboPhotoEditMainUI::LoadObject(std::string path, HandTypeCode hand) {
  UnloadObjectBundle(loadedObjectAssetBundle);
  Engine::Result<std::shared_ptr<Engine::AssetBundle>> bundle = Engine::AssetBundle::LoadFromFile(path);
  if (!bundle) co_await Engine::WaitUntil([] { return false; });
  loadedObjectAssetBundle = *bundle;
  Engine::GameObject* avatarObject = PhotoData().GetAvatar();
  Avatar* avatar = avatarObject ? avatarObject->GetComponent<Avatar>() : nullptr;
  MiboPhotoAvatarArea* stage = PhotoData().GetAvatarArea();
  for (const std::string& name : PhotoTemplateNames(*loadedObjectAssetBundle)) {
    Engine::GameObject* blueprint = loadedObjectAssetBundle->LoadAsset<Engine::GameObject>(name);
    if (!blueprint) continue;
    Engine::Transform* parent = nullptr;
    HandTypeCode side = hand;
    // A both-hands template names its hand by its last letter; one that names neither is skipped.
    if (hand == HandTypeCode::Both) {
      const char letter = PhotoLastLetter(name);
      // With both hands, "cake_l.blueprint" goes to the left hand and "cake_r.blueprint" to the
      // right. Both serves here as the mark for neither, which the next line skips.
      side = letter == 'l' ? HandTypeCode::Left : letter == 'r' ? HandTypeCode::Right : HandTypeCode::Both;
      if (side == HandTypeCode::Both) continue;
    }
    if (side == HandTypeCode::Left) parent = avatar ? avatar->LeftHand() : nullptr;
    if (side == HandTypeCode::Right) parent = avatar ? avatar->RightHand() : nullptr;
    // Both has been resolved or skipped by now, so this covers the remaining hand codes, whose
    // objects stand on the stage instead of in a hand.
    const bool onStage = side != HandTypeCode::Left && side != HandTypeCode::Right;
    if (onStage) parent = stage ? stage->transform() : nullptr;
    // Without an avatar there is no hand, and without an area no stage, so the template is
    // skipped.
    if (!parent) continue;
    Engine::GameObject* placed = Engine::Instantiate(blueprint, parent, false);
    // Objects on the stage get a half turn about Y, so one at 30 degrees ends at 210. Objects in a
    // hand keep the rotation they were placed with.
    if (onStage) placed->transform()->SetEulerAngles(placed->transform()->eulerAngles() + Engine::Vector3(0, 180, 0));
    // Recorded so that DestroyPlaced can remove it when the choice changes.
    createObject.emplace_back(placed);
  }
  co_await Engine::WaitForEndOfFrame();
}

Engine::Routine MiboPhotoEditMainUI::LoadEffect(std::string path) {
  UnloadKeeping(loadedEffectAssetBundle);
  Engine::Result<std::shared_ptr<Engine::AssetBundle>> bundle = Engine::AssetBundle::LoadFromFile(path);
  if (!bundle) co_await Engine::WaitUntil([] { return false; });
  loadedEffectAssetBundle = *bundle;
  for (const std::string& name : PhotoTemplateNames(*loadedEffectAssetBundle)) {
    Engine::GameObject* blueprint = loadedEffectAssetBundle->LoadAsset<Engine::GameObject>(name);
    // Looked up on every pass, because the loop waits a frame between effects and the avatar may
    // change or vanish meanwhile.
    Engine::GameObject* avatar = PhotoData().GetAvatar();
    if (!blueprint || !avatar) continue;
    // Effects hang from the avatar itself, so they follow when it is moved, turned or resized.
    Engine::GameObject* placed = Engine::Instantiate(blueprint, avatar->transform(), false);
    // Spreads the work out to one effect per frame: three templates are placed over three frames.
    co_await Engine::NextFrame();
    effectObject.emplace_back(placed);
  }
}

}  // namespace Plimora
