// ProfileSelectUI: the profile picture picker: the built-in pictures as selectable cells, in the
// sign-up layout (the first 11 in one row, the rest in a second) or the edit layout (one scrolled
// list); the confirm button is usable while a picture is selected, and the chosen picture is
// uploaded as the user's profile picture. The cells are made on its first frame and kept. Owned by
// its GameObject; main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "plimora/lobby/ProfileDataGroup.h"
#include "plimora/lobby/ProfileElement.h"

namespace Plimora {

class ProfileSelectUI : public Engine::Behaviour {
 public:
  static constexpr float FIRST_LIST_CNT = 11.0f;

  // Set on the template.
  Engine::Ref<Engine::Transform> _firstListParnet;
  Engine::Ref<Engine::Transform> _secondListParnet;
  Engine::Ref<Engine::Button> _confirmBtn;
  bool _isEditProfile = false;
  Engine::Ref<Engine::Transform> _editParent;
  Engine::Ref<Engine::ScrollRect> _editScrollRect;

  Engine::Event<> OnClickCloseEvent;

  ProfileSelectUI() = default;
  // Settings only; the copy loads its own set and makes its own cells.
  ProfileSelectUI(const ProfileSelectUI& other);

  std::shared_ptr<Engine::Texture2D> SelectedImg() const;
  ProfileElement* SelectedElement() const { return _selectedElement.get(); }
  const std::vector<Engine::Ref<ProfileElement>>& Elements() const { return _elements; }
  bool IsInit() const { return _isInit; }

  void Init();
  void CreateForSignUp();
  void CreateForEdit();
  ProfileElement* CreateElement(std::shared_ptr<Engine::Texture2D> profileTexture);
  void SelectElement(ProfileElement* element);
  void Clear();
  void OnClickCloseBtn();
  void UpdateProfileImg(std::function<void()> onSuccessAction);
  void UpdateConfirmBtnInteractable();

  void Awake() override;
  void Start() override { Init(); }
  void Update() override { UpdateConfirmBtnInteractable(); }

  // The picker's parts under root, which the caller has given this component.
  static void BuildInto(Engine::GameObject& root, ProfileSelectUI* picker, bool isEditProfile);

 private:
  void Place(ProfileElement* cell, Engine::Transform* parent);

  std::shared_ptr<ProfileDataGroup> _profileDataGroup;
  Engine::Ref<ProfileElement> _selectedElement;
  std::vector<Engine::Ref<ProfileElement>> _elements;
  bool _isInit = false;
};

}  // namespace Plimora
