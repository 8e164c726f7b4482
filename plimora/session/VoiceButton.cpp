/*
 * Builds the voice toggle and keeps its looks, the app's sound and the sending of voice in step.
 * Taps, pause and focus go through VoiceManager, whose answer becomes _isOn. Update then turns
 * _isOn into the icons and the muting, so both follow a change at the next Update and not inside
 * the tap. Update also watches the session: once none runs, it greys the toggle out and switches
 * voice off.
 */
#include "plimora/session/VoiceButton.h"

#include "engine/platform/Permission.h"
#include "plimora/core/SoundManager.h"
#include "plimora/session/SessionManager.h"
#include "plimora/session/VoiceManager.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace UIBuild = UI::UIBuild;

// The listener holds an Engine::Ref and tests it at each click, so a click that finds no owner
// does nothing.
void BindClick(Engine::Button* button, VoiceButton* owner) {
  button->onClick.AddPersistentListener([self = Engine::Ref<VoiceButton>(owner)] {
    if (self) self->OnClickBtn();
  });
}

}  // namespace

Engine::Button* VoiceButton::Build(Engine::GameObject& root) {
  auto* voice = root.AddComponent<VoiceButton>();
  Engine::RectTransform* button = UIBuild::StretchChild("Button", root.transform());
  UIBuild::Frame(*button->gameObject(), UI::UISkin::kPaper);
  auto* click = button->gameObject()->AddComponent<Engine::Button>();
  BindClick(click, voice);
  voice->_btnObj = button->gameObject();
  Engine::RectTransform* on = UIBuild::StretchChild("On", button);
  UIBuild::Icon(*on->gameObject(), "VoiceOn");
  // Starts hidden to agree with _isOn being false; ApplyOnOff then finds no difference at first
  // and leaves the sound alone.
  on->gameObject()->SetActive(false);
  voice->_onObj = on->gameObject();
  Engine::RectTransform* off = UIBuild::StretchChild("Off", button);
  UIBuild::Icon(*off->gameObject(), "VoiceOff");
  voice->_offObj = off->gameObject();
  Engine::RectTransform* talking = UIBuild::StretchChild("Talking", root.transform());
  UIBuild::Icon(*talking->gameObject(), "VoiceTalking");
  // Gets its listener in Awake, not here.
  talking->gameObject()->AddComponent<Engine::Button>();
  voice->_talkingAnim = talking->gameObject()->AddComponent<Engine::Animator>();
  talking->gameObject()->SetActive(false);
  return click;
}

void VoiceButton::Awake() {
  _btn = _btnObj ? _btnObj->GetComponent<Engine::Button>() : nullptr;
  _images.clear();
  // The argument true takes in inactive children; the On and Talking icons start inactive and
  // would otherwise miss the grey tint.
  for (Engine::Image* image : gameObject()->GetComponentsInChildren<Engine::Image>(true)) _images.emplace_back(image);
  if (_talkingAnim)
    if (auto* talkButton = _talkingAnim->gameObject()->GetComponent<Engine::Button>()) BindClick(talkButton, this);
}

bool VoiceButton::CanClickBtn() {
  const SessionManager* sessions = SessionManager::GetInstance();
  return sessions && !sessions->IsShutdown();
}

void VoiceButton::Update() {
  // Acts only when the state differs, so voice is switched off once per session end, not every
  // frame. It comes before ApplyOnOff so that the icons and the sound follow in the same Update.
  if (const bool canClick = CanClickBtn(); _btn && _btn->interactable() != canClick) ApplyInteractable(canClick);
  ApplyOnOff();
  const VoiceManager* voice = VoiceManager::GetInstance();
  const bool talking = voice && voice->NowVoiceChatting();
  if (_talkingAnim) {
    _talkingAnim->gameObject()->SetActive(talking);
    _talkingAnim->SetEnabled(talking);
  }
  if (_btnObj) _btnObj->SetActive(!talking);
}

void VoiceButton::ApplyInteractable(bool canClick) {
  _btn->SetInteractable(canClick);
  for (const Engine::Ref<Engine::Image>& image : _images)
    if (image) image->SetColor(canClick ? Engine::Color(1, 1, 1, 1) : kInactiveColor);
  if (!canClick) InActiveVoiceChat();
}

void VoiceButton::ApplyOnOff() {
  // The icon's own active flag serves as the memory of the last state, so MuteAll and ResumeAll
  // run once per change. When _isOn turns true, On is shown and the app muted, then Off is hidden
  // without a ResumeAll.
  if (_onObj && _onObj->activeSelf() != _isOn) {
    _onObj->SetActive(_isOn);
    if (_isOn) SoundManager::Instance()->MuteAll();
  }
  if (_offObj && _offObj->activeSelf() != !_isOn) {
    _offObj->SetActive(!_isOn);
    if (!_isOn) SoundManager::Instance()->ResumeAll();
  }
}

void VoiceButton::OnClickBtn() {
  if (Engine::Permission::HasUserAuthorizedPermission(Engine::Permission::kMicrophone)) {
    ToggleVoiceChat();
    return;
  }
  using namespace UI;
  PlimoraUICommonPopup* popup = PlimoraUIManager::Instance().RequestGetCommonPopup() | setContent(kNoPermissionMessage);
  if (popup) popup->Show();
}

// _isOn takes what was reached, not what was wished: without a connection EnableTransmit(true)
// answers false and the toggle stays off.
void VoiceButton::ToggleVoiceChat() { _isOn = VoiceManager::Instance()->EnableTransmit(!_isOn); }
void VoiceButton::ActiveVoiceChat() { _isOn = VoiceManager::Instance()->EnableTransmit(true); }
// Without a voice manager voice is off already; switching off never makes one.
void VoiceButton::InActiveVoiceChat() {
  VoiceManager* voice = VoiceManager::GetInstance();
  _isOn = voice && voice->EnableTransmit(false);
}

void VoiceButton::OnApplicationPause(bool paused) {
  // With voice off no flag is set, so coming back later switches nothing on.
  if (!paused || !_isOn) return;
  _isOffByPause = true;
  InActiveVoiceChat();
}

void VoiceButton::OnApplicationFocus(bool focused) {
  if (!focused || !_isOffByPause) return;
  _isOffByPause = false;
  ActiveVoiceChat();
}

}  // namespace Plimora
