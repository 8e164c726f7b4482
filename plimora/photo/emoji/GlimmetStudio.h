// GlimmetStudio: the off-screen set that turns one custom emoji record into a picture: the avatar in
// the record's outfit playing the record's clip ("GlimmetAnimations/" + id over the controller's
// first clip), its objects on their avatar parts, the emotion effect, the background picture, the
// message and, in the large views, the looping music. Everything sits on the layer
// "GlimmetStudio", which a camera of the surrounding screen draws into its render texture; every
// cell and large view has a studio of its own. Rendering fills the record's defaults (the "Idle"
// animation, a chosen music id) into the record itself, so a record keeps its music. Owned by its
// GameObject (the template kTemplate, or kTemplateWithMusic for the views that play music); main
// thread only.
//
//   auto* studio = Engine::Instantiate(Engine::Resources::Load<GlimmetStudio>(GlimmetStudio::kTemplate), cell);
//   studio->SetGlimmet(record);   // shared: the studio writes the defaults into it
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "plimora/photo/GlimmetData.h"

namespace Plimora {

class Avatar;
class GlimmetObject;
class GlimmetRandom;

class GlimmetStudio : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "_Local/Blueprints/GlimmetStudio/GlimmetStudio";
  static constexpr const char* kTemplateWithMusic = "_Local/Blueprints/GlimmetStudio/GlimmetStudioWithMusic";
  static constexpr std::string_view kAnimationFolder = "GlimmetAnimations/";
  static constexpr std::string_view kFallbackAnimation = "GlimmetAnimations/idle";
  static constexpr std::string_view kObjectFolder = "Blueprints/GlimmetObject/";
  static constexpr std::string_view kEmotionFolder = "Blueprints/GlimmetEmotion/";
  static constexpr std::string_view kBackgroundFolder = "Sprites/GlimmetBackGround/";
  static constexpr std::string_view kMusicFolder = "Sound/FX/";
  static constexpr int kMessageLength = 60;

  // ---- set in the template ----
  Engine::Ref<Engine::Transform> avatarParent;
  Engine::Ref<Engine::Image> _glimmetBackGround;
  Engine::Ref<Engine::Text> _glimmetMessage;
  std::shared_ptr<Engine::RuntimeAnimatorController> _glimmetAnimationController;
  bool canFxSoundPlay = false;
  Engine::Ref<Engine::AudioSource> _audioSource;

  GlimmetStudio();
  GlimmetStudio(const GlimmetStudio& other);
  ~GlimmetStudio() override;

  // The two layouts the screens place: a cell's (no music) and a large view's (with music).
  static void RegisterBlueprints();
  // A studio of that layout set apart from every other one, with its own camera drawing it into a
  // new square picture of that side; the caller destroys the studio's object.
  static GlimmetStudio* CreateOffScreen(const char* layout, int side);
  const std::shared_ptr<Engine::RenderTexture>& Picture() const { return _picture; }
  static void BuildTemplate(Engine::GameObject& root, bool withMusic);

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  // Null empties the studio. The record is shared: its defaults are written into it.
  void SetGlimmet(std::shared_ptr<Plimora::GlimmetData> data);
  void ClearStudio();
  void ChangeText(const std::string& text);
  void Refresh();
  // Cut to 60 UTF-16 units, never inside a character; shown as typed, tags and all.
  void SetGlimmetMessage(const std::string& text);

  const std::shared_ptr<Plimora::GlimmetData>& GlimmetData() const { return _currentGlimmetData; }
  bool hasAvatar() const;
  bool hasText() const { return _glimmetMessage && !_glimmetMessage->text().empty(); }
  bool hasBackGround() const { return _glimmetBackGround && _glimmetBackGround->sprite(); }
  Avatar* AvatarShown() const;
  const std::vector<Engine::Ref<GlimmetObject>>& GlimmetObjects() const { return _glimmetObjects; }

  // ---- the steps of a render ----
  void CreateAvatar(const std::optional<AvatarSave>& avatarInfo);
  void SetAnimation(const GlimmetAnimationData& animation);
  void SetEmotion(const std::string& emotionPath);
  void SetBackGround(const std::string& backGroundID);
  void EquipAnimationItem(const GlimmetAnimationitemData& item);
  void StopAudio();
  // A direct child of that name first, then each child's whole subtree in turn; null without a hit.
  static Engine::Transform* FindChildObject(Engine::Transform* target, std::string_view name);

  // The music of a record that names none: "<emotion>_01" or "_02", "Idle_0n" for "category/animation".
  static std::string ChooseMusic(std::string_view animationID, const GlimmetRandom& random);
  // Tests hand in a seeded draw; the default draws from the engine's generator.
  void SetRandom(std::shared_ptr<const GlimmetRandom> random) { random_ = std::move(random); }

 private:
  void PlayMusic(Plimora::GlimmetData& data);
  Engine::Transform* AvatarRoot() const;

  std::vector<Engine::Ref<GlimmetObject>> _glimmetObjects;
  Engine::Ref<Avatar> _avatar;
  Engine::Ref<Engine::Animator> _avatarAnimator;
  Engine::Color _backgroundClearColor = Engine::Color::white();
  std::shared_ptr<Plimora::GlimmetData> _currentGlimmetData;
  GlimmetAnimationData _defaultAnimationData{"Idle", std::nullopt};
  std::shared_ptr<const GlimmetRandom> random_;
  std::shared_ptr<Engine::RenderTexture> _picture;
};

}  // namespace Plimora
