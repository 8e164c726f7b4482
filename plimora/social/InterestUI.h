// InterestUI: the town's like feature: shows the like object of the town's kind; a visitor's taps on
// it count on the visitor's counter and go to the backend once, when the visit's session ends or gives
// way to another shared one; the owner (or a user alone) sees the likes and may change the kind. Lives
// with the town scene; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "plimora/backend/InterestValue.h"
#include "plimora/social/InterestButtonUI.h"
#include "plimora/social/InterestSelectUI.h"
#include "plimora/social/InterestViewUI.h"

namespace Plimora {

class InterestUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/Canvas/InterestUI";

  // Set in the scene: one like object per kind, in code order.
  std::vector<Engine::Ref<Engine::GameObject>> objects;
  Engine::Ref<InterestSelectUI> selectUI;
  Engine::Ref<InterestViewUI> viewUI;
  Engine::Ref<InterestButtonUI> buttonUI;

  InterestUI() = default;
  InterestUI(const InterestUI& other);

  const std::optional<Network::InterestValue>& EnableValue() const { return enableValue; }
  std::int32_t HostSeqNo() const { return hostSeqNo; }

  void Start() override;
  void OnDestroy() override;
  // The like action of the town's screen.
  void Show();
  void ShowViewUI();
  void ShowSelectUI();
  Engine::Task<> UploadData();
  void OnTownInterestValue(const Network::InterestValue& value);

  // The template (InterestBlueprint.cpp).
  static void RegisterTemplate();

 private:
  void ShowOnly(int index);
  void ForgetSessionHandlers();

  std::optional<Network::InterestValue> enableValue;
  std::int32_t hostSeqNo = -1;
  Engine::EventHandle townHandle_ = 0, willStartHandle_ = 0, shutDownHandle_ = 0;
};

}  // namespace Plimora
