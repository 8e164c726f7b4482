// ModelData and NumPointData: the options of a 3D model state and of a point-set state. Plain
// records shared by the records that hold them; main thread.
#pragma once

#include "engine/json/JsonRecord.h"
#include "engine/math/Color.h"
#include "plimora/space/RecordJson.h"

namespace ZARARezaz {

struct ModelData {
  bool runOnAnchored = false;
  bool useCollider = false;

  ModelData() = default;
  ModelData(bool runOnAnchored, bool useCollider) : runOnAnchored(runOnAnchored), useCollider(useCollider) {}
};
PLIMORA_JSON_RECORD(ModelData, runOnAnchored, useCollider)

struct NumPointData {
  bool runOnAnchored = false;
  bool useCollider = false;
  float scaleFactor = 0;
  Engine::Color colorPoint;
  Engine::Color colorText;

  NumPointData() = default;
  NumPointData(bool runOnAnchored, bool useCollider, float scaleFactor, Engine::Color colorPoint,
               Engine::Color colorText)
      : runOnAnchored(runOnAnchored),
        useCollider(useCollider),
        scaleFactor(scaleFactor),
        colorPoint(colorPoint),
        colorText(colorText) {}
};
PLIMORA_JSON_RECORD(NumPointData, runOnAnchored, useCollider, scaleFactor, colorPoint, colorText)

}  // namespace ZARARezaz
