// ExecuteEvents: delivers one UI event to the handlers of type H on an object, or on the first object
// up its parent chain that has one. Handlers are components deriving from H; a behaviour must be
// active and enabled. Stateless; main thread only.
//
//   Engine::ExecuteEvents::ExecuteHierarchy<Engine::IPointerClickHandler>(
//       hit, [&](auto& h) { h.OnPointerClick(data); });
#pragma once

#include <vector>

#include "engine/core/GameObject.h"

namespace Engine::ExecuteEvents {

template <class H>
bool CanHandle(const Component* c) {
  if (!dynamic_cast<const H*>(c)) return false;
  const auto* b = dynamic_cast<const Behaviour*>(c);
  return !b || b->isActiveAndEnabled();
}

template <class H>
bool HasHandler(const GameObject* go) {
  if (!go || !go->activeInHierarchy()) return false;
  for (const Component* c : go->components())
    if (CanHandle<H>(c)) return true;
  return false;
}

// Calls fn on every handler of `target` itself; true when there was one.
template <class H, class Fn>
bool Execute(GameObject* target, Fn&& fn) {
  if (!HasHandler<H>(target)) return false;
  // Collected first: a handler may add or remove components.
  std::vector<H*> handlers;
  for (Component* c : target->components())
    if (CanHandle<H>(c)) handlers.push_back(dynamic_cast<H*>(c));
  for (H* h : handlers) fn(*h);
  return true;
}

// The first object from `root` upwards with a handler of type H, or null.
template <class H>
GameObject* GetEventHandler(GameObject* root) {
  for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
    if (HasHandler<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}

// Executes on that object; returns it (or null when none handled the event).
template <class H, class Fn>
GameObject* ExecuteHierarchy(GameObject* root, Fn&& fn) {
  GameObject* target = GetEventHandler<H>(root);
  if (target) Execute<H>(target, fn);
  return target;
}

}  // namespace Engine::ExecuteEvents
