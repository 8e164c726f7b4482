/*
 * Turns a read assimp scene into engine objects in two steps, changing right-handed coordinates to
 * left-handed on the way. Build makes one material per scene material, then walks the node tree
 * and gives each node a game object and, where it has triangles, a mesh. ApplyTextures comes
 * later, when the texture files have been read, and matches materials to the scene by index. The
 * shared ModelAssets must therefore keep the scene's material order between the two.
 */
#include "engine/assets/ModelSceneBuilder.h"

#include <assimp/material.h>
#include <assimp/scene.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>

#include "engine/assets/ModelAssetReleaser.h"
#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

namespace Engine {
namespace {

// Files are right-handed; the engine is left-handed: X is mirrored, so triangles turn round.
Vector3 Mirrored(const aiVector3D& v) { return {-v.x, v.y, v.z}; }

void Place(Transform* t, const aiMatrix4x4& m) {
  aiVector3D scale, position;
  aiQuaternion rotation;
  m.Decompose(scale, rotation, position);
  t->SetLocalPosition(Mirrored(position));
  // A mirror on X keeps the turn about X and reverses those about Y and Z: 90 degrees about Y
  // becomes -90, while the scale needs no change.
  t->SetLocalRotation(Quaternion(rotation.x, -rotation.y, -rotation.z, rotation.w));
  t->SetLocalScale({scale.x, scale.y, scale.z});
}

std::shared_ptr<Material> MakeMaterial(const aiMaterial& source) {
  auto material = std::make_shared<Material>(Shader::Find("Standard"));
  material->SetName(source.GetName().C_Str());
  aiColor4D colour(1, 1, 1, 1);
  // The base colour wins and keeps its own alpha; opacity is read only for a diffuse colour.
  // Diffuse (0, 0, 1) with opacity 0.5 gives (0, 0, 1, 0.5), and a material with neither colour
  // stays opaque white.
  if (source.Get(AI_MATKEY_BASE_COLOR, colour) != aiReturn_SUCCESS &&
      source.Get(AI_MATKEY_COLOR_DIFFUSE, colour) == aiReturn_SUCCESS) {
    float opacity = 1;
    if (source.Get(AI_MATKEY_OPACITY, opacity) == aiReturn_SUCCESS) colour.a = opacity;
  }
  material->SetColor(Color(colour.r, colour.g, colour.b, colour.a));
  return material;
}

// Walks the nodes for one Build call; it keeps references to the scene, options and assets, which
// must outlive it.
class TreeBuilder {
 public:
  TreeBuilder(const aiScene& scene, const ModelImportOptions& options, ModelAssets& assets)
      : scene_(scene), options_(options), assets_(assets) {}

  void BuildChildren(const aiNode& node, Transform* parent) {
    std::vector<const aiNode*> children(node.mChildren, node.mChildren + node.mNumChildren);
    if (options_.sortChildrenByName)
      std::stable_sort(children.begin(), children.end(), [](const aiNode* a, const aiNode* b) {
        // Compares bytes, so Zeta comes before alpha; nodes with equal names keep their file
        // order.
        return std::strcmp(a->mName.C_Str(), b->mName.C_Str()) < 0;
      });
    for (const aiNode* child : children) {
      GameObject* go = GameObject::Create(child->mName.C_Str(), parent);
      Place(go->transform(), child->mTransformation);
      AddGeometry(*child, go);
      BuildChildren(*child, go->transform());
    }
  }

  // Nodes with no triangle mesh get no components. Materials are gathered in the order of parts,
  // which is also the submesh order in Fill, so material i belongs to submesh i; assets_.materials
  // must be filled beforehand.
  void AddGeometry(const aiNode& node, GameObject* go) {
    std::vector<unsigned> parts;
    for (unsigned i = 0; i < node.mNumMeshes; ++i)
      if (scene_.mMeshes[node.mMeshes[i]]->mPrimitiveTypes & aiPrimitiveType_TRIANGLE) parts.push_back(node.mMeshes[i]);
    if (parts.empty()) return;
    std::vector<std::shared_ptr<Material>> materials;
    for (unsigned part : parts) materials.push_back(assets_.materials[scene_.mMeshes[part]->mMaterialIndex]);
    go->AddComponent<MeshFilter>()->SetSharedMesh(MeshOf(parts, go->name()));
    go->AddComponent<MeshRenderer>()->SetSharedMaterials(std::move(materials));
  }

 private:
  // Nodes that name the same meshes share one engine mesh.
  std::shared_ptr<Mesh> MeshOf(const std::vector<unsigned>& parts, const std::string& nodeName) {
    // The key is the ordered list of scene mesh indices. A new key gets a null entry here, which
    // marks the mesh as still to be built.
    auto& mesh = meshes_[parts];
    if (mesh) return mesh;
    // A mesh joined from several parts, or a nameless one, takes the name of the first node that
    // uses it.
    mesh = std::make_shared<Mesh>(parts.size() == 1 && scene_.mMeshes[parts[0]]->mName.length
                                      ? scene_.mMeshes[parts[0]]->mName.C_Str()
                                      : nodeName);
    Fill(*mesh, parts);
    assets_.meshes.push_back(mesh);
    return mesh;
  }

  void Fill(Mesh& mesh, const std::vector<unsigned>& parts) {
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uv, uv2;
    std::vector<Color> colours;
    // Normals are used only if each part has them, otherwise they are computed for the whole mesh.
    // The other channels are kept if one part has them, and the rest get zero UVs or white so that
    // the arrays stay as long as the positions.
    bool hasNormals = true, hasUv = false, hasUv2 = false, hasColours = false;
    for (unsigned part : parts) {
      const aiMesh& m = *scene_.mMeshes[part];
      hasNormals = hasNormals && m.HasNormals();
      hasUv = hasUv || m.HasTextureCoords(0);
      hasUv2 = hasUv2 || m.HasTextureCoords(1);
      hasColours = hasColours || m.HasVertexColors(0);
    }
    std::vector<std::vector<int>> triangles(parts.size());
    for (std::size_t p = 0; p < parts.size(); ++p) {
      const aiMesh& m = *scene_.mMeshes[parts[p]];
      // Each part counts its vertices from 0; with 8 vertices already in, its index 2 becomes 10.
      const int base = static_cast<int>(positions.size());
      for (unsigned v = 0; v < m.mNumVertices; ++v) {
        positions.push_back(Mirrored(m.mVertices[v]));
        if (hasNormals) normals.push_back(Mirrored(m.mNormals[v]));
        if (hasUv)
          uv.push_back(m.HasTextureCoords(0) ? Vector2(m.mTextureCoords[0][v].x, m.mTextureCoords[0][v].y) : Vector2());
        if (hasUv2)
          uv2.push_back(m.HasTextureCoords(1) ? Vector2(m.mTextureCoords[1][v].x, m.mTextureCoords[1][v].y)
                                              : Vector2());
        if (hasColours) {
          const aiColor4D c = m.HasVertexColors(0) ? m.mColors[0][v] : aiColor4D(1, 1, 1, 1);
          colours.emplace_back(c.r, c.g, c.b, c.a);
        }
      }
      std::vector<int>& list = triangles[p];
      list.reserve(3 * static_cast<std::size_t>(m.mNumFaces));
      for (unsigned f = 0; f < m.mNumFaces; ++f) {
        const aiFace& face = m.mFaces[f];
        // The triangle flag tells only that some faces are triangles; points and lines may be
        // mixed in.
        if (face.mNumIndices != 3) continue;
        // Second and third corners are swapped, since the mirror turns the winding: (0, 1, 2)
        // becomes (0, 2, 1).
        list.insert(list.end(), {base + static_cast<int>(face.mIndices[0]), base + static_cast<int>(face.mIndices[2]),
                                 base + static_cast<int>(face.mIndices[1])});
      }
    }
    mesh.SetVertices(std::move(positions));
    if (hasNormals) mesh.SetNormals(std::move(normals));
    if (hasUv) mesh.SetUv(std::move(uv));
    if (hasUv2) mesh.SetUv2(std::move(uv2));
    if (hasColours) mesh.SetColors(std::move(colours));
    mesh.SetSubMeshCount(static_cast<int>(parts.size()));
    for (std::size_t p = 0; p < parts.size(); ++p)
      mesh.SetTriangles(std::move(triangles[p]), static_cast<int>(p), false);
    if (!hasNormals) mesh.RecalculateNormals();
    mesh.RecalculateBounds();
  }

  const aiScene& scene_;
  const ModelImportOptions& options_;
  ModelAssets& assets_;
  std::map<std::vector<unsigned>, std::shared_ptr<Mesh>> meshes_;
};

// An embedded texture comes before a file of the same name; null means that nothing could be
// decoded.
std::shared_ptr<Texture2D> Decode(const aiScene& scene, const std::string& name, const TextureFiles& files) {
  auto texture = std::make_shared<Texture2D>(2, 2);
  texture->SetName(std::filesystem::path(name).stem().string());
  if (const aiTexture* embedded = scene.GetEmbeddedTexture(name.c_str())) {
    // Height 0 is assimp's mark for a compressed image, and mWidth is then its size in bytes.
    if (embedded->mHeight == 0) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(embedded->pcData);
      return texture->LoadImage({bytes, embedded->mWidth}) ? texture : nullptr;
    }
    // Raw texels, top row first.
    const int w = static_cast<int>(embedded->mWidth), h = static_cast<int>(embedded->mHeight);
    if (!texture->Reinitialize(w, h)) return nullptr;
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const aiTexel& t = embedded->pcData[static_cast<std::size_t>(y) * w + x];
        // Rows are turned over, as the engine's start at the bottom: with h = 3, row 0 goes to row
        // 2.
        pixels[static_cast<std::size_t>(h - 1 - y) * w + x] = Color32(t.r, t.g, t.b, t.a);
      }
    texture->SetPixels32(pixels);
    return texture;
  }
  auto file = files.find(name);
  if (file == files.end() || !texture->LoadImage(file->second)) return nullptr;
  return texture;
}

}  // namespace

ModelImportResult ModelSceneBuilder::Build(ModelFile& file, GameObject* parent, const ModelImportOptions& options) {
  const aiScene& scene = file.scene();
  ModelImportResult result;
  result.path_ = file.path();
  result.stream_ = file.TakeStream();
  for (unsigned m = 0; m < scene.mNumMaterials; ++m)
    result.assets_->materials.push_back(MakeMaterial(*scene.mMaterials[m]));

  GameObject* root =
      GameObject::Create(std::filesystem::path(file.path()).stem().string(), parent ? parent->transform() : nullptr);
  result.root_ = root;
  Place(root->transform(), scene.mRootNode->mTransformation);
  TreeBuilder tree(scene, options, *result.assets_);
  // BuildChildren handles only what is below a node, so the root's own meshes are added here.
  tree.AddGeometry(*scene.mRootNode, root);
  tree.BuildChildren(*scene.mRootNode, root->transform());
  if (options.attachAssetReleaser) root->AddComponent<ModelAssetReleaser>(result.assets_);
  return result;
}

void ModelSceneBuilder::ApplyTextures(const ModelFile& file, const TextureFiles& files, ModelImportResult& result) {
  const aiScene& scene = file.scene();
  // The model may have gone (and with it, through its releaser, its materials) in the meantime.
  if (result.assets_->materials.size() != scene.mNumMaterials) return;
  std::map<std::string, std::shared_ptr<Texture2D>> decoded;
  for (unsigned m = 0; m < scene.mNumMaterials; ++m) {
    aiString name;
    if (scene.mMaterials[m]->GetTexture(aiTextureType_BASE_COLOR, 0, &name) != aiReturn_SUCCESS &&
        scene.mMaterials[m]->GetTexture(aiTextureType_DIFFUSE, 0, &name) != aiReturn_SUCCESS)
      continue;
    // Each name is decoded once. A failure leaves a null entry, so further materials with that
    // name neither try nor warn again.
    auto [it, fresh] = decoded.try_emplace(name.C_Str());
    if (fresh) {
      it->second = Decode(scene, it->first, files);
      if (it->second)
        result.assets_->textures.push_back(it->second);
      else
        Debug::LogWarning("[ModelImporter] texture " + it->first + " of " + file.path() + " could not be read");
    }
    if (it->second) result.assets_->materials[m]->SetMainTexture(it->second);
  }
}

}  // namespace Engine
