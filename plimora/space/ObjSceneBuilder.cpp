/*
 * Turns the triangle runs of a document into game objects. Build first inverts the object and
 * material lists into slot tables, then hands each run to the object it belongs to, and BuildChild
 * makes one mesh from the runs of one object. VertexList renumbers the file's shared corners into
 * the vertices of that mesh. Its two work arrays are allocated once in Build and serve all
 * children in turn, which works because every entry is stamped with the object that wrote it.
 */
#include "plimora/space/ObjSceneBuilder.h"

#include <algorithm>

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "plimora/space/SpaceShaders.h"

namespace ZARARezaz {
namespace {

using Runs = std::vector<ObjDocument::Run>;

// The vertices of one object: each corner it uses once, in order of first use.
class VertexList {
 public:
  // `stamp` and `vertexOf` hold one entry per document corner and outlive this list. `object` must
  // be different for each list that uses the same arrays and must not be -1, the value for a
  // corner not used yet. `most` is only a reserve size.
  VertexList(const ObjDocument& doc, std::vector<int>& stamp, std::vector<int>& vertexOf, int object,
             std::size_t most)
      : doc_(doc), stamp_(stamp), vertexOf_(vertexOf), object_(object) {
    positions.reserve(most);
    if (doc.fileNormals) normals.reserve(most);
    uvs.reserve(most);
  }

  int VertexOf(int corner) {
    // An entry of `vertexOf` counts only while the stamp is this object's; a number left by an
    // earlier object is ignored without clearing the array between objects.
    if (stamp_[corner] == object_) return vertexOf_[corner];
    stamp_[corner] = object_;
    const ObjDocument::Corner& c = doc_.corners[corner];
    positions.push_back(doc_.positions[c.position]);
    // A corner without a normal or uv gets a zero one, so that these arrays stay as long as
    // `positions` and one index fits all of them.
    if (doc_.fileNormals) normals.push_back(c.normal >= 0 ? doc_.normals[c.normal] : Engine::Vector3::zero());
    uvs.push_back(c.uv >= 0 ? doc_.uvs[c.uv] : Engine::Vector2::zero());
    return vertexOf_[corner] = static_cast<int>(positions.size()) - 1;
  }

  std::vector<Engine::Vector3> positions, normals;
  std::vector<Engine::Vector2> uvs;

 private:
  const ObjDocument& doc_;
  std::vector<int>& stamp_;
  std::vector<int>& vertexOf_;
  int object_;
};

// A run stores only its start, so it ends where the next one begins, and the last at the triangle
// count. With starts 0 and 4 and 10 triangles, the runs cover 0 to 3 and 4 to 9.
int EndOf(const ObjDocument& doc, std::size_t run) {
  return run + 1 < doc.runs.size() ? doc.runs[run + 1].firstTriangle : doc.triangleCount();
}

// A library material is not copied: its colour, name and perhaps shader are changed in place, and
// children using the same name share it. Without a match each call makes a new material. Null
// library entries are passed over.
std::shared_ptr<Engine::Material> MaterialFor(const std::string& name, const ObjBuildOptions& options) {
  std::shared_ptr<Engine::Material> material;
  if (options.library) {
    auto it = std::find_if(options.library->begin(), options.library->end(),
                           [&](const auto& m) { return m && m->name() == name; });
    if (it != options.library->end()) material = *it;
  }
  if (!material) material = std::make_shared<Engine::Material>(SpaceShaders::CellSpaceBoundary());
  material->SetColor(Engine::Color::white());
  material->SetName(name);
  if (options.boundaryShader) material->SetShader(SpaceShaders::CellSpaceBoundary());
  return material;
}

struct Part {
  int materialSlot;  // position in the material list
  std::size_t run;
};

void BuildChild(const ObjDocument& doc, int object, std::vector<Part>& parts, std::vector<int>& stamp,
                std::vector<int>& vertexOf, Engine::GameObject* child, const ObjBuildOptions& options) {
  // Sub-meshes follow the order of first use in the whole file.
  std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.materialSlot < b.materialSlot; });
  auto mesh = std::make_shared<Engine::Mesh>(child->name());
  std::size_t corners = 0;
  // An upper bound for the reserve: three corners per triangle if none were shared. The object
  // cannot have more vertices than the document has corners, hence the smaller of the two below.
  for (const Part& p : parts) corners += 3 * static_cast<std::size_t>(EndOf(doc, p.run) - doc.runs[p.run].firstTriangle);
  VertexList vertices(doc, stamp, vertexOf, object, std::min(corners, doc.corners.size()));
  std::vector<std::vector<int>> subMeshes;
  std::vector<std::shared_ptr<Engine::Material>> materials;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // After the sort, runs of one material are neighbours, so a change of slot is the only place
    // where a sub-mesh starts. Slots 2, 0, 2 become 0, 2, 2 and give two sub-meshes. Sub-meshes
    // and materials grow together, which keeps their indexes equal.
    if (i == 0 || parts[i].materialSlot != parts[i - 1].materialSlot) {
      subMeshes.emplace_back();
      materials.push_back(MaterialFor(doc.materialNames[doc.materialList[parts[i].materialSlot]], options));
    }
    std::vector<int>& list = subMeshes.back();
    for (int t = doc.runs[parts[i].run].firstTriangle, end = EndOf(doc, parts[i].run); t < end; ++t)
      for (int k = 0; k < 3; ++k) list.push_back(vertices.VertexOf(doc.triangles[3 * t + k]));
  }
  // The vertex arrays may be moved out only now, after the last VertexOf call has added to them.
  mesh->SetVertices(std::move(vertices.positions));
  if (doc.fileNormals) mesh->SetNormals(std::move(vertices.normals));
  mesh->SetUv(std::move(vertices.uvs));
  if (!subMeshes.empty()) mesh->SetSubMeshCount(static_cast<int>(subMeshes.size()));
  for (std::size_t i = 0; i < subMeshes.size(); ++i) mesh->SetTriangles(std::move(subMeshes[i]), static_cast<int>(i), false);
  // Needs the triangles set above, since the normals are worked out from the faces.
  if (!doc.fileNormals) mesh->RecalculateNormals();
  mesh->RecalculateBounds();

  child->AddComponent<Engine::MeshFilter>()->SetMesh(mesh);
  child->AddComponent<Engine::MeshRenderer>()->SetSharedMaterials(std::move(materials));
  child->AddComponent<Engine::MeshCollider>();  // takes the filter's mesh
}

}  // namespace

Engine::GameObject* ObjSceneBuilder::Build(const ObjDocument& doc, std::string rootName, const ObjBuildOptions& options) {
  Engine::GameObject* root = Engine::GameObject::Create(std::move(rootName));
  // Where each object and material stands in its build list (-1: not built).
  std::vector<int> objectSlot(doc.objectNames.size(), -1), materialSlot(doc.materialNames.size(), -1);
  // `objectList` holds indexes into `objectNames`; this table answers the reverse question, the
  // place of a given object in the build order.
  for (std::size_t i = 0; i < doc.objectList.size(); ++i) objectSlot[doc.objectList[i]] = static_cast<int>(i);
  for (std::size_t i = 0; i < doc.materialList.size(); ++i) materialSlot[doc.materialList[i]] = static_cast<int>(i);

  // An object that gets no run keeps an empty list here and still becomes a child, with a mesh
  // without vertices.
  std::vector<std::vector<Part>> parts(doc.objectList.size());
  for (std::size_t r = 0; r < doc.runs.size(); ++r) {
    const ObjDocument::Run& run = doc.runs[r];
    // Triangles before any "usemtl", or of an object that is never named, are not built.
    if (run.material < 0 || objectSlot[run.object] < 0) continue;
    parts[objectSlot[run.object]].push_back({materialSlot[run.material], r});
  }

  // Object numbers start at 0, so a stamp of -1 matches none of them.
  std::vector<int> stamp(doc.corners.size(), -1), vertexOf(doc.corners.size());
  for (std::size_t i = 0; i < doc.objectList.size(); ++i) {
    Engine::GameObject* child = Engine::GameObject::Create(doc.objectNames[doc.objectList[i]], root->transform());
    if (!options.childTag.empty()) child->SetTag(std::string(options.childTag));
    BuildChild(doc, static_cast<int>(i), parts[i], stamp, vertexOf, child, options);
  }
  return root;
}

}  // namespace ZARARezaz
