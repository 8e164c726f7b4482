// PlaceLayout: what stands where in a place, read from a layout file of the bundle: one node an
// object, with its name, the name of an earlier node it sits under, the blueprint it is made from
// (none for a plain group), its local position, rotation (Euler degrees) and scale, and the text
// fields its builder reads. Build instantiates the nodes in file order. A value type; main thread
// for Build.
//
//   Engine::Result<Engine::PlaceLayout> layout = Engine::PlaceLayout::Parse(asset->text());
//   layout->Build(root->transform(), [](Engine::GameObject& made, const Engine::PlaceNode& node) { ... });
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Result.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace Engine {

struct PlaceNode {
  std::string name;
  std::string parent;     // empty: under the build's root
  std::string blueprint;  // empty: an empty group object
  Vector3 position = Vector3::zero();
  Vector3 rotation = Vector3::zero();
  Vector3 scale = Vector3::one();
  std::map<std::string, std::string, std::less<>> fields;

  // The field's text, or the fallback when the node has none.
  std::string_view Field(std::string_view key, std::string_view fallback = {}) const;
};

class PlaceLayout {
 public:
  using OnBuilt = std::function<void(GameObject& made, const PlaceNode& node)>;
  static constexpr std::size_t kMaxNodes = 4096;

  // Refuses malformed JSON (with its place), a node without a name, a parent that no earlier node
  // names, vectors that are not three numbers, fields that are not texts, and more than kMaxNodes.
  static Result<PlaceLayout> Parse(std::string_view json);

  const std::string& place() const { return place_; }
  const std::vector<PlaceNode>& nodes() const { return nodes_; }
  // The first node of the name, or null.
  const PlaceNode* Find(std::string_view name) const;

  // Makes every node under root, calling onBuilt for each made object in file order; a node whose
  // blueprint is not registered is logged and skipped, and so are the nodes under it. Returns the
  // made objects in node order (null for a skipped node).
  std::vector<GameObject*> Build(Transform* root, const OnBuilt& onBuilt = {}) const;

 private:
  std::string place_;
  std::vector<PlaceNode> nodes_;
};

}  // namespace Engine
