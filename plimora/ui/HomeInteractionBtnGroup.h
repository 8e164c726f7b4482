// HomeInteractionBtnGroup: the button row of a home scene's overlay (the own, a family or a visited
// home, and the media room): one context button at a time (home editing by default; avatar
// decorating, calendar, memo or gallery while the player is in range of their object), the bed and
// sit buttons bound to one object each, the exit button, the volume toggle and, in the media room,
// the way home and to town. It decides visibility by session mode, tutorial and camera state only;
// the home's objects drive it. Lives with its scene, owned by its GameObject; main thread only.
//
//   if (!HomeInteractionBtnGroup::IsNull()) HomeInteractionBtnGroup::Instance()->ShowAvatarBtn();
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Toggle.h"
#include "plimora/lobby/NewGuideUI.h"
#include "plimora/ui/ButtonRowPadding.h"
#include "plimora/world/InteractionBtn.h"

namespace Plimora {
class BedInteraction;
class BenchInteraction;
class CalendarIcon;
}  // namespace Plimora

namespace Plimora::UI {

class HomeInteractionBtnGroup : public Engine::Behaviour {
 public:
  static constexpr int kRightPadding = ButtonRowPadding::kRight;
  static constexpr int kRightPaddingLayout3 = ButtonRowPadding::kRightLayout3;

  // Set in the scene; the volume toggle and the sit button may be absent.
  bool _useMediaRoom = false;
  Engine::Ref<Engine::Toggle> _volumeToggle;
  Engine::Ref<InteractionBtn> _avatarBtn;
  Engine::Ref<InteractionBtn> _homeEditBtn;
  Engine::Ref<InteractionBtn> _memoBtn;
  Engine::Ref<Engine::Button> _galleryBtn;
  Engine::Ref<Engine::Button> _exitBtn;
  Engine::Ref<InteractionBtn> _calendarBtn;
  Engine::Ref<Engine::Button> _bedInteractionBtn;
  Engine::Ref<Engine::Button> _sitInteracctionBtn;
  Engine::Ref<Engine::Button> _gotoHomeButton;
  Engine::Ref<Engine::Button> _gotoTownButton;
  Engine::Ref<Engine::HorizontalLayoutGroup> _interactionBtnRoot;

  HomeInteractionBtnGroup() = default;
  HomeInteractionBtnGroup(const HomeInteractionBtnGroup& other) = default;

  // The group that woke last, while it lives.
  static HomeInteractionBtnGroup* Instance() { return _instance.get(); }
  static bool IsNull() { return !_instance; }

  Engine::GameObject* HomeEditBtn() const { return _homeEditBtn ? _homeEditBtn->gameObject() : nullptr; }
  InteractionBtn* AvatarEditBtn() const { return _avatarBtn.get(); }
  InteractionBtn* SpaceMemoHudBtn() const { return _memoBtn.get(); }
  NewGuideUI* AvatarEditBtnGuide() const { return _avatarBtn ? _avatarBtn->GuideUI() : nullptr; }
  NewGuideUI* HomeEditBtnGudie() const { return _homeEditBtn ? _homeEditBtn->GuideUI() : nullptr; }
  Engine::Button* ExitButton() const { return _exitBtn.get(); }
  bool IsMediaRoom() const { return _useMediaRoom; }

  void ShowHomeInteractionBtnGroup() { gameObject()->SetActive(true); }
  void DeactivateThisObject() { gameObject()->SetActive(false); }

  // Context buttons: each show first hides the others.
  void ShowHomeEditBtn();
  void ShowAvatarBtn();
  void ShowCalendarBtn();
  void ShowSpaceMemoBtn(std::function<void()> action);
  void ShowGalleryBtn(std::function<void()> action);
  void ShowMediaBtn();
  void DeactiveAllButtons();
  void HideHomeEditBtn();

  void ShowBedInteractionBtn(BedInteraction* bedInteraction);
  void HideBedInteractionBtn();
  void ShowSitBtn(BenchInteraction* benchInteraction);
  void HideSitBtn();
  static void ShowBtn(Engine::Button* btn, std::function<void()> action);
  static void HideBtn(Engine::Button* btn);

  void ShowExitHome();
  void HideExitHome();
  void ChangeVolumeActiveState(bool state, bool videoState, std::function<void(bool)> action);

  void OnClickAvatarBtn();
  void OnClickCalendarBtn() { ShowFamilyCalendarUI(nullptr); }
  void ShowFamilyCalendarUI(CalendarIcon* icon);

  void RefreshButtonPosition();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The group's template as the home scenes carry it, its clicks bound as a scene would bind them.
  static HomeInteractionBtnGroup* BuildTemplate(Engine::GameObject& root, bool useMediaRoom);

 private:
  void OnInit();
  void HideHomeButtonsForMediaRoom();

  static inline Engine::Ref<HomeInteractionBtnGroup> _instance;
  Engine::Ref<Engine::Button> _homeEditButton;
};

}  // namespace Plimora::UI
