// The 3D scene the render benchmarks draw: a 1080 x 1920 frame of 500 objects of 200 triangles each
// (100,000 in all) with 50 lit materials and a sun, seen by one camera; and BareFrame, the same
// draw calls made by hand with the same shaders into a framebuffer of its own, the anchor the
// engine's frame is measured against. Benchmarks only.
#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/TestEngine.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/GLApi.h"
#include "engine/render/GLPrograms.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

namespace RenderScene {

using namespace Engine;

inline constexpr int kWidth = 1080, kHeight = 1920;
inline constexpr int kObjects = 500, kMaterials = 50, kMeshes = 10;
inline constexpr int kRings = 10, kSegments = 10;  // 2 x 10 x 10 = 200 triangles a ball

// A ball of rings and segments, bumped by `wobble` so that the meshes differ.
inline std::shared_ptr<Mesh> Ball(float wobble) {
  std::vector<Vector3> vertices;
  std::vector<int> triangles;
  for (int r = 0; r <= kRings; ++r) {
    const float theta = Mathf::PI * r / kRings;
    for (int s = 0; s <= kSegments; ++s) {
      const float phi = 2 * Mathf::PI * s / kSegments;
      const float radius = 0.5f + wobble * std::sin(3 * phi) * std::sin(theta);
      vertices.push_back({radius * std::sin(theta) * std::cos(phi), radius * std::cos(theta),
                          radius * std::sin(theta) * std::sin(phi)});
    }
  }
  for (int r = 0; r < kRings; ++r) {
    for (int s = 0; s < kSegments; ++s) {
      const int a = r * (kSegments + 1) + s, b = a + kSegments + 1;
      triangles.insert(triangles.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
  }
  auto mesh = std::make_shared<Mesh>("Ball");
  mesh->SetVertices(vertices);
  mesh->SetTriangles(triangles);
  mesh->RecalculateNormals();
  return mesh;
}

// The engine's shader sources with these features, compiled and linked by hand.
inline GLuint CompileProgram(int features) {
  const std::string vs = GLPrograms::VertexSource(features), fs = GLPrograms::FragmentSource(features);
  const GLuint program = glCreateProgram();
  for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, &vs}, std::pair{GL_FRAGMENT_SHADER, &fs}}) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source->c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
  }
  glLinkProgram(program);
  return program;
}

// A colour and depth framebuffer of the bare programs' own, 1080 x 1920 unless told.
inline GLuint MakeFramebuffer(int width = kWidth, int height = kHeight) {
  GLuint color = 0, depth = 0, framebuffer = 0;
  glGenTextures(1, &color);
  glBindTexture(GL_TEXTURE_2D, color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
  return framebuffer;
}

// A colour and depth target bound, its viewport set and cleared to the background.
inline void ClearTarget(GLuint framebuffer, int width, int height, Color background) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glClearColor(background.r, background.g, background.b, background.a);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

struct MeshBuffers {
  GLuint vao = 0;
  GLsizei indices = 0;
};

// The mesh's positions and normals (up where it has none) and all its sub-meshes' triangles, in
// the buffers of a vertex array the lit program reads.
inline MeshBuffers UploadMesh(const Mesh& mesh) {
  std::vector<float> vertices;
  for (int i = 0; i < mesh.vertexCount(); ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Vector3 p = mesh.vertices()[k];
    const Vector3 n = k < mesh.normals().size() ? mesh.normals()[k] : Vector3::up();
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
  }
  std::vector<int> triangles;
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const std::vector<int> part = mesh.GetTriangles(s);
    triangles.insert(triangles.end(), part.begin(), part.end());
  }
  MeshBuffers made;
  made.indices = static_cast<GLsizei>(triangles.size());
  GLuint buffers[2] = {};
  glGenVertexArrays(1, &made.vao);
  glBindVertexArray(made.vao);
  glGenBuffers(2, buffers);
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(int)), triangles.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), reinterpret_cast<const void*>(3 * sizeof(float)));
  glVertexAttrib2f(2, 0, 0);
  glVertexAttrib4f(3, 1, 1, 1, 1);
  return made;
}

struct Scene {
  TestEngine engine;
  Camera* camera = nullptr;
  std::vector<std::shared_ptr<Mesh>> meshes;
  std::vector<std::shared_ptr<Material>> materials;
  std::vector<GameObject*> objects;

  Scene() {
    Screen::SetResolution(kWidth, kHeight);
    camera = GameObject::Create("Main")->AddComponent<Camera>();
    camera->transform()->SetPosition({0, 0, -14});
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color(0.2f, 0.3f, 0.4f, 1));
    auto* sun = GameObject::Create("Sun")->AddComponent<Light>();
    sun->SetType(LightType::Directional);
    sun->transform()->SetRotation(Quaternion::Euler(30, 20, 0));
    for (int m = 0; m < kMeshes; ++m) meshes.push_back(Ball(0.05f * m));
    for (int m = 0; m < kMaterials; ++m) {
      auto material = std::make_shared<Material>(Shader::Find("Standard"));
      material->SetColor(Color(m / 50.0f, 1 - m / 50.0f, 0.5f, 1));
      materials.push_back(material);
    }
    // A 20 x 25 wall of balls filling the portrait view.
    for (int i = 0; i < kObjects; ++i) {
      GameObject* go = GameObject::Create("Ball");
      go->transform()->SetPosition({(i % 20 - 9.5f) * 0.38f, (i / 20 - 12) * 0.62f, static_cast<float>(i % 7)});
      go->AddComponent<MeshFilter>()->SetSharedMesh(meshes[static_cast<std::size_t>(i % kMeshes)]);
      go->AddComponent<MeshRenderer>()->SetSharedMaterial(materials[static_cast<std::size_t>(i % kMaterials)]);
      objects.push_back(go);
    }
  }
};

// The same draws by hand: the meshes' buffers, one program, the uniforms per draw.
class BareFrame {
 public:
  explicit BareFrame(const Scene& scene) : scene_(scene) {
    framebuffer_ = MakeFramebuffer();
    MakeProgram();
    for (const auto& mesh : scene.meshes) MakeMesh(*mesh);
    // The draw order the camera uses for opaque objects: by material, then by mesh.
    for (int m = 0; m < kMaterials; ++m)
      for (int i = m; i < kObjects; i += kMaterials) order_.push_back(i);
  }

  void Draw() {
    DrawScene();
    glFinish();
  }

  // The frame's draws (only the clear without the objects), left for the caller to finish or draw over.
  void DrawScene(bool objects = true) {
    ClearTarget(framebuffer_, kWidth, kHeight, Color(0.2f, 0.3f, 0.4f, 1));
    if (!objects) return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glUseProgram(program_);
    const Matrix4x4 viewProj = scene_.camera->projectionMatrix() * scene_.camera->worldToCameraMatrix();
    glUniformMatrix4fv(Uniform("uViewProj"), 1, GL_FALSE, viewProj.m);
    glUniform3f(Uniform("uAmbient"), 0.2f, 0.2f, 0.2f);
    glUniform1i(Uniform("uLightCount"), 1);
    const Vector3 f = Quaternion::Euler(30, 20, 0) * Vector3::forward();
    glUniform4f(Uniform("uLightPosition"), f.x, f.y, f.z, 0);
    glUniform4f(Uniform("uLightColor"), 1, 1, 1, 1);
    glUniform4f(Uniform("uLightSpot"), f.x, f.y, f.z, -2);
    int lastMaterial = -1;
    for (int i : order_) {
      const int material = i % kMaterials;
      if (material != lastMaterial) {
        const Color c = scene_.materials[static_cast<std::size_t>(material)]->color();
        glUniform4f(color_, c.r, c.g, c.b, c.a);
        lastMaterial = material;
      }
      const Matrix4x4 model = scene_.objects[static_cast<std::size_t>(i)]->transform()->localToWorldMatrix();
      const Matrix4x4 n = model.inverse().transpose();
      const float normal[9] = {n.m[0], n.m[1], n.m[2], n.m[4], n.m[5], n.m[6], n.m[8], n.m[9], n.m[10]};
      glUniformMatrix4fv(model_, 1, GL_FALSE, model.m);
      glUniformMatrix3fv(normal_, 1, GL_FALSE, normal);
      glBindVertexArray(vaos_[static_cast<std::size_t>(i % kMeshes)]);
      glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    }
  }

 private:
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

  void MakeProgram() {
    program_ = CompileProgram(ProgramFeature::Lit | ProgramFeature::OpaqueAlpha);
    model_ = Uniform("uModel"), normal_ = Uniform("uNormalMatrix"), color_ = Uniform("uColor");
  }

  void MakeMesh(const Mesh& mesh) {
    const MeshBuffers made = UploadMesh(mesh);
    indexCount_ = made.indices;
    vaos_.push_back(made.vao);
  }

  const Scene& scene_;
  GLuint framebuffer_ = 0, program_ = 0;
  GLint model_ = -1, normal_ = -1, color_ = -1;
  GLsizei indexCount_ = 0;
  std::vector<GLuint> vaos_;
  std::vector<int> order_;
};

}  // namespace RenderScene
