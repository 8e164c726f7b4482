// GlimmetRecommandCell: one alternative of the recommendation list: a small studio of its own showing
// the alternative, and a toggle: a first tap shows the alternative large, a second one returns to the
// emoji the panel started from. Owned by its GameObject (made from kTemplate by the list); main
// thread only.
#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Toggle.h"
#include "plimora/photo/GlimmetData.h"

namespace Plimora {

class GlimmetRecommandList;
class GlimmetStudio;

class GlimmetRecommandCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "_Local/Blueprints/UI/Glimmet/GlimmetRecommandCell";
  static constexpr int kPictureSide = 256;

  // ---- set in the template ----
  Engine::Ref<Engine::Toggle> _cellToggle;
  Engine::Ref<Engine::GameObject> _selectedActiveObj;
  Engine::Ref<Engine::RawImage> _picture;

  // ---- kept at run time ----
  Engine::Ref<GlimmetStudio> _studio;
  Engine::Ref<GlimmetRecommandList> _owner;
  Engine::Event<GlimmetRecommandCell*> OnClickCellEvent;

  GlimmetRecommandCell() = default;
  GlimmetRecommandCell(const GlimmetRecommandCell& other) = default;

  void OnDestroy() override;

  // Renders a copy of the record.
  void Init(const GlimmetData& record, GlimmetRecommandList* owner);
  void OnClickCell();
  void SelectCell();
  void UnSelectCell();
  void ResetUI();

  std::shared_ptr<GlimmetData> glimmetData() const;
  bool isSelected() const { return _cellToggle && _cellToggle->isOn(); }

 private:
  void Prepare();
};

}  // namespace Plimora
