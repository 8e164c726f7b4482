// The per-frame animation step of one avatar body: 55 bones with position and rotation curves on a
// looping state, alone and while cross-fading into a second state.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/TestEngine.h"

namespace {

using namespace Engine;

constexpr int kBones = 55;

// Eleven limbs of five bones, each bone keyed on seven channels at 30 frames a second.
std::shared_ptr<AnimationClip> BodyClip(GameObject* body, const std::string& name, float phase) {
  auto clip = std::make_shared<AnimationClip>(name);
  std::string path;
  Transform* parent = body->transform();
  for (int b = 0; b < kBones; ++b) {
    const std::string bone = "Bone" + std::to_string(b);
    Transform* existing = parent->Find(bone);
    Transform* t = existing ? existing : GameObject::Create(bone, parent)->transform();
    path = path.empty() ? bone : path + "/" + bone;
    for (const char* channel : {"localPosition.x", "localPosition.y", "localPosition.z", "localRotation.x",
                                "localRotation.y", "localRotation.z", "localRotation.w"}) {
      AnimationCurve curve;
      for (int k = 0; k <= 30; ++k) curve.AddKey(k / 30.0f, phase + 0.01f * (k + b));
      clip->SetCurve<Transform>(path, channel, curve);
    }
    const bool limbEnds = b % 5 == 4;
    parent = limbEnds ? body->transform() : t;
    if (limbEnds) path.clear();
  }
  return clip;
}

struct Body {
  TestEngine engine{1.0 / 60};
  GameObject* root = GameObject::Create("Body");
  Animator* animator = root->AddComponent<Animator>();

  Body() {
    auto controller = std::make_shared<RuntimeAnimatorController>("Body");
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Walk", BodyClip(root, "Walk", 0)).loop = true;
    base.AddState("Run", BodyClip(root, "Run", 1)).loop = true;
    animator->SetRuntimeAnimatorController(controller);
    animator->Update(1.0f / 60);  // binds
  }
};

void BM_AnimatorStep(benchmark::State& state) {
  Body body;
  for (auto _ : state) body.animator->Update(1.0f / 60);
  state.counters["curves"] = kBones * 7;
}
BENCHMARK(BM_AnimatorStep)->Unit(benchmark::kMicrosecond);

void BM_AnimatorStepCrossFading(benchmark::State& state) {
  Body body;
  body.animator->CrossFadeInFixedTime("Run", 1e9f, 0);  // a blend that outlasts the run
  for (auto _ : state) body.animator->Update(1.0f / 60);
  state.counters["blending"] = body.animator->IsInTransition(0);
}
BENCHMARK(BM_AnimatorStepCrossFading)->Unit(benchmark::kMicrosecond);

}  // namespace
