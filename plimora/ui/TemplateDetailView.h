// TemplateDetailView: the full-screen panel of the template shop that pages through up to three
// detail pictures of one home template. The caller opens it through the UI manager, then calls
// Show; its close button empties it again. A managed panel owned by its GameObject; main thread
// only.
//
//   auto* view = UI::PlimoraUIManager::Instance().RequestGetUI<UI::TemplateDetailView>(true);
//   if (view) view->Show(homeTemplate);
#pragma once

#include "plimora/backend/TemplateRecords.h"
#include "plimora/ui/SnapScrollViewer.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Plimora::UI {

class TemplateDetailView : public SnapScrollViewer {
 public:
  static constexpr const char* kName = "TemplateDetailView";

  TemplateDetailView() = default;
  TemplateDetailView(const TemplateDetailView& other) = default;

  // One page per detail picture path that is set, in the order 1, 2, 3; the first page selected.
  void Show(const Network::ResGetHomeTemplateListByPage::HomeTemplate& homeTemplate);

  // The panel's template as the app ships it (TemplateDetailViewBlueprint.cpp).
  static void BuildBlueprint(Engine::GameObject& root);
};

}  // namespace Plimora::UI
