// LayoutRebuilder: runs the layout of a subtree. A change marks the topmost layout group above it for
// rebuild; marked layouts are rebuilt after the frame's Update (before LateUpdate) and at the start of
// the next frame, or at once on request. A rebuild computes sizes bottom-up (horizontal, then the
// controllers set widths top-down; then vertical likewise), so heights may depend on widths.
// Static; main thread only.
//
//   panel->AddItem(...);                                                       // cells made
//   Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);             // positions final now
#pragma once

namespace Engine {

class RectTransform;

class LayoutRebuilder {
 public:
  static void MarkLayoutForRebuild(RectTransform* rect);
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // Rebuilds every marked layout (what the frame does).
  static void RebuildPending();
  // True while a rebuild runs; the changes it makes mark nothing.
  static bool IsRebuilding();

 private:
  static void Rebuild(RectTransform* root);
};

}  // namespace Engine
