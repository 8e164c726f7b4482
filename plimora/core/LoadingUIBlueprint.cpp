// The loading canvas's template: the scene-change picture with the start-up picture inside it, the
// network indicator and the timed picture, over one canvas group. The five loading pictures are the
// built-in "_Local/Sprites/Loading/Loading_0" to "_4" and the indicator's "NetworkLoading"; a run
// without its resource folder shows plain stand-ins. The start-up animation carries the app's name
// over its pictures.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "plimora/core/IntroLoadingAni.h"
#include "plimora/core/IntroLogo.h"
#include "plimora/core/LoadingUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

// Above every canvas the UI manager makes.
constexpr int kSortingOrder = 30000;
constexpr int kLoadSpriteCount = 5;

constexpr const char* kLoadSpriteFolder = "_Local/Sprites/Loading/";

std::shared_ptr<Engine::Sprite> PlainSprite(int index) {
  auto texture = std::make_shared<Engine::Texture2D>(4, 4);
  texture->SetPixels(std::vector<Engine::Color>(16, Engine::Color(0.1f * static_cast<float>(index), 0.2f, 0.3f, 1)));
  texture->Apply();
  auto sprite = Engine::Sprite::Create(texture, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
  sprite->SetName("Loading_" + std::to_string(index));
  return sprite;
}

Engine::Image* StretchedImage(const char* name, Engine::Transform* parent) {
  Engine::Transform* child = UIBuild::StretchChild(name, parent);
  return UIBuild::Fill(*child->gameObject(), Engine::Color::white());
}

}  // namespace

void LoadingUI::BuildTemplate(Engine::GameObject& root) {
  UIBuild::Stretch(root);
  root.AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* ui = root.AddComponent<LoadingUI>();
  ui->_canvsGroup = root.AddComponent<Engine::CanvasGroup>();

  Engine::GameObject* sceneMove = UIBuild::StretchChild("SceneMoveLoading", root.transform())->gameObject();
  ui->_sceneMoveLoading = sceneMove;
  ui->_newLoadingImg = StretchedImage("LoadingImage", sceneMove->transform());
  Engine::GameObject* intro = UIBuild::StretchChild("IntroLoadingAni", sceneMove->transform())->gameObject();
  ui->_introLoadingAni = intro;
  intro->SetActive(false);
  sceneMove->SetActive(false);

  Engine::RectTransform* network = UIBuild::Child("NetworkLoading", root.transform(), {160, 160});
  Engine::Image* spinner = UIBuild::Fill(*network->gameObject(), Engine::Color::white());
  // The indicator only shows that a request is on its way: taps pass through it.
  spinner->SetRaycastTarget(false);
  if (auto picture = Engine::Resources::Load<Engine::Sprite>(std::string(kLoadSpriteFolder) + "NetworkLoading"))
    spinner->SetSprite(picture);
  ui->_networkLoading = network->gameObject();
  network->gameObject()->SetActive(false);

  ui->_tempLoading = StretchedImage("TempLoading", root.transform());
  ui->_tempLoading->gameObject()->SetActive(false);

  for (int i = 0; i < kLoadSpriteCount; ++i) {
    const std::string name = "Loading_" + std::to_string(i);
    std::shared_ptr<Engine::Sprite> picture = Engine::Resources::Load<Engine::Sprite>(kLoadSpriteFolder + name);
    if (picture) picture->SetName(name);
    ui->_loadSprites.push_back(picture ? picture : PlainSprite(i));
  }

  // The start-up animation cross-fades through the loading pictures while it is shown.
  auto* introAni = intro->AddComponent<IntroLoadingAni>();
  introAni->_image2 = StretchedImage("Image2", intro->transform());
  introAni->_image1 = StretchedImage("Image1", intro->transform());
  introAni->_loadingSprites = ui->_loadSprites;
  IntroLogo::Build(intro->transform());
}

}  // namespace Plimora
