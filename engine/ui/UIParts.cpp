/*
 * Sorts an object's components into the roles the UI asks about and keeps the result on its
 * RectTransform. A lookup first compares the kept ids with the live component list, and casts
 * again only when they differ.
 */
#include "engine/ui/UIParts.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

UIPart Classify(Component* c) {
  UIPart p;
  p.id = c->Id();
  p.component = c;
  p.behaviour = dynamic_cast<Behaviour*>(c);
  p.ui = dynamic_cast<UIBehaviour*>(c);
  if (p.ui) {
    p.canvas = dynamic_cast<Canvas*>(p.ui);
    p.group = dynamic_cast<CanvasGroup*>(p.ui);
    p.mask = dynamic_cast<RectMask2D*>(p.ui);
    p.graphic = dynamic_cast<Graphic*>(p.ui);
  }
  // Layout roles are cast from the component itself, outside the branch above, so a component that
  // is no UIBehaviour can still take part in layout.
  p.element = dynamic_cast<ILayoutElement*>(c);
  p.controller = dynamic_cast<ILayoutController*>(c);
  p.ignorer = dynamic_cast<ILayoutIgnorer*>(c);
  p.layoutGroup = dynamic_cast<ILayoutGroup*>(c) != nullptr;
  p.selfController = dynamic_cast<ILayoutSelfController*>(c) != nullptr;
  return p;
}

// Compares ids in order, so replacing or reordering components is noticed even when their count
// stays the same. The cached pointers are not followed here, as their components may be gone.
bool Current(const std::vector<UIPart>& parts, const std::vector<Component*>& components) {
  if (parts.size() != components.size()) return false;
  for (std::size_t i = 0; i < parts.size(); ++i)
    if (!(parts[i].id == components[i]->Id())) return false;
  return true;
}

void Fill(std::vector<UIPart>& parts, const std::vector<Component*>& components) {
  parts.clear();
  for (Component* c : components) parts.push_back(Classify(c));
}

}  // namespace

bool UIPart::enabled() const { return !behaviour || behaviour->isActiveAndEnabled(); }

const std::vector<UIPart>& UIPartsOf(const GameObject* go) {
  const auto& components = go->components();
  if (auto* rt = RectTransform::Of(go->transform())) {
    std::vector<UIPart>& cached = rt->uiParts_;
    if (!Current(cached, components)) Fill(cached, components);
    return cached;
  }
  // UI components put a RectTransform on their object when they wake: a plain one has none.
  static const std::vector<UIPart> none;
  // One shared empty list, so that a reference can be returned here too.
  return none;
}

}  // namespace Engine
