// The studio's two layouts: the avatar at the origin facing -z (where the screen's camera stands),
// a 3 x 3 unit background picture behind it and the message along its lower edge; the large
// view's layout adds the music source.
#include "engine/assets/Blueprints.h"
#include "engine/ui/Canvas.h"
#include "plimora/avatar/Avatar.h"
#include "plimora/photo/emoji/GlimmetStudio.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

// One looping state whose clip each render replaces.
std::shared_ptr<Engine::RuntimeAnimatorController> GlimmetStudioController() {
  auto controller = std::make_shared<Engine::RuntimeAnimatorController>("GlimmetStudio");
  controller->AddLayer("Base Layer").AddState("Glimmet", std::make_shared<Engine::AnimationClip>("Glimmet")).loop = true;
  return controller;
}

}  // namespace

void GlimmetStudio::RegisterBlueprints() {
  Avatar::RegisterBlueprint();
  Engine::Blueprints::Register(kTemplate, [](Engine::GameObject& root) { BuildTemplate(root, false); });
  Engine::Blueprints::Register(kTemplateWithMusic, [](Engine::GameObject& root) { BuildTemplate(root, true); });
}

void GlimmetStudio::BuildTemplate(Engine::GameObject& root, bool withMusic) {
  auto* studio = root.AddComponent<GlimmetStudio>();
  studio->avatarParent = Engine::GameObject::Create("AvatarParent", root.transform())->transform();
  studio->_glimmetAnimationController = GlimmetStudioController();
  studio->canFxSoundPlay = withMusic;

  Engine::GameObject* board = Engine::GameObject::Create("Board", root.transform());
  board->AddComponent<Engine::RectTransform>()->SetSizeDelta({300, 300});
  board->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
  board->transform()->SetLocalPosition({0, 1, 1.5f});
  board->transform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  Engine::RectTransform* picture = UI::UIBuild::Child("BackGround", board->transform(), {300, 300});
  studio->_glimmetBackGround = UI::UIBuild::Fill(*picture->gameObject(), Engine::Color::white());
  studio->_glimmetMessage = UI::UIBuild::MakeLabel("Message", board->transform(), "", {280, 40});
  studio->_glimmetMessage->rectTransform()->SetAnchoredPosition({0, -125});

  if (withMusic) {
    auto* music = Engine::GameObject::Create("Music", root.transform())->AddComponent<Engine::AudioSource>();
    music->SetPlayOnAwake(false);
    studio->_audioSource = music;
  }
}

}  // namespace Plimora
