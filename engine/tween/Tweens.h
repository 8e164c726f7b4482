// Tweens: the ready-made tweens of engine objects: moves, rotations and scales of transforms, the
// anchored position and size of rect transforms, the alpha of canvas groups, and the colour and
// alpha of images and texts (any Graphic). Each targets the component it animates, so
// Tween::KillTweensOf(component) stops it and destroying the component ends it quietly.
// Main thread only.
//
//   Engine::Tweens::LocalMoveX(avatarHalf, -2735, 0.5f);
//   Engine::Tweens::Fade(tipGroup, 1, 0.5f).From(false);
//   Engine::Tween::KillTweensOf(avatarHalf);
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Transform;

// Fast turns the shortest way to the end rotation; Beyond360 turns through the Euler angles as
// given (a full turn and more).
enum class RotateMode { Fast, Beyond360 };

namespace Tweens {

Tween Move(Transform* transform, Vector3 end, float duration);
Tween LocalMove(Transform* transform, Vector3 end, float duration);
Tween LocalMoveX(Transform* transform, float end, float duration);
Tween LocalMoveY(Transform* transform, float end, float duration);
Tween Rotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* transform, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Transform* transform, Vector3 end, float duration);
Tween Scale(Transform* transform, float end, float duration);

Tween AnchorPos(RectTransform* rect, Vector2 end, float duration);
Tween AnchorPosX(RectTransform* rect, float end, float duration);
Tween AnchorPosY(RectTransform* rect, float end, float duration);
Tween SizeDelta(RectTransform* rect, Vector2 end, float duration);

Tween Fade(CanvasGroup* group, float endAlpha, float duration);
Tween Fade(Graphic* graphic, float endAlpha, float duration);
Tween ColorTo(Graphic* graphic, Color end, float duration);

}  // namespace Tweens
}  // namespace Engine
