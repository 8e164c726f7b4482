/*
 * Brings a quad's record up to date with its scene object before it is written out. The object's
 * mesh and material overwrite the matching record fields, and the same shared record is returned,
 * not a copy.
 */
#include "plimora/space/QuadStructure.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "plimora/space/Geometry.h"
#include "plimora/space/StructureValues.h"

namespace ZARARezaz {

// An active quad is written as colliding, whatever it was read as.
std::shared_ptr<Quad> QuadStructure::Refresh() const {
  const Engine::GameObject& object = *gameObject();
  TakeObjectValues(*quad, object);
  // Without a mesh the record keeps the vertices, normals and uv it had.
  if (const auto* filter = object.GetComponent<Engine::MeshFilter>(); filter && filter->sharedMesh()) {
    const Engine::Mesh& mesh = *filter->sharedMesh();
    quad->v = mesh.vertices();
    quad->vn = mesh.normals();
    quad->uv = mesh.uv();
  }
  if (object.activeSelf()) quad->useMeshCollider = true;
  const auto* renderer = object.GetComponent<Engine::Renderer>();
  if (renderer != nullptr && renderer->sharedMaterial()) {
    const Engine::Material& material = *renderer->sharedMaterial();
    if (!quad->material) quad->material = std::make_shared<Material>();
    quad->material->mainTextureOffset = material.mainTextureOffset();
    quad->material->mainTextureScale = material.mainTextureScale();
    if (!quad->material->shader) quad->material->shader = std::make_shared<Shader>();
    // A material without a shader writes an empty name, replacing the earlier one.
    quad->material->shader->name = material.shader() ? material.shader()->name() : std::string();
    quad->material->shader->renderQueue = material.renderQueue();
  }
  return quad;
}

}  // namespace ZARARezaz
