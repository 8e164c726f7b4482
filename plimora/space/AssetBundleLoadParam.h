// AssetBundleLoadParam: one clone request of a space load: which bundle object to clone, where to put
// it and how to place it; `target` is the template found in the bundle. A plain value held by its
// builder's queue; main thread.
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace ZARARezaz {

struct AssetBundleData;
struct Transform;

struct AssetBundleLoadParam {
  std::string name;
  std::shared_ptr<AssetBundleData> data;
  Engine::Ref<Engine::GameObject> parent;
  Engine::Ref<Engine::GameObject> target;
  std::shared_ptr<Transform> trans;
  bool active = true;

  AssetBundleLoadParam(std::string name, std::shared_ptr<AssetBundleData> data, Engine::GameObject* parent,
                       std::shared_ptr<Transform> trans, bool active)
      : name(std::move(name)), data(std::move(data)), parent(parent), trans(std::move(trans)), active(active) {}
};

}  // namespace ZARARezaz
