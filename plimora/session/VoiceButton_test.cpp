/*
 * Drives the real overlay toggle with simulated taps, permissions and application events, and
 * checks the button, the recorder and the app's sound together. Each test starts from the shared
 * session fixture, and InSession brings it to a joined voice room with the microphone granted.
 * Since the toggle applies its state in Update, the tests run frames between an action and its
 * checks.
 */
#include "plimora/session/VoiceButton.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Microphone.h"
#include "engine/core/Application.h"
#include "engine/platform/Permission.h"
#include "engine/platform/PermissionDriver.h"
#include "engine/realtime/VoiceClient.h"
#include "engine/ui/UIDriver.h"
#include "plimora/core/Client.h"
#include "plimora/core/SoundGroupKeys.h"
#include "plimora/core/SoundManager.h"
#include "plimora/session/SessionTesting.h"
#include "plimora/session/VoiceManager.h"

namespace Plimora {
namespace {

using Mode = SessionManager::SessionMode;

class VoiceButtonTest : public Testing::SessionTest {
 protected:
  // The overlay's voice toggle, as the client's template builds it.
  VoiceButton& Button() { return *Client::Instance()->VoiceBtn()->GetComponentInParent<VoiceButton>(); }
  Engine::Button& Clickable() { return *Client::Instance()->VoiceBtn(); }
  // Grey means that each image, hidden ones included, has the inactive colour and that the button
  // takes no clicks; a partly tinted toggle fails.
  bool Greyed() {
    for (Engine::Image* image : Button().gameObject()->GetComponentsInChildren<Engine::Image>(true))
      if (image->color() != VoiceButton::kInactiveColor) return false;
    return !Clickable().interactable();
  }
  static bool Muted() { return SoundManager::Instance()->IsGroupMuted(SoundGroupKeys::BGM); }
  // In a session whose voice room is joined.
  void InSession() {
    // Granted before the room is joined, so VoiceManager opens no permission dialog there and a
    // later tap reaches ToggleVoiceChat.
    Engine::PermissionDriver::SetState(std::string(Engine::Permission::kMicrophone), Engine::PermissionResult::Granted);
    Client::Instance();
    Connect("DOWNTOWN");
    ASSERT_TRUE(Connected("DOWNTOWN"));
    ASSERT_TRUE(TickUntil([] { return VoiceManager::Instance()->IsJoined(); }));
    // Gives the toggle an Update after the connection, so that it is clickable again before the
    // first tap.
    engine.Frames(1);
  }
  // Nothing lies over the toggle (a closed popup goes a little later).
  bool Uncovered() {
    // Asks what a tap at the button's centre would really hit; a popup on top gives another object
    // and the answer is false.
    Engine::GameObject* hit = Engine::UIDriver::HitAt(Engine::UIDriver::ScreenCenter(Clickable().gameObject()));
    return hit && hit->GetComponentInParent<VoiceButton>() == &Button();
  }
  void Tap() {
    Engine::UIDriver::Click(Clickable().gameObject());
    // The click changes _isOn at once, but muting and icons wait for Update.
    engine.Frames(1);
  }
};

TEST_F(VoiceButtonTest, VoiceOnMutesTheAppAndASessionEndGreysItOutAndSwitchesVoiceOff) {
  Client::Instance();
  engine.Frames(1);
  EXPECT_TRUE(Greyed()) << "no session runs yet";
  EXPECT_EQ(VoiceManager::GetInstance(), nullptr) << "greying out starts no voice client";
  InSession();
  EXPECT_FALSE(Greyed());

  Tap();
  EXPECT_TRUE(Button().IsOn());
  EXPECT_TRUE(VoiceManager::Instance()->VoiceConnection()->PrimaryRecorder().TransmitEnabled());
  EXPECT_TRUE(Muted());
  Tap();
  EXPECT_FALSE(Button().IsOn());
  EXPECT_FALSE(Muted()) << "voice off gives the app its sound back";

  // Voice goes on again so that the session's end has something to switch off.
  Tap();
  ASSERT_TRUE(Button().IsOn());
  Sessions().ShutDown({}, false);
  engine.Frames(2);
  EXPECT_TRUE(Greyed());
  EXPECT_FALSE(Button().IsOn());
  EXPECT_FALSE(VoiceManager::Instance()->VoiceConnection()->PrimaryRecorder().TransmitEnabled());
  EXPECT_FALSE(Muted());
}

TEST_F(VoiceButtonTest, WithoutTheMicrophoneATapOnlyExplains) {
  InSession();
  for (const Engine::PermissionResult refusal :
       {Engine::PermissionResult::Denied, Engine::PermissionResult::DeniedAndDontAskAgain}) {
    SCOPED_TRACE(std::string(Engine::PermissionResultName(refusal)));
    // Permission is withdrawn only after the voice room was joined, so the popup can come from the
    // tap alone and not from the join.
    Engine::PermissionDriver::SetState(std::string(Engine::Permission::kMicrophone), refusal);
    const std::size_t before = OpenPopups().size();
    Tap();
    ASSERT_EQ(OpenPopups().size(), before + 1);
    EXPECT_EQ(ContentOf(OpenPopups().back()), "마이크 권한이 없어\n음성 채팅을 할 수 없습니다.");
    EXPECT_FALSE(Button().IsOn());
    EXPECT_FALSE(VoiceManager::Instance()->VoiceConnection()->PrimaryRecorder().TransmitEnabled());
    EXPECT_FALSE(Muted());
    OpenPopups().back()->ClosePopup();
    // The next round taps the same spot, so the closed popup has to be gone first.
    ASSERT_TRUE(TickUntil([&] { return Uncovered(); }));
  }
}

TEST_F(VoiceButtonTest, APauseSwitchesVoiceOffAndComingBackOnlyRestoresWhatWasOn) {
  InSession();
  for (const bool wasOn : {true, false}) {
    SCOPED_TRACE(wasOn ? "voice was on" : "voice was off");
    // The second round begins with voice on, restored at the end of the first, and this tap
    // switches it off.
    if (Button().IsOn() != wasOn) Tap();
    ASSERT_EQ(Button().IsOn(), wasOn);
    Engine::Application::Pause(true);
    engine.Frames(1);
    EXPECT_FALSE(Button().IsOn());
    EXPECT_FALSE(Muted());
    // Losing focus and the end of the pause both return early in the handlers; the gain of focus
    // below is what restores voice.
    Engine::Application::Focus(false);
    Engine::Application::Pause(false);
    Engine::Application::Focus(true);
    engine.Frames(1);
    EXPECT_EQ(Button().IsOn(), wasOn);
    // Sound follows voice in both rounds: muted again where voice came back, untouched where it
    // was off.
    EXPECT_EQ(Muted(), wasOn);
  }
}

TEST_F(VoiceButtonTest, TheTalkingAnimationStandsInForTheButtonWhileVoiceIsSent) {
  std::shared_ptr<Engine::AudioClip> tone = Engine::AudioClip::Create("tone", 48000, 1, 48000);
  std::vector<float> pcm(48000);
  // A step of 0.0576 radians at 48000 samples a second gives 48000 * 0.0576 / 2π, about 440 Hz, so
  // the one-second clip is a clear tone for the recorder to hear.
  for (std::size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<float>(0.3 * std::sin(double(i) * 0.0576));
  tone->SetData(pcm, 0);
  Engine::Microphone::TEST_SetInput("", tone, true);
  InSession();
  Engine::GameObject* talking = Button()._talkingAnim->gameObject();
  EXPECT_FALSE(talking->activeSelf());
  Tap();
  // Waits instead of checking at once, because the animation shows only when the recorder is
  // really transmitting, which comes some time after the tap.
  ASSERT_TRUE(TickUntil([&] { return talking->activeSelf(); }));
  EXPECT_TRUE(Button()._talkingAnim->enabled());
  EXPECT_FALSE(Button()._btnObj->activeSelf());
  // The animation takes the taps meanwhile: one switches voice off and the button comes back.
  Engine::UIDriver::Click(talking);
  ASSERT_TRUE(TickUntil([&] { return Button()._btnObj->activeSelf(); }));
  EXPECT_FALSE(Button().IsOn());
  EXPECT_FALSE(talking->activeSelf());
}

}  // namespace
}  // namespace Plimora
