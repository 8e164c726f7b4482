/*
 * Holds the town's current like value and steers the three panels by it. OnTownInterestValue
 * stores the value, shows its object and, for a guest, starts the counter and ties UploadData to
 * the session's end. Show then either counts a tap or opens the owner's view, while the picker
 * reports back through the callbacks set in Start.
 */
#include "plimora/social/InterestUI.h"

#include <exception>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/editing/MiboTownEditor.h"
#include "plimora/session/SessionManager.h"
#include "plimora/world/MiboTown.h"

namespace Plimora {
namespace {

// Beer, 6504, gives 3; None gives 0.
int InterestIndexOf(InterestType type) { return static_cast<int>(type) - static_cast<int>(InterestType::None); }

}  // namespace

// The town's value, the host's number and the event handles are left out, so a copy never removes
// subscriptions made by the original.
InterestUI::InterestUI(const InterestUI& other)
    : Engine::Behaviour(other),
      objects(other.objects),
      selectUI(other.selectUI),
      viewUI(other.viewUI),
      buttonUI(other.buttonUI) {}

void InterestUI::Start() {
  Engine::Ref<InterestUI> self(this);
  if (selectUI) {
    selectUI->OnSelectObject = [self](bool confirmed, int index) {
      if (!self) return;
      self->ShowOnly(index);
      // A preview changes only the visible object. A saved choice also updates the local value,
      // index 3 becoming "6504", so later views and closes use the new kind without a reload.
      if (confirmed && self->enableValue)
        self->enableValue->interestButtonTypeCode = std::to_string(index + static_cast<int>(InterestType::None));
    };
    selectUI->OnClosed = [self] {
      if (self) self->ShowOnly(self->enableValue ? InterestIndexOf(self->enableValue->interestButtonType()) : 0);
    };
  }
  if (viewUI)
    viewUI->OnClickChange = [self] {
      if (self) self->ShowSelectUI();
    };
  if (MiboTown* town = MiboTown::Instance()) {
    townHandle_ = town->OnInterestValueChanged.Add([self](const Network::InterestValue& value) {
      if (self) self->OnTownInterestValue(value);
    });
    // The town's value may have arrived before this subscription, in which case no event would
    // bring it.
    if (town->interestValue) OnTownInterestValue(*town->interestValue);
  }
}

void InterestUI::OnDestroy() {
  if (MiboTown* town = MiboTown::Instance()) town->OnInterestValueChanged.Remove(townHandle_);
  ForgetSessionHandlers();
}

void InterestUI::ShowOnly(int index) {
  // An index outside the list hides every object.
  for (std::size_t i = 0; i < objects.size(); ++i)
    if (objects[i]) objects[i]->SetActive(static_cast<int>(i) == index);
}

void InterestUI::ForgetSessionHandlers() {
  SessionManager* sessions = SessionManager::GetInstance();
  if (!sessions) return;
  sessions->OnSessionWillStartAsShared.Remove(willStartHandle_);
  sessions->OnSessionShutDown.Remove(shutDownHandle_);
  willStartHandle_ = shutDownHandle_ = 0;
}

void InterestUI::OnTownInterestValue(const Network::InterestValue& value) {
  enableValue = value;
  ShowOnly(InterestIndexOf(value.interestButtonType()));
  SessionManager* sessions = SessionManager::GetInstance();
  const bool guest = sessions && sessions->Mode() == SessionManager::SessionMode::Guest;
  if (buttonUI) buttonUI->gameObject()->SetActive(guest);
  if (!guest) return;
  if (buttonUI) buttonUI->Initialize(value);
  hostSeqNo = sessions->HostUserSeqNo();
  // A new value during the same visit would otherwise add a second pair of handlers beside the
  // first.
  ForgetSessionHandlers();
  Engine::Ref<InterestUI> self(this);
  const auto upload = [self] {
    if (self) self->UploadData();
  };
  willStartHandle_ = sessions->OnSessionWillStartAsShared.Add(upload);
  shutDownHandle_ = sessions->OnSessionShutDown.Add(upload);
}

void InterestUI::Show() {
  const SessionManager* sessions = SessionManager::GetInstance();
  // Without a running network the user is alone and is treated like the host.
  if (!sessions || !sessions->IsNetworkRunning() || sessions->Mode() == SessionManager::SessionMode::Host) {
    ShowViewUI();
  } else if (buttonUI) {
    buttonUI->Add();
  }
}

void InterestUI::ShowViewUI() {
  if (viewUI) viewUI->Show(enableValue ? enableValue->interestButtonType() : InterestType::None);
}

void InterestUI::ShowSelectUI() {
  if (selectUI) selectUI->Show(enableValue ? InterestIndexOf(enableValue->interestButtonType()) : 0);
  if (MiboTownEditor* editor = MiboTownEditor::Instance()) editor->OnStartEditor(true);
}

// The taps go once: the counter starts over from what was sent, so a second end of the same visit
// sends nothing.
Engine::Task<> InterestUI::UploadData() {
  // -1 means that no guest visit has set an owner yet.
  if (hostSeqNo == -1 || !buttonUI || buttonUI->GetResult() <= 0) co_return;
  const std::int64_t taps = buttonUI->GetResult();
  const std::int32_t owner = hostSeqNo;
  // Marked before the wait, because the second session event may come while the request is still
  // under way and must find nothing left. Nothing after the wait touches this object, so it may be
  // destroyed meanwhile.
  buttonUI->MarkSent();
  try {
    co_await Network::MiboNetworkManager::Instance().SetInterestButtonClick(owner, std::to_string(taps));
  } catch (const std::exception& e) {
    Engine::Debug::LogError(std::string("InterestUI: the visit's likes were not sent: ") + e.what());
  }
}

}  // namespace Plimora
