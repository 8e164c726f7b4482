#include "plimora/media/TivraRecordEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"

namespace Plimora {

void TivraRecordEffect::OnEnable() {
  if (effectImage) effectImage->gameObject()->SetActive(true);
  StartCoroutine(Blink(++_run));
}

void TivraRecordEffect::OnDisable() { ++_run; }

Engine::Routine TivraRecordEffect::Blink(std::uint64_t run) {
  while (true) {
    co_await Engine::WaitForSeconds(kBlinkSeconds);
    if (run != _run || !effectImage) co_return;
    Engine::GameObject* image = effectImage->gameObject();
    image->SetActive(!image->activeSelf());
  }
}

}  // namespace Plimora
