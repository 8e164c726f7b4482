// NQPlazaIndoorUI: the maker's plaza indoor panel, which shows the staff's and the partner e-book
// service's question-and-answer panels and hides each once its closing has played out. A managed
// panel owned by its GameObject; main thread only.
#pragma once

#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "plimora/companions/QnAUI.h"
#include "plimora/ui/PlimoraUIPanelBase.h"

namespace Plimora {

class NQPlazaIndoorUI : public UI::PlimoraUIPanelBase {
 public:
  static constexpr const char* ReadwellNPCName = "readwellNPC";

  // Set on the template.
  Engine::Ref<NQPlazaQnAUI> nqPlazaQna;
  Engine::Ref<ReadwellQnAUI> readwellQna;

  NQPlazaIndoorUI() = default;
  NQPlazaIndoorUI(const NQPlazaIndoorUI& other) = default;

  void ShowNQPlazaQnAUI(const std::string& npcName) { Show(nqPlazaQna.get(), npcName); }
  void ShowReadwellQnAUI() { Show(readwellQna.get(), ReadwellNPCName); }
  Engine::Task<> HideNQPlazaQnAUI() { return Hide(Engine::Ref<QnAUI>(nqPlazaQna.get())); }
  Engine::Task<> HideReadwellQnAUI() { return Hide(Engine::Ref<QnAUI>(readwellQna.get())); }

  void Awake() override;

 private:
  static void Show(QnAUI* panel, const std::string& npcName);
  static Engine::Task<> Hide(Engine::Ref<QnAUI> panel);
};

}  // namespace Plimora
