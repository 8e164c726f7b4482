/*
 * Steps through a list of sprites in a coroutine that runs from OnEnable to OnDisable. The place
 * is kept in spriteCount, outside the coroutine, so a new run continues from it.
 */
#include "plimora/ui/SpriteAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Plimora::UI {

void SpriteAnimation::OnEnable() {
  if (spriteList.empty()) {
    Engine::Debug::LogError("SpriteAnimation(" + gameObject()->name() + "): no pictures to show");
    return;
  }
  _playing = StartCoroutine(Play());
}

void SpriteAnimation::OnDisable() {
  if (_playing) StopCoroutine(_playing);
  _playing = {};
}

Engine::Routine SpriteAnimation::Play() {
  while (gameObject()->activeInHierarchy()) {
    if (spriteCount < 0 || spriteCount >= static_cast<int>(spriteList.size())) spriteCount = 0;
    if (image) image->SetSprite(spriteList[spriteCount]);
    // Advanced before the wait, so a stop during the wait leaves the next picture's index.
    if (++spriteCount >= static_cast<int>(spriteList.size())) {
      spriteCount = 0;
      // Comes on top of waitSec: with 0.5 and 0.25 the last picture stays for 0.75 s.
      if (repeatWaitSec != 0) co_await Engine::WaitForSecondsRealtime(repeatWaitSec);
    }
    co_await Engine::WaitForSecondsRealtime(waitSec);
  }
}

}  // namespace Plimora::UI
