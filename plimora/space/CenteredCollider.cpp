#include "plimora/space/CenteredCollider.h"

#include "engine/physics/BoxCollider.h"
#include "plimora/space/UtilHierarchy.h"

namespace ZARARezaz {

// Measured with the loader at the world origin, unturned and unscaled, so the bounds are in the
// loader's own space; the collider then sits at the loader's origin, where the content is centred.
Engine::Status CenterUnder(Engine::GameObject& loader, Engine::GameObject& content, bool useCollider) {
  Engine::Transform* t = loader.transform();
  // Put back by its local values, which reads back exactly what was there.
  const Engine::Vector3 position = t->localPosition();
  const Engine::Quaternion rotation = t->localRotation();
  const Engine::Vector3 scale = t->localScale();
  t->SetPositionAndRotation(Engine::Vector3::zero(), Engine::Quaternion::identity());
  t->SetLocalScale(Engine::Vector3::one());
  // Measured before it joins the loader, which may be hidden while it loads.
  Engine::Result<Engine::Bounds> bounds = UtilHierarchy::GetParentBounds(content);
  content.transform()->SetParent(t, true);
  if (bounds) {
    content.transform()->SetLocalPosition(-bounds->center);
    auto* box = loader.AddComponent<Engine::BoxCollider>();
    box->SetCenter(Engine::Vector3::zero());
    box->SetSize(bounds->size());
    box->SetEnabled(useCollider);
  }
  t->SetLocalPosition(position);
  t->SetLocalRotation(rotation);
  t->SetLocalScale(scale);
  return bounds ? Engine::Status() : bounds.status();
}

}  // namespace ZARARezaz
