/*
 * OnEnable starts a blinking coroutine and OnDisable stops it, so each showing starts afresh with
 * the effect visible.
 */
#include "plimora/photo/RecordStateUI.h"

#include "engine/core/Wait.h"

namespace Plimora {

void RecordStateUI::OnEnable() {
  isRender = true;
  routine = StartCoroutine(Blink());
}

void RecordStateUI::OnDisable() {
  isRender = false;
  if (routine) StopCoroutine(routine);
  routine = {};
}

Engine::Routine RecordStateUI::Blink() {
  if (effectImage) effectImage->SetActive(true);
  while (isRender) {
    // Read before the wait, so the flip is from this half's state.
    const bool shown = effectImage && effectImage->activeSelf();
    co_await Engine::WaitForSeconds(kHalfPeriod);
    if (effectImage) effectImage->SetActive(!shown);
  }
}

}  // namespace Plimora
