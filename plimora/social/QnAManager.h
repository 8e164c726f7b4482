// QnAManager: the question form that the settings open. So far the least the settings need: the
// form's built-in template, made again on every opening; the form comes with the social features'
// own work. Owned by its GameObject; main thread only.
//
//   Engine::Instantiate(Plimora::QnAManager::Template());
#pragma once

#include "engine/assets/Blueprints.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Plimora {

class QnAManager : public Engine::Behaviour {
 public:
  static constexpr const char* kBlueprint = "_Local/Blueprints/UI/Canvas/QnAUI";

  QnAManager() = default;
  QnAManager(const QnAManager& other) : Engine::Behaviour(other) {}

  static void BuildTemplate(Engine::GameObject& root) {
    root.AddComponent<Engine::RectTransform>();
    root.AddComponent<QnAManager>();
  }
  // The template, registered on first use.
  static Engine::GameObject* Template() {
    if (!Engine::Blueprints::IsRegistered(kBlueprint)) Engine::Blueprints::Register(kBlueprint, &BuildTemplate);
    return Engine::Blueprints::Get(kBlueprint);
  }
};

}  // namespace Plimora
