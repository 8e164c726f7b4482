// ActionUIButtonGuideHandler: the speech bubble of an action button. A feature describes a guide (texts,
// each faded in, held and faded out, with a wait between them) and shows it once ever, once a day or
// every time; the first two remember the last showing date in the preference store. Part of the
// button template, owned by its GameObject; main thread only.
//
//   auto guide = ActionUIButtonGuideHandler::CreateAdayGuideInfo("Dwellprint", std::vector<std::string>{text});
//   button->GuideHandler()->ShowGuide(guide).Forget();   // started, never awaited
//   button->GuideHandler()->HideGuide();                 // the player walked away
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plimora::UI {

class ActionUIButtonGuideHandler : public Engine::Behaviour {
 public:
  static constexpr const char* kKeySuffix = "_GUIDE_OPEN_INFO_V2";
  static constexpr const char* kNoGuideIdWarning = "GuideID를 지정하지 않아 항상 표시합니다.";
  static constexpr float kDefaultSpacing = 5;
  static constexpr float kDefaultDuration = 3;

  enum class GuideTypes : std::int32_t { Once = 0, Aday = 1, Always = 2 };

  struct GuideInfoItem {
    std::string guideText;  // a backslash followed by n stands for a line break
    float duration = kDefaultDuration;
    std::shared_ptr<Engine::Sprite> backgroundSprite;
  };

  struct GuideInfo {
    GuideTypes GuideType = GuideTypes::Always;
    std::string GuideID;  // the key of the showing date; needed for Once and Aday
    std::vector<GuideInfoItem> GuideInfos;
    float Spacing = kDefaultSpacing;
  };

  // Set on the template.
  Engine::Ref<Engine::CanvasGroup> guideCanvas;
  Engine::Ref<Engine::Image> _backgroundImage;
  Engine::Ref<Engine::Text> _guideText;

  ActionUIButtonGuideHandler() = default;
  // A copy takes the template's parts, not a running guide.
  ActionUIButtonGuideHandler(const ActionUIButtonGuideHandler& other)
      : Engine::Behaviour(other),
        guideCanvas(other.guideCanvas),
        _backgroundImage(other._backgroundImage),
        _guideText(other._guideText) {}

  static GuideInfo CreateAdayGuideInfo(std::string guideID, float spacing, std::vector<GuideInfoItem> guideInfos);
  static GuideInfo CreateAdayGuideInfo(std::string guideID, std::vector<GuideInfoItem> guideInfos);
  static GuideInfo CreateAdayGuideInfo(std::string guideID, float spacing, const std::vector<std::string>& guideTexts);
  static GuideInfo CreateAdayGuideInfo(std::string guideID, const std::vector<std::string>& guideTexts);
  static GuideInfo CreateAlwaysGuideInfo(float spacing, std::vector<GuideInfoItem> guideInfos);
  // The id is kept on the record but never stored: an Always guide has no date.
  static GuideInfo CreateAlwaysGuideInfo(std::string guideID, std::vector<GuideInfoItem> guideInfos);
  static GuideInfo CreateAlwaysGuideInfo(float spacing, const std::vector<std::string>& guideTexts);
  static GuideInfo CreateAlwaysGuideInfo(const std::vector<std::string>& guideTexts);

  // Runs the guide unless its schedule says it was shown already; completes when it has run through,
  // was skipped or was stopped. A Once or Aday record without an id is switched to Always here.
  Engine::Task<> ShowGuide(GuideInfo& guideInfo);
  // Stops the running guide and makes the bubble invisible at once.
  void HideGuide();

  void Awake() override;
  void OnDestroy() override;

 private:
  static std::string Today();
  static double WholeMilliseconds(float seconds);
  // False when the schedule skips this request; otherwise the date is stored.
  static bool PassesSchedule(const GuideInfo& guideInfo);

  Engine::Task<> RunGuide(std::vector<GuideInfoItem> items, float spacing, Engine::CancellationToken token);
  Engine::Task<> _ShowGuideInternal(GuideInfoItem item, Engine::CancellationToken token);
  Engine::Task<> FadeIn(Engine::CancellationToken token);
  Engine::Task<> FadeOut(Engine::CancellationToken token);
  void SetAlpha(float alpha);
  void RestoreOriginSprite();

  std::unique_ptr<Engine::CancellationTokenSource> _cancellationTokenSource;
  std::shared_ptr<Engine::Sprite> _originSprite;
};

}  // namespace Plimora::UI
