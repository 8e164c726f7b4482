// AIImageItem: one selectable AI picture of a strip: its toggle joins the strip's group, and
// switching it on hands over the picture's address, or its index and texture. The toggle is set
// only once the picture is in. Owned by its GameObject; main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Engine {
class Texture2D;
class Transform;
}  // namespace Engine

namespace Plimora {

class AIImageItem : public Engine::Behaviour {
 public:
  using OnAddress = std::function<void(std::string)>;
  using OnPicture = std::function<void(std::int32_t, std::shared_ptr<Engine::Texture2D>)>;

  Engine::Ref<Engine::Image> backgroundImage;
  std::string fileURL;
  std::int32_t imageIdx = -1;

  // parent carries the strip's toggle group.
  Engine::Task<> Add(Engine::Transform* parent, std::string url, bool isOn, OnAddress action);
  Engine::Task<> Add(Engine::Transform* parent, std::string url, std::string idx, bool isOn, OnPicture action);

 private:
  Engine::Task<> LoadPicture(Engine::Transform* parent, const std::string& url);
};

}  // namespace Plimora
