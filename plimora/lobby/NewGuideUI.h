// NewGuideUI: the hint bubble of a button or place with a short (normal) and a long (detail) view.
// A shown view fades in, holds for 3 s and fades out; each view shows at most once in 24 hours per
// key, except while a tutorial runs, with both open times kept in the preference store under
// "{0}_GUIDE_OPEN_INFO". An empty key stores nothing and shows every time. Owned by its GameObject;
// main thread only.
//
//   guide->_guideKey = "HOME_EDIT";    // on the template
//   guide->ShowNormalGuide();          // stays hidden when shown less than a day ago
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/LocalDateTime.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"

namespace Plimora {

class NewGuideUI : public Engine::Behaviour {
 public:
  static constexpr std::string_view kKeySuffix = "_GUIDE_OPEN_INFO";
  static constexpr float GUIDE_PERIOD_SEC = 3.0f;
  // The open time of a view never opened.
  static constexpr Engine::LocalDateTime kNever{9999, 12, 31, 23, 59, 59};

  // Set on the template; either view may be absent, and a guide without its own canvas group gets
  // one when it wakes.
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
  Engine::Ref<Engine::GameObject> normalGuide;
  Engine::Ref<Engine::GameObject> detailGuide;
  bool _isNormalGuideShowOnceAday = true;
  bool _isDetailGuideShowOnceAday = true;
  std::string _guideKey;

  NewGuideUI() = default;
  NewGuideUI(const NewGuideUI& other) = default;

  static std::string StoreKey(std::string_view guideKey) { return std::string(guideKey) + std::string(kKeySuffix); }

  void ShowNormalGuide();
  void ShowDetailGuide();
  void Hide();
  void StopFade();
  bool IsFading() const { return static_cast<bool>(_fadeinoutRoutine); }
  bool IsNormalGuideShown() const { return gameObject()->activeSelf() && normalGuide && normalGuide->activeSelf(); }

  // Both open times from the stored record; false, leaving them as they were, when the key is empty
  // or the record absent or unreadable.
  bool MaybeLoadOpenTime();
  void SaveOpenTime();
  void RemoveOpenTimeInfo();
  const Engine::LocalDateTime& NormalGuideOpenTime() const { return _normalGuideOpenTime; }
  const Engine::LocalDateTime& DetailGuideOpenTime() const { return _detailGuideOpenTime; }

  void Awake() override;
  // The developer shortcut: holding P forgets the stored record.
  void Update() override;
  void OnDisable() override;

 private:
  void Show(Engine::GameObject* shown, Engine::GameObject* other, bool onceAday, Engine::LocalDateTime& openTime);
  // Shown less than a day before now, by the wall clock (a time ahead of now counts as recent).
  static bool IsRecent(const Engine::LocalDateTime& openTime);

  Engine::Coroutine _fadeinoutRoutine;
  Engine::LocalDateTime _normalGuideOpenTime = kNever;
  Engine::LocalDateTime _detailGuideOpenTime = kNever;
};

}  // namespace Plimora
