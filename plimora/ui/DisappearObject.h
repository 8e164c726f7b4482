// DisappearObject: a set of scene objects hidden and shown again together, which full-view screens
// (memos, letters, editors, tutorials, the photo zone) fill with the overlay parts they cover. A plain
// value that only references the objects; a destroyed one is skipped. Main thread only.
//
//   DisappearObject hidden;
//   hidden.AddObjects({minimap, chatButton});
//   hidden.Disappear();   // ... later
//   hidden.Appear();
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Plimora::UI {

class DisappearObject {
 public:
  // Null is ignored; duplicates are kept.
  void AddObject(Engine::GameObject* obj);
  // After the objects already held, in order; nulls are left out.
  void AddObjects(const std::vector<Engine::GameObject*>& objects);
  void SetActive(bool value);
  void Appear() { SetActive(true); }
  void Disappear() { SetActive(false); }
  void Clear() { _objs.clear(); }

  const std::vector<Engine::Ref<Engine::GameObject>>& Objects() const { return _objs; }

 private:
  std::vector<Engine::Ref<Engine::GameObject>> _objs;
};

}  // namespace Plimora::UI
