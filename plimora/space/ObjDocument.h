// ObjDocument: what one read of an OBJ file found, before any scene object is made: the file's
// positions, normals and texture coordinates, the corner table (each distinct position/normal/uv
// index triple once, in order of first use), the triangles as corner indices in file order with the
// object and material they belong to, the object and material names in order of first use, and the
// material libraries named. A plain value; single thread.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace ZARARezaz {

struct ObjDocument {
  struct Corner {
    int position;  // always within positions
    int normal;    // within normals, or -1 for a zero normal
    int uv;        // within uvs, or -1 for (0, 0)
  };
  // Triangles from firstTriangle up to the next run's belong to this object and material (ids into
  // objectNames and materialNames; material -1 is the empty name before any "usemtl").
  struct Run {
    int object;
    int material;
    int firstTriangle;
  };

  std::vector<Engine::Vector3> positions;  // X already mirrored as the reader does
  std::vector<Engine::Vector3> normals;
  std::vector<Engine::Vector2> uvs;
  std::vector<Corner> corners;
  std::vector<int> triangles;  // three corner indices per triangle
  std::vector<Run> runs;
  std::vector<std::string> objectNames;    // every object name met, by id
  std::vector<std::string> materialNames;  // every material name met, by id
  std::vector<int> objectList;             // the objects to build, in order of first "g"/"o"
  std::vector<int> materialList;           // the materials in order of first "usemtl"
  std::vector<std::string> materialLibraries;  // the data of each "mtllib", in file order
  bool fileNormals = false;                // some corner used a normal of the file

  int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
};

}  // namespace ZARARezaz
