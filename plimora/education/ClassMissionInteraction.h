// ClassMissionInteraction: what the interactions of a mission's start and end points share. While
// the teacher decorates the town its button edits the point; in a class the point's trigger volume
// opens only for the step that is due to the user, and reaching it (or the button) takes the step.
// Owned by its GameObject under the placed point; main thread only.
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ITriggerHandler.h"
#include "plimora/education/ClassMissionManager.h"
#include "plimora/education/RoadEducationTown.h"
#include "plimora/world/TownActionUICanvasButtonInteraction.h"

namespace Plimora {

template <class Point>
class ClassMissionInteraction : public TownActionUICanvasButtonInteraction, public Engine::ITriggerHandler {
 public:
  static constexpr const char* kDecorateButtonName = "Text";
  static constexpr const char* kClassButtonName = "Mission";
  static constexpr const char* kPlayerTag = "Player";

  static bool CanInput() { return RoadEducationTown::PlayMode() == RoadEducationTown::PlayModes::Decorate; }
  std::string actionButtonName() const override { return CanInput() ? kDecorateButtonName : kClassButtonName; }
  Point* MissionPoint() const { return _point.get(); }
  Engine::Collider* classMissionInteractionCollider() const { return _collider.get(); }

  void Init() override {
    TownActionUICanvasButtonInteraction::Init();
    _point = transform()->root()->gameObject()->template GetComponentInChildren<Point>(true);
    _collider = GetComponent<Engine::Collider>();
    if (_collider) _collider->SetEnabled(CanInput());
  }
  void Update() override {
    if (RoadEducationTown::PlayMode() != RoadEducationTown::PlayModes::Class || !_collider) return;
    RoadEducationTown* town = RoadEducationTown::Instance();
    Plimora::ClassMissionManager* manager = town ? town->ClassMissionManager() : nullptr;
    if (!manager || !manager->Initialized()) return;
    _collider->SetEnabled(_point && IsStepDue(*manager, *_point));
  }
  void OnStartInteraction() override {
    if (!Shows()) return;
    TownActionUICanvasButtonInteraction::OnStartInteraction();
    // The first canvas edits, the second plays.
    if (canvases.size() < 2) return;
    if (canvases[0]) canvases[0]->gameObject()->SetActive(CanInput());
    if (canvases[1]) canvases[1]->gameObject()->SetActive(!CanInput());
  }
  void OnFinshInteraction() override {
    if (Shows()) TownActionUICanvasButtonInteraction::OnFinshInteraction();
  }
  void OnButtonClicked() override {
    if (!_point) return;
    if (RoadEducationTown::PlayMode() == RoadEducationTown::PlayModes::Class) TakeStep(*_point);
    else if (CanInput()) Edit(*_point);
  }
  void OnTriggerEnter(Engine::Collider& other) override {
    if (_point && other.CompareTag(kPlayerTag) && RoadEducationTown::PlayMode() == RoadEducationTown::PlayModes::Class)
      TakeStep(*_point);
  }

 protected:
  virtual bool IsStepDue(const Plimora::ClassMissionManager& manager, const Point& point) const = 0;
  virtual void TakeStep(Point& point) = 0;
  virtual void Edit(Point& point) = 0;

 private:
  // A point without a mission is inert outside decorating.
  bool Shows() const { return CanInput() || (_point && _point->MissionID() != 0); }

  Engine::Ref<Point> _point;
  Engine::Ref<Engine::Collider> _collider;
};

}  // namespace Plimora
