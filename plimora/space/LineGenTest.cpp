/*
 * Polls two keys on each update and passes `lineVertices`, or an empty list to clear, to the
 * renderer on the same object; without a renderer nothing happens.
 */
#include "plimora/space/LineGenTest.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/MultiLineRenderer.h"

namespace ZARARezaz {

void LineGenTest::Update() {
  // Space wins when both keys are released in the same frame.
  if (Engine::Input::GetKeyUp(Engine::KeyCode::Space)) {
    DestroyLines();
    CreateLines();
  } else if (Engine::Input::GetKeyUp(Engine::KeyCode::Return)) {
    CreateLines();
  }
}

void LineGenTest::CreateLines() const {
  if (auto* lines = GetComponent<Engine::MultiLineRenderer>()) lines->SetLineVertices(lineVertices);
}

void LineGenTest::DestroyLines() const {
  if (auto* lines = GetComponent<Engine::MultiLineRenderer>()) lines->SetLineVertices({});
}

}  // namespace ZARARezaz
