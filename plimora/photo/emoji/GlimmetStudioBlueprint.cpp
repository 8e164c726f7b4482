// The studio's two layouts: the avatar at the origin facing -z (where the screen's camera stands),
// a 3 x 3 unit background picture behind it and the message along its lower edge; the large
// view's layout adds the music source.
#include "engine/assets/Blueprints.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Objects.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/core/LayerValue.h"
#include "plimora/photo/emoji/GlimmetContent.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// One looping state whose clip each render replaces.
std::shared_ptr<Engine::RuntimeAnimatorController> GlimmetStudioController() {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("GlimmetStudio");
  // The clip is an empty placeholder, but it has to exist: it provides the override entry that
  // SetAnimation swaps for the record's clip.
  controller->AddLayer("Base Layer").AddState("Glimmet", std::make_shared<Engine::AnimationClip>("Glimmet")).loop = true;
  return controller;
}

// Studios stand this far apart, so that each camera sees its own set alone.
constexpr float kStudioSpacing = 20;
int& NextGlimmetStudioSpot() {
  static int next = 0;
  // A static initializer runs once, so the hook is added once however many studios are made; on a
  // reset the numbering starts again at 0.
  static bool hooked = [] {
    Engine::AddResetHook([] { next = 0; });
    return true;
  }();
  (void)hooked;
  return next;
}

}  // namespace

// Null when the layout can't be loaded. The camera is a child of the studio, so destroying the
// studio's object takes the camera along.
GlimmetStudio* GlimmetStudio::CreateOffScreen(const char* layout, int side) {
  auto* found = Engine::Resources::Load<Engine::GameObject>(layout);
  if (!found) return nullptr;
  auto* studio = Engine::Instantiate(found)->GetComponent<GlimmetStudio>();
  const int spot = NextGlimmetStudioSpot()++;
  // Spots count up and are not given back when a studio is destroyed: the fourth studio has spot 3
  // and stands at x = 60.
  studio->transform()->SetPosition({kStudioSpacing * static_cast<float>(spot), -1000, 0});
  auto* camera = Engine::GameObject::Create("StudioCamera", studio->transform())->AddComponent<Engine::Camera>();
  camera->transform()->SetLocalPosition({0, 1, -5});
  camera->SetOrthographic(true);
  // Half the visible height: 3.2 units are seen, a narrow margin around the 3 unit board, whose
  // centre is at the camera's height of 1.
  camera->SetOrthographicSize(1.6f);
  camera->SetNearClipPlane(0.1f);
  // From z = -5 the board at z = 1.5 is 6.5 away, inside this limit; moving either one needs a
  // look at this value.
  camera->SetFarClipPlane(8);
  camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
  camera->SetBackgroundColor(Engine::Color::white());
  camera->SetCullingMask(1 << LayerValue::GlimmetStudio);
  // Shared by studio and camera, so Picture() returns the texture being drawn into.
  studio->_picture = std::make_shared<Engine::RenderTexture>(side, side, 24);
  camera->SetTargetTexture(studio->_picture);
  return studio;
}

void GlimmetStudio::RegisterBlueprints() {
  Avatar::RegisterBlueprint();
  GlimmetContent::Register();
  Engine::Blueprints::Register(kTemplate, [](Engine::GameObject& root) { BuildTemplate(root, false); });
  Engine::Blueprints::Register(kTemplateWithMusic, [](Engine::GameObject& root) { BuildTemplate(root, true); });
}

// The flag decides more than the source: without one SetGlimmet skips the music step and leaves
// musicID as it is, and objects are told not to play their sounds.
void GlimmetStudio::BuildTemplate(Engine::GameObject& root, bool withMusic) {
  auto* studio = root.AddComponent<GlimmetStudio>();
  studio->avatarParent = Engine::GameObject::Create("AvatarParent", root.transform())->transform();
  studio->_glimmetAnimationController = GlimmetStudioController();
  studio->canFxSoundPlay = withMusic;

  Engine::GameObject* board = Engine::GameObject::Create("Board", root.transform());
  board->AddComponent<Engine::RectTransform>()->SetSizeDelta({300, 300});
  board->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  board->transform()->SetLocalPosition({0, 1, 1.5f});
  // Turns canvas units into world units: 300 become 3, and the message's -125 becomes 1.25 below
  // the centre.
  board->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  Engine::RectTransform* picture = UI::UIBuild::Child("BackGround", board->transform(), {300, 300});
  studio->_glimmetBackGround = UI::UIBuild::Fill(*picture->gameObject(), Engine::Color::white());
  studio->_glimmetMessage = UI::UIBuild::MakeLabel("Message", board->transform(), "", {280, 40});
  studio->_glimmetMessage->rectTransform()->SetAnchoredPosition({0, -125});

  if (withMusic) {
    auto* music = Engine::GameObject::Create("Music", root.transform())->AddComponent<Engine::AudioSource>();
    // There is no clip yet; PlayMusic starts the source once a record has one.
    music->SetPlayOnAwake(false);
    studio->_audioSource = music;
  }
}

}  // namespace Plimora
