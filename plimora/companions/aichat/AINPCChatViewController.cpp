/*
 * Switches the pet chat between two layouts as the device turns and keeps its list clear of the
 * keyboard. SetRotate picks the mode: in the chat step Update polls the keyboard and the device
 * orientation each frame, in other steps it returns at once. A turn passes through a Transpar
 * state until the screen has changed shape, then SetPortrait or SetLandscape moves the views and
 * RefreshScroller resizes the list. Both build on the offsets that Awake reads from the scene.
 */
#include "plimora/companions/aichat/AINPCChatViewController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "plimora/companions/aichat/AINPCChatPanelBase.h"
#include "plimora/core/Utility.h"

namespace Plimora {

namespace {

constexpr float kPortraitSpacer = 100;
constexpr float kGlideDoneDistance = 0.05f;

bool HeldInLandscape(Engine::DeviceOrientation side) {
  return side == Engine::DeviceOrientation::LandscapeLeft || side == Engine::DeviceOrientation::LandscapeRight;
}

// An orientation other than LandscapeRight, portrait included, gives LandscapeLeft, so there is a
// definite side to turn to.
Engine::ScreenOrientation LandscapeSideHeld() {
  return Engine::Input::deviceOrientation() == Engine::DeviceOrientation::LandscapeRight
             ? Engine::ScreenOrientation::LandscapeRight
             : Engine::ScreenOrientation::LandscapeLeft;
}

// Rounded to 3 decimals, halves to even.
float RoundedToThousandths(double value) { return static_cast<float>(std::nearbyint(value * 1000.0) / 1000.0); }

}  // namespace

void AINPCChatViewController::Awake() {
  if (scrollViewRect) {
    scrollViewMaxRect = scrollViewRect->offsetMax();
    scrollViewMinRect = scrollViewRect->offsetMin();
  }
  if (islandRect) islandDefaultRect = islandRect->anchoredPosition();
}

void AINPCChatViewController::Start() {
  const float reference = canvasScaler ? canvasScaler->referenceResolution().x : landscapeVector.x;
  // Canvas units per screen pixel: a reference width of 2340 on a screen 1170 pixels wide gives 2.
  // A width of 0 falls back to 1 instead of dividing by zero.
  ratio = Engine::Screen::width() > 0 ? static_cast<double>(reference) / Engine::Screen::width() : 1.0;
}

void AINPCChatViewController::Update() {
  if (panelState != AINPCPetPanelState::Chat) return;
  CheckKeyboadHigh();
  CheckRotate();
  PendulumMovement();
}

Engine::Task<> AINPCChatViewController::SetRotate(AINPCPetPanelState state) {
  const Engine::Ref<AINPCChatViewController> self(this);
  panelState = state;
  if (state == AINPCPetPanelState::Chat) {
    Utility::ChangeToAutoRotate({});
    co_return;
  }
  rotateState = RotateState::Landscape;
  co_await Utility::ChangeToLandscape(LandscapeSideHeld(), {});
  if (!self) co_return;
  SetLandscape();
  if (scrollViewRect) scrollViewRect->SetOffsetMax(scrollViewMaxRect);
}

void AINPCChatViewController::CheckRotate() {
  const Engine::DeviceOrientation held = Engine::Input::deviceOrientation();
  // Leaving the Landscape state here starts a single TurnThen, because neither condition matches
  // again until that turn has ended. Orientations such as face up match neither branch and keep
  // the current layout.
  if (held == Engine::DeviceOrientation::Portrait && rotateState == RotateState::Landscape) {
    rotateState = RotateState::TransparPortrait;
    StartCoroutine(TurnThen(true));
  } else if (HeldInLandscape(held) && rotateState == RotateState::Portrait) {
    rotateState = RotateState::TransparLandscape;
    StartCoroutine(TurnThen(false));
  }
}

Engine::Routine AINPCChatViewController::TurnThen(bool toPortrait) {
  // The device can report its new side before the screen has turned, so the layout waits for the
  // screen's shape. A square screen counts as not yet turned.
  while (toPortrait ? Engine::Screen::height() <= Engine::Screen::width()
                    : Engine::Screen::width() <= Engine::Screen::height())
    co_await Engine::NextFrame();
  if (toPortrait) {
    SetPortrait();
  } else {
    SetLandscape();
  }
}

void AINPCChatViewController::StopGlide() {
  if (lerping_) StopCoroutine(lerpRoutine);
  lerping_ = false;
}

void AINPCChatViewController::SetPortrait() {
  // A glide towards the landscape place must not carry on in the new layout.
  StopGlide();
  if (scrollViewRect) scrollViewRect->SetOffsetMax({scrollViewMaxRect.x, static_cast<float>(portraitScrollRectY)});
  if (islandRect) islandRect->SetAnchoredPosition({islandDefaultRect.x, static_cast<float>(portraitIslandTransY)});
  if (nPCViewPort && islandCover) nPCViewPort->transform()->SetParent(islandCover->transform(), false);
  if (canvasScaler) {
    canvasScaler->SetReferenceResolution(portraitVector);
    canvasScaler->SetMatchWidthOrHeight(1);
  }
  if (islandCover) islandCover->SetActive(true);
  // During a turn rotateState is still TransparPortrait here, which RefreshScroller treats like
  // Portrait, so the spacer already gets its portrait size.
  RefreshScroller();
  rotateState = RotateState::Portrait;
}

void AINPCChatViewController::SetLandscape() {
  StopGlide();
  if (scrollViewRect) scrollViewRect->SetOffsetMax(scrollViewMaxRect);
  if (nPCViewPort && islandRect) nPCViewPort->transform()->SetParent(islandRect.get(), false);
  if (islandRect) islandRect->SetAnchoredPosition(islandDefaultRect);
  if (canvasScaler) {
    canvasScaler->SetReferenceResolution(landscapeVector);
    canvasScaler->SetMatchWidthOrHeight(0);
  }
  if (islandCover) islandCover->SetActive(false);
  RefreshScroller();
  rotateState = RotateState::Landscape;
}

void AINPCChatViewController::RefreshScroller() {
  AINPCChatPanelBase* chat = chatPanel.get();
  // Outside the chat step the list stays as it is, so a SetLandscape made on leaving the chat
  // rearranges the views alone. The empty check guards front() below.
  if (panelState != AINPCPetPanelState::Chat || !chat || chat->chatDataList.empty()) return;
  const bool portrait = rotateState == RotateState::Portrait || rotateState == RotateState::TransparPortrait;
  chat->chatDataList.front().cellSize = portrait ? kPortraitSpacer : 0;
  chat->ResizeScroller();
  Engine::RecyclingListView* list = chat->Scroller();
  if (!list) return;
  const Engine::Ref<Engine::RecyclingListView> listRef(list);
  list->JumpToDataIndex(static_cast<int>(chat->chatDataList.size()) - 1, 0.5f, 0.5f, [listRef] {
    if (listRef) listRef->ReloadData(1.0f);
  });
}

void AINPCChatViewController::CheckKeyboadHigh() {
  const int keyboard = Utility::GetKeyboardHeight(true);
  const float floor = std::trunc(scrollViewMinRect.y);
  // The keyboard height in canvas units, but not less than the list's resting bottom. With a ratio
  // of 2 and a bottom of 30, a keyboard of 400 pixels gives 800 and a closed one 30.
  const float h = std::max(floor, RoundedToThousandths(ratio * keyboard));
  currentKeyKeyboardHigh = h;
  if (h == prevKeyboardHigh) return;
  const bool landscape = rotateState == RotateState::Landscape || rotateState == RotateState::TransparLandscape;
  // prevKeyboardHigh is 0 until the first measurement, which therefore places the list without
  // moving the island. Later a growing height sends the island to landScapeIslandMaxTransY and a
  // shrinking one back to its rest.
  if (landscape && prevKeyboardHigh != 0) {
    StopGlide();
    const float y = prevKeyboardHigh > h ? islandDefaultRect.y : static_cast<float>(landScapeIslandMaxTransY);
    lerping_ = true;
    lerpRoutine = StartCoroutine(LerfPosition(islandDefaultRect.x, y));
  }
  prevKeyboardHigh = h;
  if (scrollViewRect) scrollViewRect->SetOffsetMin({scrollViewMinRect.x, h});
  RefreshScroller();
}

Engine::Routine AINPCChatViewController::LerfPosition(float x, float y) {
  const Engine::Vector2 target{x, y};
  while (islandRect && Engine::Vector2::Distance(islandRect->anchoredPosition(), target) > kGlideDoneDistance) {
    // At speed 7 and 60 frames a second a step covers about 12 percent of the remaining distance,
    // so the glide slows near its target. The clamp makes a long frame, such as 0.2 s giving 1.4,
    // land on the target instead of passing it.
    const float step = std::clamp(lerpSpeed * Engine::Time::deltaTime(), 0.0f, 1.0f);
    const Engine::Vector2 at = islandRect->anchoredPosition();
    islandRect->SetAnchoredPosition(at + (target - at) * step);
    co_await Engine::NextFrame();
  }
  lerping_ = false;
}

void AINPCChatViewController::PendulumMovement() {
  if (!helloSceneobject) return;
  Engine::Transform* sign = helloSceneobject->transform();
  Engine::Vector3 at = sign->position();
  at.y += pendulumMovementdistance * std::sin(static_cast<float>(Engine::Time::time()) * pendulumMovementSpeed);
  sign->SetPosition(at);
}

}  // namespace Plimora
