// The math the transform hierarchy and the per-frame movers run most: rotating vectors, Euler
// conversion both ways, building and combining matrices, interpolating rotations.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace {

using Engine::Matrix4x4;
using Engine::Quaternion;
using Engine::Vector3;

std::vector<Quaternion> Rotations() {
  std::vector<Quaternion> rotations;
  // 256 is a power of two so that callers can wrap their index with & 255; a new size needs a new
  // mask. The last entry is made from 1785, 3315 and 765, well past a full turn.
  for (int i = 0; i < 256; ++i) rotations.push_back(Quaternion::Euler(i * 7.0f, i * 13.0f, i * 3.0f));
  return rotations;
}

void BM_RotateVector(benchmark::State& state) {
  const auto rotations = Rotations();
  Vector3 v(1, 2, 3);
  std::size_t i = 0;
  for (auto _ : state) {
    // Each result is the next input, so every rotation waits for the one before. Rotating keeps
    // the length, so v stays near its initial 3.74 apart from rounding.
    v = rotations[i++ & 255] * v;
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_RotateVector);

void BM_Euler(benchmark::State& state) {
  float angle = 0.0f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Quaternion::Euler(angle, angle * 2.0f, angle * 3.0f));
    // A changing angle keeps the arguments from being constants the compiler could compute ahead.
    angle += 0.37f;
  }
}
BENCHMARK(BM_Euler);

void BM_EulerAngles(benchmark::State& state) {
  const auto rotations = Rotations();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(rotations[i++ & 255].eulerAngles());
}
BENCHMARK(BM_EulerAngles);

void BM_TRS(benchmark::State& state) {
  const auto rotations = Rotations();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(Matrix4x4::TRS(Vector3(1, 2, 3), rotations[i++ & 255], Vector3(2, 2, 2)));
}
BENCHMARK(BM_TRS);

void BM_MatrixMultiply(benchmark::State& state) {
  const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 3, 4));
  Matrix4x4 m = Matrix4x4::identity();
  for (auto _ : state) {
    // Chained through m: from the identity the first product is a itself, and each later one
    // depends on the last.
    m = a * m;
    benchmark::DoNotOptimize(m);
  }
}
BENCHMARK(BM_MatrixMultiply);

void BM_MatrixInverse(benchmark::State& state) {
  // No scale factor is zero, so an inverse exists: the determinant is 2 * 3 * 4 = 24.
  const Matrix4x4 a = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::Euler(10, 20, 30), Vector3(2, 3, 4));
  for (auto _ : state) benchmark::DoNotOptimize(a.inverse());
}
BENCHMARK(BM_MatrixInverse);

void BM_Slerp(benchmark::State& state) {
  const auto rotations = Rotations();
  std::size_t i = 0;
  for (auto _ : state) {
    // Blends neighbouring entries; at i = 255 the second index wraps to 0. Since i is read twice,
    // it advances in its own statement.
    benchmark::DoNotOptimize(Quaternion::Slerp(rotations[i & 255], rotations[(i + 1) & 255], 0.3f));
    ++i;
  }
}
BENCHMARK(BM_Slerp);

void BM_LookRotation(benchmark::State& state) {
  Vector3 direction(1, 0.2f, 0.5f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(Quaternion::LookRotation(direction));
    // Only x changes; y and z stay at 0.2 and 0.5, so the direction is never the zero vector.
    direction.x += 0.001f;
  }
}
BENCHMARK(BM_LookRotation);

}  // namespace
