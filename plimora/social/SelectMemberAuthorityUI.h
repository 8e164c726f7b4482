// SelectMemberAuthorityUI: the small selector of the family tab that opens below a member's button
// to hand the host role to that member. Owned by its GameObject; main thread only.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "plimora/social/MemberData.h"

namespace Plimora {

class MemberView;

class SelectMemberAuthorityUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::Image> _adminArea, _memberArea;
  Engine::Ref<MemberView> _owner;
  Engine::Color _selectColor = Engine::Color::white();
  Engine::Color _nomalColor = Engine::Color::white();

  SelectMemberAuthorityUI() = default;
  SelectMemberAuthorityUI(const SelectMemberAuthorityUI& other) = default;

  Engine::RectTransform* RTransform();
  const std::optional<MemberData>& SelectData() const { return _selectData; }
  void Show(const MemberData& memberData, const std::string& familyCode);
  void UpdateSelectUI(const std::string& familyCode);
  void OnClickAuthorityBtn();
  void Hide();

 private:
  Engine::Ref<Engine::RectTransform> _rectTransform;
  std::optional<MemberData> _selectData;
};

}  // namespace Plimora
