// ImageItemData: the model of a list cell (identity, object name, icon address, caption), and the
// base of the feature models; SpriteImageItemData carries a picture already in memory. Plain
// objects held by std::shared_ptr, owned by whoever built the list; cells only share them.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Plimora::UI {

class ImageItemData {
 public:
  int32_t id = 0;
  std::string name;
  std::string iconURL;
  std::string label;

  ImageItemData() = default;
  ImageItemData(int32_t id, std::string name, std::string iconURL = {}, std::string label = {})
      : id(id), name(std::move(name)), iconURL(std::move(iconURL)), label(std::move(label)) {}
  virtual ~ImageItemData() = default;
  ImageItemData(const ImageItemData&) = default;
  ImageItemData& operator=(const ImageItemData&) = default;

  // Models are the same item when their ids match, whatever else differs; null is never equal.
  bool Equals(const ImageItemData* other) const { return other != nullptr && other->id == id; }
  friend bool operator==(const ImageItemData& a, const ImageItemData& b) { return a.Equals(&b); }
  // 32-bit, wrapping like the platform the hash values were first computed on.
  int32_t GetHashCode() const {
    return static_cast<int32_t>(static_cast<uint32_t>(id) + static_cast<uint32_t>(1877310944));
  }
};

class SpriteImageItemData : public ImageItemData {
 public:
  using ImageItemData::ImageItemData;
  // Shown as it is, instead of fetching iconURL.
  std::shared_ptr<Engine::Sprite> iconSprite;
};

}  // namespace Plimora::UI
