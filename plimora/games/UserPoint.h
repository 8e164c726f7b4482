// UserPoint: the coin counter of the in-space overlay: it shows the balance the backend keeps,
// reloads it after anything that may have changed it, has the backend grant or charge coins for a
// usage, answers whether a price is affordable, plays the coin effect over the avatar when the
// balance grew and opens the coin history. Lives on the client root's coin overlay, owned by its
// GameObject; main thread only.
//
//   if (UserPoint* coins = UserPoint::Instance()) coins->UpdatePoint(true);
#pragma once

#include <cstdint>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
// Callers of the counter reach the backend clients and the UI manager through it.
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/backend/NetworkManager.h"
#include "plimora/ui/PlimoraUIManager.h"

namespace Plimora {

class UserPoint : public Engine::Behaviour {
 public:
  static constexpr const char* kMCoinMenuCode = "2218";
  static constexpr const char* kCoinEffectPath = "Blueprints/Effect/point_coin";
  static constexpr const char* kPointWarningPopupName = "PointWarningUIPopup";

  // Set on the template.
  Engine::Ref<Engine::Text> _textPoint;

  UserPoint() = default;
  // A copy is a fresh counter: its canvas and balance are its own.
  UserPoint(const UserPoint& other) : Engine::Behaviour(other), _textPoint(other._textPoint) {}

  // The counter among the loaded objects, active ones first; kept until it is destroyed. Null before
  // the client root's overlay exists.
  static UserPoint* Instance();

  void Awake() override;
  void OnDestroy() override;

  std::int32_t CurrentPoint() const { return _currentPoint; }
  bool CanUsePoint(std::int32_t pointToUse) const { return _currentPoint >= pointToUse; }

  // Started and not awaited; a failed load keeps every counter's balance.
  void LoadUserPointData();
  Engine::Task<> LoadUserPointDataAsync();
  // With the effect, it plays when the reloaded balance is larger than the one held before.
  void UpdatePoint(bool coinEffect);
  // The backend applies the change that belongs to the usage and records the name in the history.
  void AddPoint(std::string usageTypeCode, std::string usageName);
  void SetPoint(std::int32_t mcoin);
  void PlayCoinEffect();

  void OnClickUserPointUI();
  // The shop panel lifts the counter over itself and puts it back.
  void OnSetCustomizingPosition();
  void OnSetOriginPosition();
  void ShowPointWarningPopup();

  // "{0:#,0}": thousands separated by commas.
  static std::string FormatPoint(std::int32_t point);

 private:
  static Engine::Task<> RunUpdatePoint(Engine::Ref<UserPoint> self, bool coinEffect);
  static Engine::Task<> RunAddPoint(Engine::Ref<UserPoint> self, std::string usageTypeCode, std::string usageName);

  static inline Engine::Ref<UserPoint> _instance;
  std::int32_t _currentPoint = 0;
  Engine::Ref<Engine::Canvas> _rootCanvas;
  int _rootCanvasOriginSortingOrder = -1;
  Engine::EventHandle _signInHandle = 0;
};

}  // namespace Plimora
