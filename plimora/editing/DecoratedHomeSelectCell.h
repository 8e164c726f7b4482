// DecoratedHomeSelectCell: one decorated-home slot on the slot screen: empty, showing a saved home
// (name, date, thumbnail), locked with its price to buy, or inactive until the slots before it are
// bought. Selecting it tells the screen. Owned by its GameObject under the screen's row; main thread only.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/editing/DecoratedHomeInfo.h"

namespace Plimora {

class DecoratedHomeSelectCell : public Engine::Behaviour {
 public:
  static constexpr int CostMul = 200;
  static constexpr const char* kEmptyName = "<빈 저장공간>";
  static constexpr const char* kBuyQuestion = "{0}W코인을 소진하여\n슬롯을 개방하시겠습니까?";
  static constexpr const char* kNotEnoughCoins = "W코인이 부족합니다";
  static constexpr int kThumbnailSize = 580;

  // Set on the template; each may be absent.
  Engine::Ref<Engine::Toggle> _toggle;
  Engine::Ref<Engine::RawImage> _thumbnail;
  Engine::Ref<Engine::GameObject> _border;
  Engine::Ref<Engine::Text> _homeNameText;
  Engine::Ref<Engine::Text> _savedDateText;
  Engine::Ref<Engine::Text> _goldText;
  Engine::Ref<Engine::Text> _disgoldText;
  Engine::Ref<Engine::GameObject> _emptyView;
  Engine::Ref<Engine::GameObject> _buyView;
  Engine::Ref<Engine::GameObject> _deactiveView;

  Engine::Event<DecoratedHomeSelectCell*> OnSelectedEvent;

  DecoratedHomeSelectCell() = default;
  // A copy takes the template's parts, not a slot.
  DecoratedHomeSelectCell(const DecoratedHomeSelectCell& other);

  bool IsSelected() const { return _toggle && _toggle->isOn(); }
  const std::optional<DecoratedHomeInfo>& HomeInfo() const { return _homeinfo; }
  Engine::Toggle* SelectToggle() const { return _toggle.get(); }
  bool IsEmptyCell() const { return !_homeinfo; }
  int SlotNum() const { return _slotNum; }
  bool IsLock() const { return _isLock; }
  static int Price(int slot) { return slot * CostMul; }

  void Init(std::optional<DecoratedHomeInfo> record, int slot, bool locked, std::function<void()> unlockAction);
  void Clear();
  void SetThumbnail(std::shared_ptr<Engine::Texture> image);
  void ResetUI();
  void UnLock() { ShowEmptyView(); }
  void ShowBuyView();
  void ShowDeactiveView();
  void ShowEmptyView();
  // The buy button: asks, checks the coins, opens the slot on the backend.
  void OnClickBuyBtn();

  void Start() override;
  void OnDestroy() override;

 private:
  void ShowRecord();
  void ShowViews(bool empty, bool buy, bool deactive);
  void ShowTexts(bool shown);
  void OnToggleChanged(bool on);
  void Buy();

  std::optional<DecoratedHomeInfo> _homeinfo;
  int _slotNum = -1;
  bool _isLock = false;
  std::function<void()> _unlockAction;
  Engine::EventHandle toggleListener_ = 0;
};

}  // namespace Plimora
