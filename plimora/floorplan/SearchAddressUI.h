// SearchAddressUI: the address search screen of the twin-home flow: the address field, whose request
// buttons are usable only while it holds text, the title and subtitle of the home kind, and what is
// shown signed in and signed out. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/editing/HomeKind.h"

namespace Plimora {

class SearchAddressUI : public Engine::Behaviour {
 public:
  static constexpr const char* kSingleTitle = "W홈 구성을 위해 만들고자 하는\n장소를 지역명+아파트명으로 검색하세요";
  static constexpr const char* kSingleSubTitle = "나만의 공간인 W홈을 만들어 멋지게 꾸미고\n가족, 친구들을 초대해보세요!";
  static constexpr const char* kGroundTitle =
      "그라운드 구성을 위해 만들고자 하는\n장소를 지역명+아파트명으로 검색하세요";
  static constexpr const char* kGroundSubTitle =
      "그라운드는 웬들 홈과 다른 나만의 공간으로 사용하거나,\n가족, 친구들과의 모임공간으로 사용할 수 있어요!";

  // Set on the template.
  Engine::Ref<Engine::InputField> _addr;
  Engine::Ref<Engine::Text> _titleText;
  Engine::Ref<Engine::Text> _subTitleText;
  std::vector<Engine::Ref<Engine::Button>> _requestBtn;
  Engine::Ref<Engine::GameObject> _signinObj;
  Engine::Ref<Engine::GameObject> _signOutObj;

  SearchAddressUI() = default;
  SearchAddressUI(const SearchAddressUI& other) = default;

  std::string Addr() const { return _addr ? _addr->text() : std::string(); }
  void SetTitle(HomeKind targetHomeKind);
  void RefreshUI();
  void OnChangeAddressField(const std::string& text);
  void SetReqBtnInteractable(bool value);

  void Awake() override;
  void Start() override;
};

}  // namespace Plimora
