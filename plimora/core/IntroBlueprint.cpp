// The town intro's template: the intro on the root and, under it, its own canvas with an opaque
// cover over one canvas group, above every canvas but the loading canvas.
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "plimora/core/Intro.h"
#include "plimora/core/IntroUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

constexpr int kSortingOrder = 20000;

}  // namespace

void Intro::BuildTemplate(Engine::GameObject& root) {
  auto* intro = root.AddComponent<Intro>();
  // Slow at both ends: the camera leaves the overview gently and settles on the player.
  intro->_zoominCurve = Engine::AnimationCurve::EaseInOut(0, 0, kZoomSeconds, 1);

  Engine::GameObject* canvas = Engine::GameObject::Create("IntroCanvas", root.transform());
  UI::UIBuild::Stretch(*canvas);
  canvas->AddComponent<Engine::Canvas>()->SetSortingOrder(kSortingOrder);
  auto* scaler = canvas->AddComponent<Engine::CanvasScaler>();
  scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1920, 1080});
  auto* ui = canvas->AddComponent<IntroUI>();
  ui->_canvasGroup = canvas->AddComponent<Engine::CanvasGroup>();
  UI::UIBuild::Fill(*UI::UIBuild::StretchChild("Cover", canvas->transform())->gameObject(), Engine::Color::white());
  intro->_introUI = ui;
}

}  // namespace Plimora
