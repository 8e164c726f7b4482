/*
 * Makes one cell per picture, tracks the single selected one and hands its texture to the upload.
 * Awake loads the set, then Start calls Init, which fills the sign-up rows or the edit list once;
 * BuildInto must have set the parents and _isEditProfile by then. A press travels from the cell's
 * OnClickEvent to SelectElement, and Update turns the confirm button on or off to match
 * _selectedElement. That reference, not the visible mark, decides what is uploaded.
 */
#include "plimora/lobby/ProfileSelectUI.h"

#include "engine/assets/Blueprints.h"
#include "engine/core/Objects.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/core/ResourceManager.h"
#include "plimora/lobby/LobbyUIBuild.h"

namespace Plimora {

ProfileSelectUI::ProfileSelectUI(const ProfileSelectUI& other)
    : Engine::Behaviour(other),
      _firstListParnet(other._firstListParnet),
      _secondListParnet(other._secondListParnet),
      _confirmBtn(other._confirmBtn),
      _isEditProfile(other._isEditProfile),
      _editParent(other._editParent),
      _editScrollRect(other._editScrollRect) {}

void ProfileSelectUI::Awake() {
  _profileDataGroup = ResourceManager::Load<ProfileDataGroup>(ProfileDataGroup::kPath, ".asset");
}

void ProfileSelectUI::Init() {
  // Start calls this too, so the guard keeps an earlier or repeated call from adding a second set
  // of cells.
  if (_isInit) return;
  if (_isEditProfile)
    CreateForEdit();
  else
    CreateForSignUp();
  _isInit = true;
}

void ProfileSelectUI::CreateForSignUp() {
  if (!_profileDataGroup) return;
  const std::vector<ProfileData>& pictures = _profileDataGroup->ProfileDatas;
  // Indices 0 to 10 go to the first row and the rest to the second: 16 pictures split into 11 and
  // 5.
  for (std::size_t i = 0; i < pictures.size(); ++i)
    Place(CreateElement(pictures[i].ProfileSprite),
          static_cast<float>(i) < FIRST_LIST_CNT ? _firstListParnet.get() : _secondListParnet.get());
}

void ProfileSelectUI::CreateForEdit() {
  if (!_profileDataGroup) return;
  for (const ProfileData& picture : _profileDataGroup->ProfileDatas)
    Place(CreateElement(picture.ProfileSprite), _editParent.get());
}

// Attaches a cell and subscribes to its press; a null cell, which CreateElement returns when the
// blueprint is missing, is skipped and gets no entry in _elements.
void ProfileSelectUI::Place(ProfileElement* cell, Engine::Transform* parent) {
  if (!cell) return;
  Engine::Transform* at = cell->transform();
  at->SetParent(parent, false);
  at->SetLocalPosition(Engine::Vector3::zero());
  at->SetLocalRotation(Engine::Quaternion::identity());
  at->SetLocalScale(Engine::Vector3::one());
  // The listener holds a Ref rather than a raw this and tests it, so a press after the picker is
  // gone does nothing.
  Engine::Ref<ProfileSelectUI> self(this);
  cell->OnClickEvent.Add([self](ProfileElement* pressed) {
    if (self) self->SelectElement(pressed);
  });
  _elements.emplace_back(cell);
}

ProfileElement* ProfileSelectUI::CreateElement(std::shared_ptr<Engine::Texture2D> profileTexture) {
  Engine::GameObject* blueprint = Engine::Blueprints::Get(ProfileElement::kTemplatePath);
  if (!blueprint) return nullptr;
  auto* cell = Engine::Instantiate(blueprint)->GetComponent<ProfileElement>();
  cell->Init(std::move(profileTexture));
  return cell;
}

void ProfileSelectUI::SelectElement(ProfileElement* element) {
  // Unmarking before marking matters when the same cell is pressed twice: the mark goes off and
  // comes back on, so the cell stays selected.
  if (_selectedElement) _selectedElement->UnSelect();
  _selectedElement = element;
  if (element) element->OnSelected();
}

std::shared_ptr<Engine::Texture2D> ProfileSelectUI::SelectedImg() const {
  return _selectedElement ? _selectedElement->CurTexture() : nullptr;
}

// Runs each frame from Update, so it writes only when the wanted state differs from the button's.
void ProfileSelectUI::UpdateConfirmBtnInteractable() {
  Engine::Button* confirm = _confirmBtn.get();
  const bool selected = static_cast<bool>(_selectedElement);
  if (confirm && confirm->interactable() != selected) confirm->SetInteractable(selected);
}

void ProfileSelectUI::Clear() {
  if (!_isInit) return;
  if (_editScrollRect) _editScrollRect->SetVerticalNormalizedPosition(1);
  // The mark goes, the selection stays: a confirm still uploads that picture.
  if (_selectedElement) _selectedElement->UnSelect();
}

void ProfileSelectUI::OnClickCloseBtn() {
  // Hidden before the event, so listeners find the picker already inactive.
  gameObject()->SetActive(false);
  OnClickCloseEvent.Invoke();
}

void ProfileSelectUI::UpdateProfileImg(std::function<void()> onSuccessAction) {
  Network::NetworkManager::Instance()->UploadUserProfileImg(SelectedImg(), std::move(onSuccessAction));
}

// Only the chosen layout's fields are set; the other layout's parents stay null. The confirm
// button gets no listener here, while the close button is bound to OnClickCloseBtn.
void ProfileSelectUI::BuildInto(Engine::GameObject& root, ProfileSelectUI* picker, bool isEditProfile) {
  namespace Build = LobbyUIBuild;
  picker->_isEditProfile = isEditProfile;
  Engine::Transform* at = root.transform();
  if (isEditProfile) {
    Engine::RectTransform* view = UI::UIBuild::Child("EditScrollView", at, {900, 600}, {0, 50});
    auto* scroll = view->gameObject()->AddComponent<Engine::ScrollRect>();
    Engine::RectTransform* content = UI::UIBuild::Child("Content", view, {900, 900});
    content->gameObject()->AddComponent<Engine::GridLayoutGroup>()->SetCellSize({140, 140});
    scroll->SetContent(content);
    picker->_editScrollRect = scroll;
    picker->_editParent = content;
  } else {
    // The sign of y picks the field: 150 goes to the first row, -50 to the second.
    for (auto [name, y] : {std::pair{"FirstList", 150.0f}, std::pair{"SecondList", -50.0f}}) {
      Engine::RectTransform* row = UI::UIBuild::Child(name, at, {1700, 150}, {0, y});
      row->gameObject()->AddComponent<Engine::HorizontalLayoutGroup>();
      (y > 0 ? picker->_firstListParnet : picker->_secondListParnet) = row;
    }
  }
  picker->_confirmBtn = Build::Button("ConfirmButton", at, "확인", {0, -350});
  Build::Bind(Build::Button("CloseButton", at, "X", {850, 450}, {100, 100}), picker,
              [](ProfileSelectUI& p) { p.OnClickCloseBtn(); });
}

}  // namespace Plimora
