// Scene: a handle to a loaded (or loading) scene. Scenes are made by builders registered with the
// SceneManager; a handle to an unloaded scene reads as invalid. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace Engine {

class GameObject;

class Scene {
 public:
  Scene() = default;
  explicit Scene(int handle) : handle_(handle) {}

  int handle() const { return handle_; }
  bool IsValid() const;
  bool isLoaded() const;
  const std::string& name() const;
  int buildIndex() const;
  int rootCount() const;
  std::vector<GameObject*> GetRootGameObjects() const;

  friend bool operator==(Scene a, Scene b) { return a.handle_ == b.handle_; }

 private:
  int handle_ = 0;
};

}  // namespace Engine
