// The start scene as built in code: the backdrop (the first loading picture under the app's name,
// seen until the start-up animation covers it); the popup canvas with the permission explanation
// (and its Android page), the push-consent question, the network error and the update popups, all
// hidden; the version label; and the controller, wired to the popups' buttons. The texts are the
// scene's.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "plimora/core/IntroLogo.h"
#include "plimora/core/IntroScene.h"
#include "plimora/core/VersionErrorUI.h"
#include "plimora/core/VersionInfo.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

// Below every other canvas.
constexpr int kBackdropSortingOrder = -100;
// Above the loading canvas, whose start-up picture stays up behind the popups.
constexpr int kPopupSortingOrder = 30010;
constexpr int kVersionSortingOrder = 30020;
const Engine::Color kDim(0, 0, 0, 0.6f);
const Engine::Color kBox(1, 1, 1, 1);

// A hidden popup: a dimmed full-screen layer with a box in the middle.
Engine::RectTransform* Popup(const char* name, Engine::Transform* parent, Engine::Vector2 size) {
  Engine::GameObject* layer = UIBuild::StretchChild(name, parent)->gameObject();
  UIBuild::Fill(*layer, kDim);
  Engine::RectTransform* box = UIBuild::Child("Box", layer->transform(), size);
  UIBuild::Fill(*box->gameObject(), kBox);
  layer->SetActive(false);
  return box;
}

Engine::GameObject* Layer(Engine::RectTransform* box) { return box->parent()->gameObject(); }

void OnClick(Engine::Button* button, Engine::Ref<IntroScene> intro, void (*action)(IntroScene&)) {
  button->onClick.AddListener([intro, action] {
    if (intro) action(*intro);
  });
}

void BuildPopups(IntroScene& intro, Engine::Transform* canvas) {
  Engine::Ref<IntroScene> self(&intro);

  Engine::RectTransform* access = Popup("AccessRightPopUp", canvas, {900, 700});
  UIBuild::MakeLabel("Title", access, "앱 접근 권한 안내", {800, 80}, 44);
  Engine::RectTransform* aos = UIBuild::Child("AOSPopUp", access, {800, 360}, {0, 20});
  UIBuild::MakeLabel("Text", aos, "저장공간(선택): 사진과 영상을 저장할 때 사용합니다\n알림(선택): 친구 초대와 소식을 알려드립니다",
                     {800, 360}, 32);
  OnClick(UIBuild::MakeButton("AccessRightConfirmButton", access, "확인", {300, 100}, {0, -270}), self,
          [](IntroScene& s) { s.OnClickAccessRightConfirmBtn(); });
  intro._AccessRightPopUp = Layer(access);
  intro._AOSPopUp = aos->gameObject();

  Engine::RectTransform* agree = Popup("AlertAgreePanel", canvas, {900, 500});
  UIBuild::MakeLabel("Text", agree, "친구 초대와 소식 알림을 받으시겠어요?", {800, 200}, 36);
  OnClick(UIBuild::MakeButton("AgreeYesButton", agree, "예", {300, 100}, {-180, -170}), self,
          [](IntroScene& s) { s.OnClickAgreeAlert(true); });
  OnClick(UIBuild::MakeButton("AgreeNoButton", agree, "아니요", {300, 100}, {180, -170}), self,
          [](IntroScene& s) { s.OnClickAgreeAlert(false); });
  intro._alertAgreePanel = Layer(agree);

  Engine::RectTransform* network = Popup("NetworkErrorPopUp", canvas, {900, 500});
  UIBuild::MakeLabel("Text", network, "네트워크에 연결할 수 없습니다\n연결을 확인한 뒤 다시 시도해주세요", {800, 200}, 36);
  OnClick(UIBuild::MakeButton("RetryButton", network, "다시 시도", {300, 100}, {0, -170}), self,
          [](IntroScene& s) { s.OnClickedReloadSceneFromNetworkErrorPopup(); });
  intro._networkErrorPopUp = Layer(network);

  Engine::RectTransform* version = Popup("VersionErrorPopUp", canvas, {900, 500});
  auto* versionUI = Layer(version)->AddComponent<VersionErrorUI>();
  versionUI->_versionText = UIBuild::MakeLabel("Text", version, "", {800, 200}, 36);
  OnClick(UIBuild::MakeButton("UpdateButton", version, "업데이트", {300, 100}, {0, -170}), self,
          [](IntroScene& s) { s.OnClickUpdateBtn(); });
  intro._versionErrorPopUp = Layer(version);
}

void BuildBackdrop() {
  Engine::GameObject* root = Engine::GameObject::Create("IntroBackdrop");
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::Canvas>()->SetSortingOrder(kBackdropSortingOrder);
  Engine::Image* picture = UIBuild::Fill(*UIBuild::StretchChild("Picture", root->transform())->gameObject(), kDim);
  picture->SetRaycastTarget(false);
  if (auto sprite = Engine::Resources::Load<Engine::Sprite>(IntroLogo::kBackdropPicture)) {
    picture->SetSprite(sprite);
    picture->SetColor(Engine::Color::white());
  }
  IntroLogo::Build(root->transform());
}

void BuildVersionLabel() {
  Engine::GameObject* root = Engine::GameObject::Create("VersionInfo");
  root->AddComponent<Engine::RectTransform>();
  root->AddComponent<Engine::Canvas>()->SetSortingOrder(kVersionSortingOrder);
  Engine::Text* label = UIBuild::MakeLabel("Text", root->transform(), "", {300, 60}, 24);
  UIBuild::Place(*label->gameObject(), {300, 60}, {-170, 40}, {1, 0}, {1, 0});
  // Set before the label wakes, which it does when the component is added.
  root->SetActive(false);
  root->AddComponent<VersionInfo>()->_versionText = label;
  root->SetActive(true);
}

}  // namespace

void IntroScene::BuildScene(Engine::Scene /*scene*/) {
  Engine::GameObject* canvasObject = Engine::GameObject::Create("IntroPopupCanvas");
  canvasObject->AddComponent<Engine::RectTransform>();
  canvasObject->AddComponent<Engine::Canvas>()->SetSortingOrder(kPopupSortingOrder);
  BuildBackdrop();

  // The controller wakes once its popups are set: the object is activated last.
  Engine::GameObject* controller = Engine::GameObject::Create("IntroScene");
  controller->SetActive(false);
  IntroScene* intro = controller->AddComponent<IntroScene>();
  BuildPopups(*intro, canvasObject->transform());
  BuildVersionLabel();
  controller->SetActive(true);
}

}  // namespace Plimora
