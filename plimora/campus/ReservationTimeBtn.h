// ReservationTimeBtn: one half-hour slot of the reservation's slot picker: chosen or not, taken by an
// existing reservation (then never tapped), and whether taps are taken at all. Reports a choose and an
// unchoose with its slot index. Made with the picker's template; owned by its GameObject; main thread.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class ReservationTimeBtn : public Engine::Behaviour {
 public:
  using OnIndex = std::function<void(int)>;

  // ---- set on the template ----
  Engine::Ref<UI::HighlightButton> _highlightButton;
  Engine::Ref<Engine::Text> _timeText;
  Engine::Color _actionColor = Engine::Color::white();
  Engine::Color _originColor = Engine::Color::white();

  ReservationTimeBtn() = default;
  ReservationTimeBtn(const ReservationTimeBtn& other) = default;

  bool IsReservation() const { return _isReservation; }
  int TimeIdx() const { return _timeidx; }
  bool IsSelected() const { return _isSelected; }
  bool CanSelect() const { return _canSelectBtn; }
  bool Interactable() const;

  void Init(int timeidx, OnIndex onSelectAction, OnIndex onUnSelectAction);
  void OnClickBtn();
  void Select();
  void UnSelect();
  void Active();
  void InActive();
  void SetReservation();
  void SetCanSelect(bool value) { _canSelectBtn = value; }
  void Clear();

 private:
  void SetLook(bool highlighted, Engine::Color color);

  bool _isReservation = false;
  Engine::Color _lastColor = Engine::Color::white();
  OnIndex _onSelectAction, _onUnSelectAction;
  bool _canSelectBtn = true;
  bool _isSelected = false;
  int _timeidx = -1;
};

}  // namespace Plimora
