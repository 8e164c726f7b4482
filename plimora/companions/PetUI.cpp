/*
 * Runs the pet HUD: Awake and Start attach the listeners, and Init binds one pet and wires the
 * trick toggles to it. Care actions raise three counters, which UpdateConditionGraph copies into
 * the six-slot array, hands to PetManager and turns into bar heights. The stroll switch runs as an
 * asynchronous task that saves the record first and loads the player's pet afterwards. Opening the
 * panel passes a registration check, while closing or locking the open button ends in OnCloseRoot.
 * Listeners and the task hold a Ref to the HUD and test it before use, because they can run after
 * the HUD is gone.
 */
#include "plimora/companions/PetUI.h"

#include <algorithm>
#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Wait.h"
#include "engine/core/WallClock.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "plimora/avatar/AvatarAndPetDecorateEditUIPanel.h"
#include "plimora/avatar/Player.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/backend/StringUtility.h"
#include "plimora/companions/Pet.h"
#include "plimora/companions/PetDataGroup.h"
#include "plimora/companions/PetMinigame.h"
#include "plimora/companions/PetUICategoryPanel.h"
#include "plimora/core/Client.h"
#include "plimora/core/Utility.h"
#include "plimora/games/MissionInteraction.h"
#include "plimora/ui/NotificationPanel.h"
#include "plimora/ui/PlimoraUICommonPopup.h"
#include "plimora/ui/PlimoraUIManager.h"
#include "plimora/ui/PopupExtensions.h"
#include "plimora/ui/RightButtonsHelper.h"
#include "plimora/ui/TopToastMessageUI.h"

namespace Plimora {
namespace {

// The condition panel sits 320 further left while the main panel is open, so that the two stand
// side by side; the second position is used while it is closed.
constexpr Engine::Vector2 kConditionPanelBeside{-796, 61};
constexpr Engine::Vector2 kConditionPanelAlone{-476, 61};
constexpr const char* kPetGoToRegistration = "펫 등록 화면으로 이동하시겠습니까?";

// Each call creates a new toast; when the blueprint does not load, the message is dropped
// silently.
void PetToast(Engine::Transform* parent, const std::string& text) {
  const auto* blueprint = Engine::Resources::Load<UI::TopToastMessageUI>(UI::PlimoraUIManager::kWhiteToastBlueprint);
  if (!blueprint) return;
  Engine::Instantiate(blueprint, parent)->Init(parent, text, 3, true, true);
}

}  // namespace

// Copies the references set on the template and nothing else. Counters, owner, trick toggles,
// photo, stroll task and lock start from their defaults in the copy, so a new template reference
// must be added here or copies will lack it.
PetUI::PetUI(const PetUI& other)
    : Engine::Behaviour(other),
      _petButton(other._petButton),
      closeButton(other.closeButton),
      _minigameButton(other._minigameButton),
      _rootUI(other._rootUI),
      categoryPanel(other.categoryPanel),
      petActivateToggle(other.petActivateToggle),
      _statBars(other._statBars),
      _healthConditionPanel(other._healthConditionPanel),
      _countDownImages(other._countDownImages),
      _confirmPopup(other._confirmPopup),
      _confirmButton(other._confirmButton),
      _cancelButton(other._cancelButton),
      _confirmPicture(other._confirmPicture),
      missionInteraction(other.missionInteraction) {}

void PetUI::Awake() {
  _petData = Engine::Resources::Load<PetDataGroup>(PetDataGroup::kPath);
  if (petActivateToggle) {
    petActivateToggle->onValueChanged.AddListener([self = Engine::Ref<PetUI>(this)](bool value) {
      if (self) self->OnStroll(value);
    });
  }
}

void PetUI::Start() {
  if (!missionInteraction) missionInteraction = GetComponent<MissionInteraction>();
  const Engine::Ref<PetUI> self(this);
  if (categoryPanel) categoryPanel->onClickPhotoButton.Add([self] {
      if (self) self->OnPhoto();
    });
  if (_petButton) _petButton->onClick.AddListener([self] {
      if (self) self->OnClickOpenButton();
    });
  if (closeButton) closeButton->onClick.AddListener([self] {
      if (self) self->OnClickCloseButton();
    });
  if (_minigameButton) _minigameButton->onClick.AddListener([self] {
      if (self) self->OnPlayMinigame();
    });
  if (categoryPanel && categoryPanel->interactionPanel) {
    categoryPanel->interactionPanel->hugButton->onClick.AddListener([self] {
      if (self) self->OnHug();
    });
    categoryPanel->interactionPanel->feedButton->onClick.AddListener([self] {
      if (self) self->OnFeed();
    });
  }
  const std::optional<PetData>& record = PetManager::Instance()->PetRecord();
  // The stroll listener is already attached by Awake, so the saved state is shown without
  // notifying; a notification here would run Stroll, raise two stats and save.
  if (petActivateToggle) petActivateToggle->SetIsOnWithoutNotify(record && record->petActivate);
}

// Binds the HUD to its pet and leaves it closed. It may be called again for another pet: the
// toggle list is rebuilt and old listeners are dropped.
void PetUI::Init(Pet* owner) {
  // Covers an Init that comes before Awake has loaded the data.
  if (!_petData) _petData = Engine::Resources::Load<PetDataGroup>(PetDataGroup::kPath);
  _owner = owner;
  _actionToggles.clear();
  if (categoryPanel && categoryPanel->actionPanel)
    for (Engine::Toggle* toggle : categoryPanel->actionPanel->GetComponentsInChildren<Engine::Toggle>(true))
      _actionToggles.emplace_back(toggle);
  const Engine::Ref<PetUI> self(this);
  for (std::size_t i = 0; i < _actionToggles.size(); ++i) {
    Engine::Toggle* toggle = _actionToggles[i].get();
    // Without this a second Init would stack listeners, and one click would play the trick twice.
    toggle->onValueChanged.RemoveAllListeners();
    // Toggles and animations are paired by position. With four toggles and three animations,
    // toggle 3 gets an empty name: switching it on does nothing, switching it off still returns
    // the pet to idle.
    const std::string trick = _petData && i < _petData->Animations.size() ? _petData->Animations[i].AnimationName : "";
    toggle->onValueChanged.AddListener([self, trick](bool isOn) {
      if (!self) return;
      if (isOn && !trick.empty()) {
        self->SetAnimation(trick);
      } else if (!isOn && self->_owner) {
        self->_owner->PlayIdleAni();
      }
    });
  }
  SetDisableMinigameButton();
  if (_rootUI) _rootUI->SetActive(false);
  UI::RightButtonsHelper::ActiveButtons();
  // Passing false respects a lock set earlier, so binding a pet does not switch on a button that
  // another screen has locked.
  ActiveButton(false);
}

void PetUI::SetPetMinigame(PetMinigame* minigame) { _petMinigame = minigame; }

// The downcast holds because SetPetMinigame accepts only a PetMinigame; a null reference stays
// null.
PetMinigame* PetUI::Minigame() const { return static_cast<PetMinigame*>(_petMinigame.get()); }

void PetUI::SetAnimation(const std::string& name) {
  Engine::Debug::Log("[PetUI] " + name);
  if (_owner) _owner->OnSetAnimatorState(name);
}

// ---- stats ----

std::int32_t PetUI::Raised(std::int32_t value) { return std::min(std::max(value + 1, MIN_STAT_VALUE), MAX_STAT_VALUE); }

// Scores are taken as they stand, since the 0 to 10 clamp is applied only by Raised. The redraw
// passes false because the values have just come from the record.
void PetUI::InitStats() {
  const std::optional<PetData>& record = PetManager::Instance()->PetRecord();
  _intimacy = record ? static_cast<std::int32_t>(record->petIntimacyScore) : 0;
  _curiosity = record ? static_cast<std::int32_t>(record->petCuriosityScore) : 0;
  _healthEnergy = record ? static_cast<std::int32_t>(record->petHealthScore) : 0;
  UpdateConditionGraph(false);
}

void PetUI::UpdateStats(bool shouldSaveData) {
  _stats[0] = _intimacy;
  _stats[1] = _curiosity;
  _stats[2] = _healthEnergy;
  // Slots 3 to 5 repeat 0 to 2 for the second set of bars: slot 4 takes slot 1, the curiosity.
  for (std::size_t i = 3; i < _stats.size(); ++i) _stats[i] = _stats[i - 3];
  // The task is not awaited, so the caller goes on to draw the bars without waiting for its
  // result.
  PetManager::Instance()->SetStats(_intimacy, _curiosity, _healthEnergy, shouldSaveData).Forget();
}

void PetUI::UpdateConditionGraph(bool shouldSaveData) {
  UpdateStats(shouldSaveData);
  for (std::size_t i = 0; i < _stats.size(); ++i) {
    Engine::RectTransform* bar = _statBars[i].get();
    if (!bar) continue;
    // Only the height follows the stat: 7 gives 7 * 16.6 = 116.2, and the maximum of 10 gives 166.
    bar->SetSizeDelta({bar->sizeDelta().x, static_cast<float>(_stats[i]) * BAR_HEIGHT_MULTIPLIER});
    // The warning mark is the bar's first child: a low stat, but not an empty one.
    if (bar->transform()->childCount() > 0)
      bar->transform()->GetChild(0)->gameObject()->SetActive(_stats[i] >= 1 && _stats[i] < 4);
  }
}

// Both stats are raised before the single update, so one reward makes one save request. A stat
// already at 10 stays there, as Raised turns 11 back into 10.
void PetUI::GiveMinigameReward() {
  IncreaseCuriosity();
  IncreaseIntimacy();
  UpdateConditionGraph(true);
}

void PetUI::GiveInteractionMissionReward() {
  if (missionInteraction) missionInteraction->RequestMissionState();
}

// ---- buttons ----

void PetUI::ShowHappyToast() { PetToast(transform(), kHappyToast); }

// Shared path of hug and feed. A click during a running interaction is ignored, so quick repeated
// clicks cannot raise the stats again.
void PetUI::CareFor(bool hug) {
  if (!_owner || _owner->IsInteracting()) return;
  hug ? _owner->Hug() : _owner->Feed();
  IncreaseIntimacy();
  IncreaseHealthEnergy();
  UpdateConditionGraph(true);
  ShowHappyToast();
  // Only a hug asks for the mission state, one second later; feeding gives the stats and the toast
  // alone.
  if (hug) StartCoroutine(MissionAfterHug());
}

void PetUI::OnHug() { CareFor(true); }
void PetUI::OnFeed() { CareFor(false); }

Engine::Routine PetUI::MissionAfterHug() {
  co_await Engine::WaitForSeconds(1);
  GiveInteractionMissionReward();
}

void PetUI::OnPlayMinigame() {
  if (PetMinigame* minigame = Minigame()) minigame->OnEnterMinigame();
}

void PetUI::OnStroll(bool value) { _strollTask = Stroll(Engine::Ref<PetUI>(this), value); }

// Static with a Ref parameter, because the HUD may be destroyed during either wait; members are
// touched again only after self has been tested.
Engine::Task<> PetUI::Stroll(Engine::Ref<PetUI> self, bool value) {
  PetManager* pets = PetManager::Instance();
  PetData* record = pets->HeldRecord();
  // Without a record the pet counts as not strolling: the change is ignored.
  if (!record) {
    if (self->petActivateToggle) self->petActivateToggle->SetIsOnWithoutNotify(false);
    co_return;
  }
  Client* client = Client::GetInstance();
  Player* player = client ? client->Player() : nullptr;
  // Switching off is refused while the player has no pet object: with petActivate true and value
  // false, the toggle jumps back to on and the record stays unchanged. The toggle is corrected
  // without notifying, or this listener would run again.
  if (!value && record->petActivate && (!player || !player->pet)) {
    if (self->petActivateToggle) self->petActivateToggle->SetIsOnWithoutNotify(true);
    co_return;
  }
  record->petActivate = value;
  if (value) {
    self->IncreaseCuriosity();
    self->IncreaseIntimacy();
    // No save is requested here, since the record goes to SavePetData right below.
    self->UpdateConditionGraph(false);
  }
  co_await pets->SavePetData(*record);
  if (!self) co_return;
  // The player is looked up again instead of reusing the earlier pointer, as it may have changed
  // during the save.
  if (client && client->Player()) co_await client->Player()->LoadPet();
  if (!self) co_return;
  // After switching off, the pet object is removed except in the home scene, where it stays. The
  // owner is cleared, so hug, feed and photo then do nothing.
  if (!value && Engine::SceneManager::GetActiveScene().name() != "MiboHome" && self->_owner) {
    self->_owner->DestroyThisObject();
    self->_owner = nullptr;
  }
}

// A registered pet opens the panel, with controls enabled only when a record exists and is
// strolling. Otherwise a popup offers to go to registration.
void PetUI::OnClickOpenButton() {
  PetManager* pets = PetManager::Instance();
  if (pets->IsRegistered()) {
    UI::RightButtonsHelper::DeactiveButtons();
    OnOpenRoot();
    const std::optional<PetData>& record = pets->PetRecord();
    SetPetCategoryPanel(record && record->petActivate);
    return;
  }
  (UI::PlimoraUIManager::Instance().RequestGetCommonPopup() | UI::setContent(kNeedsRegistration) |
   UI::setSemicontent(kPetGoToRegistration) | UI::showCancelButton() | UI::addConfirmButtonClicked([] {
     auto* panel = UI::PlimoraUIManager::Instance().RequestGetUI<AvatarAndPetDecorateEditUIPanel>(true);
     if (!panel) return;
     Engine::Ref<AvatarAndPetDecorateEditUIPanel> opened(panel);
     // The callback ignores its bool, so the registration UI closes whatever the result, provided
     // the panel still exists.
     panel->StartPetRegistration([opened](bool) {
       if (opened) opened->ClosePetRegistrationAndDecorateUI();
     });
   }))
      ->Show();
}

void PetUI::OnClickCloseButton() {
  UI::RightButtonsHelper::ActiveButtons();
  OnCloseRoot();
}

void PetUI::DeactiveButton(bool lockDeactive) {
  if (lockDeactive) _deactiveLock = true;
  if (_petButton) _petButton->SetInteractable(false);
  OnCloseRoot();
}

// The lock is one flag, not a counter. After two calls of DeactiveButton(true),
// ActiveButton(false) leaves the button off, and a single ActiveButton(true) switches it on.
void PetUI::ActiveButton(bool unlockDeactive) {
  if (unlockDeactive) _deactiveLock = false;
  if (_petButton) _petButton->SetInteractable(!_deactiveLock);
}

// The tab is chosen after opening, because opening selects the action tab for a strolling pet and
// would undo an earlier choice.
void PetUI::ActivateInteractionUI() {
  OnClickOpenButton();
  if (categoryPanel) categoryPanel->OnClickinteractionToggle(true);
}

bool PetUI::IsActivated() const { return _rootUI && _rootUI->activeSelf(); }

void PetUI::OnOpenRoot() {
  if (_rootUI) _rootUI->SetActive(true);
  // A hidden condition panel is left alone; ShowConditionPanel picks its position when it is next
  // shown.
  if (_healthConditionPanel && _healthConditionPanel->gameObject()->activeSelf())
    if (auto* rect = Engine::RectTransform::Of(_healthConditionPanel->transform()))
      rect->SetAnchoredPosition(kConditionPanelBeside);
}

void PetUI::OnCloseRoot() {
  if (_healthConditionPanel && _healthConditionPanel->gameObject()->activeSelf())
    if (auto* rect = Engine::RectTransform::Of(_healthConditionPanel->transform()))
      rect->SetAnchoredPosition(kConditionPanelAlone);
  if (_rootUI) _rootUI->SetActive(false);
}

void PetUI::ShowConditionPanel() {
  if (!_healthConditionPanel) return;
  if (!_healthConditionPanel->gameObject()->activeSelf()) _healthConditionPanel->gameObject()->SetActive(true);
  // A window that is already open is neither moved nor opened a second time.
  if (_healthConditionPanel->isOn()) return;
  if (auto* rect = Engine::RectTransform::Of(_healthConditionPanel->transform()))
    rect->SetAnchoredPosition(IsActivated() ? kConditionPanelBeside : kConditionPanelAlone);
  _healthConditionPanel->OpenWindow();
}

void PetUI::SetPetCategoryPanel(bool isOn) {
  gameObject()->SetActive(true);
  if (categoryPanel) categoryPanel->Init(isOn);
  OnSetActionToggles(isOn);
}

// Brings the toggles in line with the animation the pet is playing. The first matching name wins;
// with no match, or without an owner whose animation fits, all are switched off. A pet that is not
// strolling leaves them untouched.
void PetUI::OnSetActionToggles(bool isOn) {
  if (!isOn) return;
  const std::string current = _owner ? _owner->GetCurrentAnimationName() : std::string();
  if (_petData)
    for (std::size_t i = 0; i < _petData->Animations.size() && i < _actionToggles.size(); ++i)
      if (_petData->Animations[i].AnimationName == current) {
        _actionToggles[i]->SetIsOn(true);
        return;
      }
  SetAllActionTogglesOff();
}

void PetUI::SetAllActionTogglesOff() {
  // Uses the notifying setter, so each toggle that was on also runs its Init listener, which sends
  // the pet back to idle.
  for (const Engine::Ref<Engine::Toggle>& toggle : _actionToggles)
    if (toggle && toggle->isOn()) toggle->SetIsOn(false);
}

void PetUI::SetEnableMinigameButton() {
  if (_minigameButton) _minigameButton->gameObject()->SetActive(true);
}

void PetUI::SetDisableMinigameButton() {
  if (_minigameButton) _minigameButton->gameObject()->SetActive(false);
}

// ---- daily hug suggestion ----

std::string PetUI::PetInteractionPrefKey() {
  return "user_" + std::to_string(Network::MiboNetworkManager::Instance().GetUserData().userSeqNo()) + "_Hug";
}

// Must read the same key that UpdatePetInteractionSettings writes, or the stored hug date would
// have no effect on the suggestion.
bool PetUI::ShouldSuggestInteraction() { return Utility::CanGetReward(PetInteractionPrefKey()); }

// Stores the local date of the hug in encrypted form. Month and day are padded to two digits, so
// month 3, day 7 ends the text with 0307.
void PetUI::UpdatePetInteractionSettings() {
  const Engine::LocalDateTime now = Engine::WallClock::LocalNow();
  char today[16];
  std::snprintf(today, sizeof today, "%04d%02d%02d", now.year, now.month, now.day);
  Engine::Result<std::string> sealed =
      Network::StringUtility::AesEncrypt(today, Network::StringUtility::DEFAULT_AES_KEY());
  // On failure nothing is written, so the previously stored date remains.
  if (!sealed.ok()) {
    Engine::Debug::LogError("[PetUI] the hug date was not stored: " + sealed.status().ToString());
    return;
  }
  Engine::PlayerPrefs::SetString(PetInteractionPrefKey(), *sealed);
  if (Engine::Status saved = Engine::PlayerPrefs::Save(); !saved.ok())
    Engine::Debug::LogError("[PetUI] the hug date was not saved: " + saved.ToString());
}

}  // namespace Plimora
