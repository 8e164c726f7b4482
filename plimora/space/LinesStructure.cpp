/*
 * Overwrites four fields of the shared record from the renderer on the same object, or none of
 * them when either the record or the renderer is missing.
 */
#include "plimora/space/LinesStructure.h"

#include "engine/render/MultiLineRenderer.h"
#include "plimora/space/State.h"

namespace ZARARezaz {

void LinesStructure::Refresh() const {
  const auto* renderer = gameObject()->GetComponent<Engine::MultiLineRenderer>();
  if (!data || renderer == nullptr) return;
  data->LineColor = renderer->lineColor();
  data->LineWidth = renderer->lineWidth();
  data->LightFactor = renderer->lightFactor();
  data->LineVertices = renderer->lineVertices();
}

}  // namespace ZARARezaz
