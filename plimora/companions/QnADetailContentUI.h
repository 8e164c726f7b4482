// QnADetailContentUI: the answer view of a Q&A panel: the question's title and its answer, the two
// boxes sharing one fixed height by the title's line count; a tap on a web link in the answer opens it
// in the system browser. Owned by its GameObject; main thread only.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/companions/QnAModels.h"
#include "plimora/ui/DataModelUIBase.h"

namespace Plimora {

class QnADetailContentUI : public UI::DataModelUIBase<QnAModel>, public Engine::IPointerClickHandler {
 public:
  static constexpr float kTitleHeight = 102;
  static constexpr float kContentHeight = 502;
  static constexpr float kLineHeight = 50;

  // Set on the template.
  Engine::Ref<Engine::RectTransform> rtTitle;
  Engine::Ref<Engine::RectTransform> rtContent;
  Engine::Ref<Engine::Text> textTitle;
  Engine::Ref<Engine::Text> textContent;

  QnADetailContentUI() = default;
  QnADetailContentUI(const QnADetailContentUI& other) = default;

  void OnClickContent(const Engine::PointerEventData& eventData);
  // A tap anywhere on the view; only one on a link of the answer opens anything.
  void OnPointerClick(Engine::PointerEventData& eventData) override { OnClickContent(eventData); }

 protected:
  void OnAssignedModel(const std::shared_ptr<QnAModel>& model) override;
};

}  // namespace Plimora
