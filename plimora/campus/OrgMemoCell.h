// OrgMemoCell: one paper note of the campus's work-memo list: the memo text and its sender on a
// background picked at random, with a tick shown in the list's delete view. Owned by its GameObject
// (the template kTemplate); main thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MemoRecords.h"

namespace Plimora {

class OrgMemoCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/OrgMemoCell";
  using ClickAction = std::function<void(const Network::WorkMemoInfo&)>;

  // ---- set on the template ----
  std::vector<Engine::Color> _bgSprites;
  Engine::Ref<Engine::Image> _bgImage;
  Engine::Ref<Engine::Text> _memoText;
  Engine::Ref<Engine::Text> _sender;
  Engine::Ref<Engine::GameObject> _toggleParent;
  Engine::Ref<Engine::Toggle> _selectToggle;

  OrgMemoCell() = default;
  OrgMemoCell(const OrgMemoCell& other) = default;

  void Awake() override;
  void Init(const Network::WorkMemoInfo& info, ClickAction onClickCellAction);
  void Select();
  void DeSelect();
  void ShowSelectToggle();
  void HideSelectToggle();
  // Empties the texts, clears the tick and hides the cell.
  void Clear();
  // Makes this memo the one the readers' delete button deletes, then runs the click action.
  void OnClickMemoCell();
  // Deletes the memo; on success the memo panel closes as confirmed, which brings the list back.
  void Delete(const std::string& memoSeq, const std::string& userSeq);
  bool IsSelected() const { return _selectToggle && _selectToggle->isOn(); }
  const Network::WorkMemoInfo& Info() const { return _info; }

  static void BuildTemplate(Engine::GameObject& root);

 private:
  Network::WorkMemoInfo _info;
  ClickAction _onClickAction;
};

}  // namespace Plimora
