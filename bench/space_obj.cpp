// Reading OBJ models of 100,000 and 1,000,000 triangles: our reader against tinyobjloader on the
// same files, from the file to the parsed tables (MB/s and triangles/s), our whole load with
// meshes, materials and colliders, and the engine's model importer on the same files. The files
// are grid meshes as the home editor writes them (v, vn, vt, one material, p/t/n triangle corners),
// made once in the temp folder.
#include <benchmark/benchmark.h>

#define TINYOBJLOADER_IMPLEMENTATION
#include <tiny_obj_loader.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/ModelImporter.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "plimora/space/OBJLoader2.h"
#include "plimora/space/ObjParser.h"
#include "plimora/space/WholeFile.h"

namespace {

struct Model {
  std::filesystem::path file;
  std::size_t bytes = 0;
};

std::filesystem::path Generate(int triangles) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("space_obj_" + std::to_string(triangles) + ".obj");
  const int columns = 500;
  const int rows = triangles / (2 * columns);
  std::string text = "# grid\nmtllib grid.mtl\ng Grid\n";
  char line[256];
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) {
      const double h = 0.25 * ((r * 7 + c * 13) % 97) / 97.0;
      std::snprintf(line, sizeof line, "v %.6f %.6f %.6f\n", -c * 0.013, h, r * 0.017);
      text += line;
    }
  }
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      std::snprintf(line, sizeof line, "vn %.6f %.6f %.6f\n", 0.01 * (c % 7), 0.999950, 0.01 * (r % 5));
      text += line;
    }
  for (int r = 0; r <= rows; ++r)
    for (int c = 0; c <= columns; ++c) {
      std::snprintf(line, sizeof line, "vt %.6f %.6f\n", static_cast<double>(c) / columns, static_cast<double>(r) / rows);
      text += line;
    }
  text += "usemtl Plaster\n";
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      const int a = r * (columns + 1) + c + 1, b = a + 1, d = a + columns + 1, e = d + 1;
      std::snprintf(line, sizeof line, "f %d/%d/%d %d/%d/%d %d/%d/%d\nf %d/%d/%d %d/%d/%d %d/%d/%d\n", a, a, a, d, d, d, b,
                    b, b, b, b, b, d, d, d, e, e, e);
      text += line;
    }
  }
  (void)ZARARezaz::WholeFile::Write(file, text);
  return file;
}

// The generated files go when the run ends.
struct Models : std::map<int, Model> {
  ~Models() {
    std::error_code ec;
    for (const auto& [triangles, model] : *this) std::filesystem::remove(model.file, ec);
  }
};

const Model& ModelOf(int triangles) {
  static Models models;
  auto it = models.find(triangles);
  if (it == models.end()) {
    Model m;
    m.file = Generate(triangles);
    m.bytes = std::filesystem::file_size(m.file);
    it = models.emplace(triangles, m).first;
  }
  return it->second;
}

void Report(benchmark::State& state, const Model& model, int triangles) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(model.bytes));
  state.counters["triangles/s"] =
      benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kIsIterationInvariantRate);
  state.counters["MB"] = static_cast<double>(model.bytes) / 1e6;
}

void BM_ObjParse(benchmark::State& state) {
  const int triangles = static_cast<int>(state.range(0));
  const Model& model = ModelOf(triangles);
  for (auto _ : state) {
    Engine::Result<ZARARezaz::FileBytes> text = ZARARezaz::WholeFile::Read(model.file);
    Engine::Result<ZARARezaz::ObjDocument> doc = ZARARezaz::ObjParser::Parse(text->text(), {});
    if (!doc || doc->triangleCount() != triangles) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(doc);
  }
  Report(state, model, triangles);
}

void BM_TinyObjLoader(benchmark::State& state) {
  const int triangles = static_cast<int>(state.range(0));
  const Model& model = ModelOf(triangles);
  for (auto _ : state) {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warn, err;
    const bool ok = tinyobj::LoadObj(&attrib, &shapes, &materials, &warn, &err, model.file.c_str(),
                                     model.file.parent_path().c_str(), true);
    if (!ok || shapes.empty() || shapes[0].mesh.indices.size() != 3u * triangles) state.SkipWithError("tinyobj failed");
    benchmark::DoNotOptimize(shapes);
  }
  Report(state, model, triangles);
}

// The whole load: parse, meshes with sub-meshes, renderer, materials and the mesh collider.
void BM_ObjLoadScene(benchmark::State& state) {
  const int triangles = static_cast<int>(state.range(0));
  const Model& model = ModelOf(triangles);
  Engine::Debug::SetConsoleEnabled(false);
  for (auto _ : state) {
    ZARARezaz::OBJLoader2 reader;
    Engine::Result<Engine::GameObject*> root = reader.LoadOBJFile(model.file);
    if (!root) state.SkipWithError("load failed");
    state.PauseTiming();
    Engine::ResetForTests();
    state.ResumeTiming();
  }
  Report(state, model, triangles);
}

// The engine's runtime model importer on the same file, with the options the space model's loader
// sets: the file through assimp into meshes, materials and the object tree.
void BM_ModelImport(benchmark::State& state) {
  const int triangles = static_cast<int>(state.range(0));
  const Model& model = ModelOf(triangles);
  Engine::Debug::SetConsoleEnabled(false);
  Engine::ModelImportOptions options = Engine::ModelImporter::DefaultOptions();
  options.sortChildrenByName = false;
  options.releaseMemoryWhileImporting = false;
  options.attachAssetReleaser = true;
  options.closeStreamAtEnd = true;
  for (auto _ : state) {
    Engine::Result<Engine::ModelImportResult> result =
        Engine::ModelImporter::ImportFile(model.file.string(), nullptr, nullptr, options);
    if (!result || result->meshes().empty()) state.SkipWithError("import failed");
    state.PauseTiming();
    Engine::ResetForTests();
    state.ResumeTiming();
  }
  Report(state, model, triangles);
}

BENCHMARK(BM_ObjParse)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TinyObjLoader)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ObjLoadScene)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ModelImport)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
