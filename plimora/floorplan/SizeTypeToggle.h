// SizeTypeToggle: the two-button style toggle of the floor-plan size screen: "base" and "expn", each
// button usable only when the size type has that style. Owned by its GameObject; main thread only.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class SizeTypeToggle : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<UI::HighlightButton> _base;
  Engine::Ref<UI::HighlightButton> _exp;

  SizeTypeToggle() = default;
  SizeTypeToggle(const SizeTypeToggle& other) : Engine::Behaviour(other), _base(other._base), _exp(other._exp) {}

  void Init(bool hasbase, bool hasExr, std::function<void()> OnClickBaseAction, std::function<void()> OnClickExpAction);
  void OnClickBase();
  void OnClickExr();
  // "base" or "expn", exactly; any other text does nothing.
  void SetToggle(std::string_view type);

 private:
  std::function<void()> _onClickBaseAction;
  std::function<void()> _onClickExrAction;
};

}  // namespace Plimora
