// World: the engine's bookkeeping of live behaviours: the lifecycle rules (awake, enable, start,
// disable, destroy), the update lists the frame loop walks, and the deferred destroy queue that is
// flushed at the end of each frame. Engine internals; the application uses GameObject, Behaviour,
// Instantiate and Destroy. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/FrameHook.h"

namespace Engine {

class Behaviour;
class Component;
class GameObject;
class Object;

class World {
 public:
  // Lifecycle
  static void OnAttached(Component* component);
  static void OnActivated(GameObject* object);    // the object just became active in the hierarchy
  static void OnDeactivated(GameObject* object);  // the object just stopped being active
  static void SetEnabled(Behaviour* behaviour, bool enabled);
  static void AwakeAndEnable(Behaviour* behaviour);

  // Destruction
  static void Destroy(Object* object, float delaySeconds);
  static void DestroyImmediate(Object* object);
  static void FlushDestroys();  // end of frame

  // The frame loop's walks.
  static void RunStarts();
  static void RunUpdate(UpdateKind kind);
  static void ForEachActiveBehaviour(const std::function<void(Behaviour&)>& fn);
  static void CompactUpdates();
  static void Reset();

 private:
  static std::uint8_t NoHookBit(int list);
  static void AddToLists(Behaviour* behaviour);
  static void RemoveFromList(Behaviour* behaviour, int list);
  static void Enable(Behaviour* behaviour);
  static void Disable(Behaviour* behaviour);
  static void DestroyGameObject(GameObject* object);
  static void DestroyComponent(Component* component);
  static void Free(GameObject* object);
};

}  // namespace Engine
