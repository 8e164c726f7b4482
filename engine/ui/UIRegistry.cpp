#include "engine/ui/UIRegistry.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine {

UIRegistry& UIRegistry::Get() {
  static UIRegistry registry;
  static bool hooked = [] {
    Input::touchCount();  // the input state's own frame hook exists before the first dispatch
    // After the input state (-500), before anything reads the UI in Update.
    AddFrameHook(FrameHook::FrameStart, [] { registry.FrameStart(); }, -450);
    AddFrameHook(FrameHook::FrameStart, [] { EventSystem::current()->Process(); }, -400);
    // After tweens and animation have moved things this frame.
    AddFrameHook(FrameHook::AfterUpdate, [] { registry.AfterUpdate(); }, 500);
    // Canvas scalers follow a turn of the screen at once, not at the next frame start.
    Screen::onResolutionChanged().Add([] { registry.UpdateRootCanvases(); });
    CanvasDrawing::Install();
    AddResetHook([] {
      registry.Clear();
      EventSystem::current()->Reset();
    });
    return true;
  }();
  (void)hooked;
  return registry;
}

void UIRegistry::AddCanvas(Canvas* canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end()) canvases_.push_back(canvas);
}

void UIRegistry::RemoveCanvas(Canvas* canvas) { std::erase(canvases_, canvas); }

void UIRegistry::AddRaycaster(PhysicsRaycaster* raycaster) {
  if (std::find(raycasters_.begin(), raycasters_.end(), raycaster) == raycasters_.end()) raycasters_.push_back(raycaster);
}

void UIRegistry::RemoveRaycaster(PhysicsRaycaster* raycaster) { std::erase(raycasters_, raycaster); }

void UIRegistry::AddLayoutGroup(LayoutGroup* group) {
  if (std::find(groups_.begin(), groups_.end(), group) == groups_.end()) groups_.push_back(group);
}

void UIRegistry::RemoveLayoutGroup(LayoutGroup* group) { std::erase(groups_, group); }

void UIRegistry::UpdateRootCanvases() {
  // Copies: a canvas may be disabled (or go) while the screen-size change runs through its tree.
  const std::vector<Canvas*> canvases = canvases_;
  for (Canvas* c : canvases)
    if (std::find(canvases_.begin(), canvases_.end(), c) != canvases_.end()) c->UpdateRootRect();
}

void UIRegistry::FrameStart() {
  UpdateRootCanvases();
  CheckLayoutGroups();
  LayoutRebuilder::RebuildPending();
}

void UIRegistry::AfterUpdate() {
  CheckLayoutGroups();
  LayoutRebuilder::RebuildPending();
}

// Children switched on or off raise nothing the group hears, so each group compares its active
// children with those of its last layout.
void UIRegistry::CheckLayoutGroups() {
  // Marking changes no registration, so the list can be walked as it is.
  for (LayoutGroup* g : groups_) g->CheckChildrenChanged();
}

void UIRegistry::Clear() {
  canvases_.clear();
  groups_.clear();
  raycasters_.clear();
  pending_.clear();
  rebuilding = false;
}

}  // namespace Engine
