/*
 * Draws one record by rebuilding the whole set: SetGlimmet empties the studio, then places the
 * message, avatar, clip with its objects, emotion effect, background and music, and keeps the
 * record last. The avatar comes before clip, objects and effect because these attach to it;
 * without an avatar they are skipped. ChangeText and Refresh hold no drawing code of their own but
 * send the stored record through SetGlimmet again. Objects and effect are children of the avatar,
 * so destroying it removes them as well.
 */
#include "plimora/photo/emoji/GlimmetStudio.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/input/TextUnits.h"
#include "engine/render/Sprite.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/core/LayerValue.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/core/Utility.h"
#include "plimora/photo/emoji/GlimmetObject.h"
#include "plimora/photo/emoji/GlimmetRandom.h"

namespace Plimora {

GlimmetStudio::GlimmetStudio() = default;
GlimmetStudio::GlimmetStudio(const GlimmetStudio& other) = default;
GlimmetStudio::~GlimmetStudio() = default;

void GlimmetStudio::Awake() {
  LayerValue::Register();
  // Taken before the first render, because SetBackGround paints the image white and ClearStudio
  // needs the template's colour to restore.
  if (_glimmetBackGround) _backgroundClearColor = _glimmetBackGround->color();
  _defaultAnimationData = GlimmetAnimationData{"Idle", std::nullopt};
}

void GlimmetStudio::Update() {
  // Music stops while the studio is hidden; it picks up again once shown.
  if (_audioSource && _audioSource->clip() && !_audioSource->isPlaying()) _audioSource->Play();
}

void GlimmetStudio::OnDisable() {
  // The entries are references that can have gone null, hence the test before each call.
  for (const auto& object : _glimmetObjects)
    if (object) object->StopSound();
}

// The pointer is taken by value on purpose: Refresh passes _currentGlimmetData itself, which
// ClearStudio sets to null, and this copy keeps the record alive through the rebuild.
void GlimmetStudio::SetGlimmet(std::shared_ptr<Plimora::GlimmetData> data) {
  ClearStudio();
  if (!data) return;
  if (data->memoData) SetGlimmetMessage(data->memoData->info.memoTextContent);
  CreateAvatar(data->avatarInfo);
  // Written into the shared record, so PlayMusic may dereference animationData without a test of
  // its own.
  if (!data->animationData) data->animationData = _defaultAnimationData;
  SetAnimation(*data->animationData);
  SetEmotion(data->emotionPath);
  SetBackGround(data->backGroundID);
  // Has to follow every step that instantiates something: a child added later would keep its own
  // layer and be missed by a camera that draws this layer alone.
  Utility::ChangeToLayerWithAllChild(gameObject(), LayerValue::GlimmetStudioName);
  if (_audioSource) PlayMusic(*data);
  _currentGlimmetData = std::move(data);
}

void GlimmetStudio::ClearStudio() {
  for (const auto& object : _glimmetObjects)
    if (object) object->StopSound();
  SetBackGround({});
  // After SetBackGround, which leaves the image white even for an empty id.
  if (_glimmetBackGround) _glimmetBackGround->SetColor(_backgroundClearColor);
  SetGlimmetMessage({});
  _currentGlimmetData = nullptr;
  if (!_avatar) return;
  // At once, not at the frame's end: the next record is drawn in this same frame.
  Engine::DestroyImmediate(_avatar->gameObject());
  _avatar = nullptr;
  _avatarAnimator = nullptr;
  _glimmetObjects.clear();
}

// The record receives the full text; only the label is cut. Without a current record the text is
// dropped.
void GlimmetStudio::ChangeText(const std::string& text) {
  if (!_currentGlimmetData) return;
  if (!_currentGlimmetData->memoData) _currentGlimmetData->memoData.emplace();
  _currentGlimmetData->memoData->info.memoTextContent = text;
  Refresh();
}

void GlimmetStudio::Refresh() { SetGlimmet(_currentGlimmetData); }

void GlimmetStudio::SetGlimmetMessage(const std::string& text) {
  if (!_glimmetMessage) return;
  // Cut first, escape second: the limit then counts what was typed, so "<b>hi</b>" uses 9 of the
  // 60 units, and the cut can't fall inside an escape.
  _glimmetMessage->SetText(Engine::RichTextMarkup::Escape(Engine::TextUnits::TruncateUtf16(text, kMessageLength)));
}

void GlimmetStudio::CreateAvatar(const std::optional<AvatarSave>& avatarInfo) {
  auto* body = Engine::Resources::Load<Engine::GameObject>(Avatar::kBlueprint);
  if (!body || !avatarParent) return;
  Engine::GameObject* placed = Engine::Instantiate(body, avatarParent.get(), false);
  Engine::Transform* root = placed->transform();
  root->SetLocalPosition(Engine::Vector3::zero());
  root->SetLocalRotation(Engine::Quaternion::identity());
  root->SetLocalScale(Engine::Vector3::one());
  _avatar = placed->GetComponent<Avatar>();
  _avatarAnimator = placed->GetComponentInChildren<Engine::Animator>(true);
  // The avatar gets its own copy of the controller, leaving the template's untouched when
  // SetAnimation puts an override on top.
  if (_avatarAnimator && _glimmetAnimationController)
    _avatarAnimator->SetRuntimeAnimatorController(
        std::make_shared<Engine::RuntimeAnimatorController>(*_glimmetAnimationController));
  // A record without an outfit still gets an avatar with its animator set up, in the look the
  // blueprint gives it.
  if (!_avatar || !avatarInfo) return;
  _avatar->SetAvatarId(avatarInfo->avatarId);
  _avatar->SetTop(avatarInfo->top);
  _avatar->SetHair(avatarInfo->hair);
  _avatar->SetBottoms(avatarInfo->bottom);
  _avatar->SetAccessories(avatarInfo->accessories);
  _avatar->SetShoes(avatarInfo->shoes);
}

void GlimmetStudio::SetAnimation(const GlimmetAnimationData& animation) {
  if (!_avatar) return;
  if (_avatarAnimator && _avatarAnimator->runtimeAnimatorController()) {
    auto clip = ResourceManager::Load<Engine::AnimationClip>(std::string(kAnimationFolder) + animation.animationID,
                                                             ".anim");
    if (!clip) clip = ResourceManager::Load<Engine::AnimationClip>(kFallbackAnimation, ".anim");
    auto override = std::make_shared<Engine::AnimatorOverrideController>(_avatarAnimator->runtimeAnimatorController());
    // Entry 0 is the single state's placeholder clip from the template's controller. If neither
    // the named clip nor the fallback loads, the placeholder stays.
    if (clip && override->overridesCount() > 0) override->SetClip(override->GetOverrides()[0].first, clip);
    _avatarAnimator->SetRuntimeAnimatorController(override);
  }
  // No list and an empty list differ: the first stops here, the second still activates the "Root"
  // part and then places nothing.
  if (!animation.items) return;
  if (Engine::Transform* root = FindChildObject(AvatarRoot(), "Root")) root->gameObject()->SetActive(true);
  for (const GlimmetAnimationitemData& item : *animation.items) EquipAnimationItem(item);
}

void GlimmetStudio::SetEmotion(const std::string& emotionPath) {
  if (emotionPath.empty() || !_avatar) return;
  auto* effect = ResourceManager::Load<Engine::GameObject>(std::string(kEmotionFolder) + emotionPath, ".blueprint");
  if (!effect || !effect->GetComponent<GlimmetObject>()) return;
  // The effect sits at the avatar's origin whatever offset its template has, unlike the objects in
  // EquipAnimationItem.
  Engine::Transform* placed = Engine::Instantiate(effect, AvatarRoot(), false)->transform();
  placed->SetLocalPosition(Engine::Vector3::zero());
  placed->SetLocalScale(Engine::Vector3::one());
  placed->SetLocalRotation(Engine::Quaternion::identity());
}

void GlimmetStudio::SetBackGround(const std::string& backGroundID) {
  if (!_glimmetBackGround) return;
  std::shared_ptr<Engine::Sprite> picture =
      backGroundID.empty() ? nullptr : ResourceManager::FindSprite(std::string(kBackgroundFolder) + backGroundID);
  // An empty id and a picture that isn't found both end as a null sprite on white, so no earlier
  // background remains.
  _glimmetBackGround->SetSprite(picture);
  _glimmetBackGround->SetColor(Engine::Color::white());
}

void GlimmetStudio::EquipAnimationItem(const GlimmetAnimationitemData& item) {
  if (!_avatar) return;
  auto* found = ResourceManager::Load<Engine::GameObject>(std::string(kObjectFolder) + item.animationItemID, ".blueprint");
  if (!found || !found->GetComponent<GlimmetObject>()) return;
  Engine::Transform* part = item.applyBoneName.empty() ? AvatarRoot() : FindChildObject(AvatarRoot(), item.applyBoneName);
  if (!part) {
    // The tables name parts every avatar has; a record from elsewhere may not.
    Engine::Debug::LogWarning("[GlimmetStudio] the avatar has no part \"" + item.applyBoneName + "\"");
    return;
  }
  // The template's local placement is read here and set again under the part, which makes it an
  // offset from that part: 0.6 along x means 0.6 in the hand's own space.
  const Engine::Vector3 position = found->transform()->localPosition();
  const Engine::Vector3 scale = found->transform()->localScale();
  const Engine::Quaternion rotation = found->transform()->localRotation();
  Engine::GameObject* placed = Engine::Instantiate(found, part, false);
  placed->transform()->SetLocalPosition(position);
  placed->transform()->SetLocalScale(scale);
  placed->transform()->SetLocalRotation(rotation);
  // Can't be null, since the template was checked for this component above.
  auto* object = placed->GetComponent<GlimmetObject>();
  object->SetcanFXSoundPlay(canFxSoundPlay);
  _glimmetObjects.emplace_back(object);
}

void GlimmetStudio::StopAudio() {
  if (!_audioSource) return;
  _audioSource->Stop();
  // Dropping the clip is what makes the stop last; Update would otherwise play it again.
  _audioSource->SetClip(nullptr);
}

Engine::Transform* GlimmetStudio::FindChildObject(Engine::Transform* target, std::string_view name) {
  if (!target) return nullptr;
  for (Engine::Transform* child : target->children())
    if (child->gameObject()->name() == name) return child;
  // The same rule applies inside each subtree, so a deep match under the first child wins over a
  // shallower one under the second. The target's own name is not compared.
  for (Engine::Transform* child : target->children())
    if (Engine::Transform* found = FindChildObject(child, name)) return found;
  return nullptr;
}

std::string GlimmetStudio::ChooseMusic(std::string_view animationID, const GlimmetRandom& random) {
  // The upper bound is exclusive: the draw gives 1 or 2.
  const std::string variant = "_0" + std::to_string(random.Range(1, 3));
  if (animationID.find('/') != std::string_view::npos) return "Idle" + variant;
  // "Happy_03" is cut at the underscore to "Happy" and becomes "Happy_01" or "Happy_02"; "Idle"
  // has none, so the whole name is used.
  return std::string(animationID.substr(0, animationID.find('_'))) + variant;
}

void GlimmetStudio::PlayMusic(Plimora::GlimmetData& data) {
  // The choice is stored even if its clip turns out to be missing, so a later render asks for the
  // same music.
  if (data.musicID.empty())
    data.musicID = ChooseMusic(data.animationData->animationID, random_ ? *random_ : GlimmetRandom());
  _audioSource->SetMute(false);
  _audioSource->SetLoop(true);
  auto clip = ResourceManager::Load<Engine::AudioClip>(std::string(kMusicFolder) + data.musicID, ".wav");
  if (!clip) {
    // Otherwise the previous record's music would go on under this one.
    StopAudio();
    return;
  }
  _audioSource->SetClip(std::move(clip));
  _audioSource->Play();
}

bool GlimmetStudio::hasAvatar() const { return _avatar; }

Avatar* GlimmetStudio::AvatarShown() const { return _avatar.get(); }

Engine::Transform* GlimmetStudio::AvatarRoot() const { return _avatar ? _avatar->transform() : nullptr; }

}  // namespace Plimora
