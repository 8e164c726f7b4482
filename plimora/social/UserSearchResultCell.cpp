#include "plimora/social/UserSearchResultCell.h"

#include "engine/assets/Blueprints.h"
#include "plimora/ui/UIBuild.h"

namespace Plimora {

void UserSearchResultCell::Init(const std::vector<Network::ResGetUserInformation>*, MemberManagerUI::View view,
                                const Network::ResGetUserInformation& data, std::function<void()> action) {
  _data = data;
  _view = view;
  _action = std::move(action);
  if (_nicknameText) _nicknameText->SetText(data.nickname.value_or(""));
  if (_infoText) _infoText->SetText(data.GetPhoneNumHideFormatOrAccount());
  Engine::Button* pick = _pickButton.get();
  if (!pick) return;
  pick->gameObject()->SetActive(view == MemberManagerUI::View::Recommend);
  pick->onClick.RemoveListener(pickHandle_);
  pickHandle_ = 0;
  if (view != MemberManagerUI::View::Recommend) return;
  pickHandle_ = pick->onClick.AddListener([this] {
    if (_action) _action();
  });
}

void UserSearchResultCell::OnDestroy() {
  if (Engine::Button* pick = _pickButton.get()) pick->onClick.RemoveListener(pickHandle_);
}

void UserSearchResultCell::BuildTemplate(Engine::GameObject& root) {
  namespace UIBuild = UI::UIBuild;
  UIBuild::Place(root, {800, 140});
  UIBuild::Fill(root, Engine::Color(0.95f, 0.95f, 0.95f, 1));
  auto* cell = root.AddComponent<UserSearchResultCell>();
  cell->_nicknameText = UIBuild::MakeLabel("Nickname", root.transform(), "", {400, 60}, 32);
  cell->_nicknameText->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-150, 25});
  cell->_infoText = UIBuild::MakeLabel("Info", root.transform(), "", {400, 50}, 24);
  cell->_infoText->GetComponent<Engine::RectTransform>()->SetAnchoredPosition({-150, -30});
  for (Engine::Text* text : {cell->_nicknameText.get(), cell->_infoText.get()}) {
    text->SetColor(Engine::Color::black());
    text->SetRaycastTarget(false);
  }
  cell->_pickButton = UIBuild::MakeButton("PickButton", root.transform(), "선택", {200, 90}, {280, 0});
}

void UserSearchResultCell::RegisterTemplate() {
  Engine::Blueprints::Register(kTemplatePath, &UserSearchResultCell::BuildTemplate);
}

}  // namespace Plimora
