#include "plimora/social/SocialBlueprints.h"

#include "engine/assets/Blueprints.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/social/MemberCell.h"
#include "plimora/social/MemberListUI.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {
namespace {

namespace Build = UI::UIBuild;

void BuildMemberCell(Engine::GameObject& root) {
  Build::Place(root, {700, 110});
  auto* cell = root.AddComponent<MemberCell>();
  Engine::RectTransform* icon = Build::Child("Icon", root.transform(), {90, 90}, {-290, 0});
  cell->_icon = icon->gameObject()->AddComponent<Engine::RawImage>();
  cell->_nameText = Build::MakeLabel("NameText", root.transform(), "", {420, 90});
  cell->_nameText->rectTransform()->SetAnchoredPosition({-10, 0});
  Engine::RectTransform* online = Build::Child("OnlineToggle", root.transform(), {40, 40}, {300, 0});
  Engine::Image* mark = Build::Fill(*online->gameObject(), Engine::Color(0.2f, 0.8f, 0.3f, 1));
  cell->_onlineToggle = online->gameObject()->AddComponent<Engine::Toggle>();
  cell->_onlineToggle->SetTargetGraphic(mark);
  online->gameObject()->SetActive(false);
  cell->_isSelf = Build::MakeLabel("IsSelf", root.transform(), "나", {60, 60})->gameObject();
  cell->_isSelf->transform()->SetLocalPosition({-230, 30, 0});
  cell->_isSelf->SetActive(false);
}

void BuildMemberList(Engine::GameObject& root) {
  Build::Place(root, {760, 720});
  Build::Fill(root, Engine::Color::white());
  auto* list = root.AddComponent<MemberListUI>();
  Engine::RectTransform* view = Build::Child("Viewport", root.transform(), {720, 560}, {0, 20});
  list->_cellParent = Build::Child("Content", view, {720, 560}, {0, 0}, {0, 1}, {1, 1});
  auto* layout = list->_cellParent->gameObject()->AddComponent<Engine::VerticalLayoutGroup>();
  layout->SetSpacing(10);
  list->_cellBlueprint = Engine::Blueprints::Get(MemberCell::kTemplate);
  Build::MakeButton("CloseButton", root.transform(), "닫기", {240, 90}, {0, -300})
      ->onClick.AddPersistentListener([list = Engine::Ref<MemberListUI>(list)] { list->OnClickCloseBtn(); });
}

}  // namespace

void SocialBlueprints::Register() {
  Engine::Blueprints::Register(MemberCell::kTemplate, &BuildMemberCell);
  Engine::Blueprints::Register(kMemberListTemplate, &BuildMemberList);
}

}  // namespace Plimora
