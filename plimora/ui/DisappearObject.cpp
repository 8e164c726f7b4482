/*
 * Keeps a list of object references and switches the active state of those still alive, without
 * remembering which were inactive before.
 */
#include "plimora/ui/DisappearObject.h"

namespace Plimora::UI {

void DisappearObject::AddObject(Engine::GameObject* obj) {
  if (obj) _objs.emplace_back(obj);
}

void DisappearObject::AddObjects(const std::vector<Engine::GameObject*>& objects) {
  for (Engine::GameObject* obj : objects) AddObject(obj);
}

void DisappearObject::SetActive(bool value) {
  for (const Engine::Ref<Engine::GameObject>& obj : _objs)
    if (obj) obj->SetActive(value);
}

}  // namespace Plimora::UI
