// PetUI: the owner's pet HUD on the client root's pet canvas: the open button, a panel with the
// three care-stat bars (shown twice: the panel and the condition panel), the stroll switch, the
// action tab whose toggles play the tricks, the interaction tab with hug and feed, the countdown
// photo and the minigame button. It raises the stats on hug, feed, stroll and a found pet and hands
// them to the data service. The pet binds itself with Init. Other screens switch the open button
// off and on; a lock keeps it off until lifted. Owned by its GameObject; main thread only.
//
//   client->PetUI()->DeactiveButton(true);   // a store: off until ActiveButton(true)
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace Engine {
class RectTransform;
class RawImage;
class Texture2D;
class Toggle;
class ToggleGroup;
}  // namespace Engine

namespace Plimora {

namespace UI {
class NotificationPanel;
}
class MissionInteraction;
class Pet;
class PetDataGroup;
class PetMinigame;
class PetUICategoryPanel;

class PetUI : public Engine::Behaviour {
 public:
  static constexpr int MIN_STAT_VALUE = 0;
  static constexpr int MAX_STAT_VALUE = 10;
  static constexpr float BAR_HEIGHT_MULTIPLIER = 16.6f;
  static constexpr const char* kPhotoPrefix = "pet_";
  static constexpr const char* kPhotoCameraBlueprint = "Blueprints/PhotoCamera";
  static constexpr const char* kHappyToast = "펫이 행복해요!";
  static constexpr const char* kNeedsRegistration = "펫을 등록해야 합니다.";

  // Set on the template.
  Engine::Ref<Engine::Button> _petButton;  // the open button
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> _minigameButton;
  Engine::Ref<Engine::GameObject> _rootUI;
  Engine::Ref<PetUICategoryPanel> categoryPanel;
  Engine::Ref<Engine::Toggle> petActivateToggle;
  std::array<Engine::Ref<Engine::RectTransform>, 6> _statBars;
  Engine::Ref<UI::NotificationPanel> _healthConditionPanel;
  std::vector<Engine::Ref<UI::NotificationPanel>> _countDownImages;
  Engine::Ref<Engine::GameObject> _confirmPopup;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::Button> _cancelButton;
  Engine::Ref<Engine::RawImage> _confirmPicture;
  Engine::Ref<MissionInteraction> missionInteraction;

  PetUI() = default;
  PetUI(const PetUI& other);

  // Builds the HUD's parts on the pet overlay's object.
  static PetUI* BuildTemplate(Engine::GameObject& hud);

  void Awake() override;
  void Start() override;

  void Init(Pet* owner);
  void SetOwner(Pet* owner) { _owner = owner; }
  Pet* Owner() const { return _owner.get(); }
  void SetPetMinigame(PetMinigame* minigame);
  PetMinigame* Minigame() const;

  // ---- stats ----
  // From the held record (0 without one), then redrawn.
  void InitStats();
  void UpdateStats(bool shouldSaveData);
  void UpdateConditionGraph(bool shouldSaveData);
  void IncreaseIntimacy() { _intimacy = Raised(_intimacy); }
  void IncreaseCuriosity() { _curiosity = Raised(_curiosity); }
  void IncreaseHealthEnergy() { _healthEnergy = Raised(_healthEnergy); }
  std::int32_t Intimacy() const { return _intimacy; }
  std::int32_t Curiosity() const { return _curiosity; }
  std::int32_t HealthEnergy() const { return _healthEnergy; }
  const std::array<std::int32_t, 6>& Stats() const { return _stats; }
  void GiveMinigameReward();
  void GiveInteractionMissionReward();

  // ---- buttons ----
  void OnClickOpenButton();
  void OnClickCloseButton();
  void OnHug();
  void OnFeed();
  void OnPhoto();
  void OnPlayMinigame();
  void OnStroll(bool value);
  // The last stroll change's save and pet load; done when nothing is pending.
  const Engine::Task<>& StrollTask() const { return _strollTask; }

  // The open button off (the panel closed); a lock keeps it off through ActiveButton(false).
  void DeactiveButton(bool lockDeactive);
  // On, unless locked; unlockDeactive lifts the lock first.
  void ActiveButton(bool unlockDeactive);
  bool IsLocked() const { return _deactiveLock; }
  void ActivateInteractionUI();
  void OnOpenRoot();
  void OnCloseRoot();
  bool IsActivated() const;
  void SetPetCategoryPanel(bool isOn);
  void OnSetActionToggles(bool isOn);
  void SetAllActionTogglesOff();
  void SetAnimation(const std::string& name);
  void SetEnableMinigameButton();
  void SetDisableMinigameButton();
  void ShowConditionPanel();
  const std::vector<Engine::Ref<Engine::Toggle>>& ActionToggles() const { return _actionToggles; }

  // ---- photo ----
  Engine::Routine ReadyPhotoRoutine();
  Engine::Routine StartPhotoRoutine();
  void ShowConfirmPopup(std::shared_ptr<Engine::Texture2D> picture);
  // Into the gallery's album as "pet_" + the local time; the photo ends at once.
  void SavePhoto(std::shared_ptr<Engine::Texture2D> picture);
  // Asks for the gallery write permission first.
  void SavePhotoIOS(std::shared_ptr<Engine::Texture2D> picture);
  void OnFinishPhoto();
  void ActivateAllUI();
  void DeactivateAllUI();
  bool IsTakingPhoto() const { return _photoCamObject.get() != nullptr; }

  // ---- daily hug suggestion ----
  // "user_" + the signed-in user's seq no + "_Hug".
  static std::string PetInteractionPrefKey();
  static bool ShouldSuggestInteraction();
  static void UpdatePetInteractionSettings();

 private:
  static std::int32_t Raised(std::int32_t value);
  static Engine::Task<> Stroll(Engine::Ref<PetUI> self, bool value);
  Engine::Routine MissionAfterHug();
  void ShowHappyToast();
  void CareFor(bool hug);
  std::vector<Engine::GameObject*> PhotoHideSet() const;

  std::int32_t _intimacy = 0;
  std::int32_t _curiosity = 0;
  std::int32_t _healthEnergy = 0;
  std::array<std::int32_t, 6> _stats{};
  Engine::Ref<Pet> _owner;
  Engine::Ref<Engine::Behaviour> _petMinigame;
  std::shared_ptr<PetDataGroup> _petData;
  std::vector<Engine::Ref<Engine::Toggle>> _actionToggles;
  Engine::Ref<Engine::GameObject> _photoCamObject;
  std::shared_ptr<Engine::Texture2D> _photo;
  Engine::Task<> _strollTask;
  bool _deactiveLock = false;
};

}  // namespace Plimora
