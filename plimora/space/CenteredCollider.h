// CenteredCollider: what the model and point-set loaders do once their content is under them: the
// content is centred on the loader object's origin and a box collider of its size is fitted at that
// origin, the loader keeping its own placement. Free function; main thread.
#pragma once

#include "engine/base/Status.h"
#include "engine/core/GameObject.h"

namespace ZARARezaz {

// NotFound when the content has no active renderer to measure.
Engine::Status CenterUnder(Engine::GameObject& loader, Engine::GameObject& content, bool useCollider);

}  // namespace ZARARezaz
