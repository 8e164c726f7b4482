// QnAUI: an NPC's question-and-answer panel: the NPC's picture and its pages of questions, opened on
// the first page; closing plays out before the panel counts as closed. So far only what the plaza
// needs: appearing for an NPC and disappearing; the Q&A content comes with the NPC features' own
// work. NQPlazaQnAUI and ReadwellQnAUI are the plaza's two kinds, whose close buttons are wired by
// their owner. Owned by its GameObject; main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"

namespace Plimora {

class QnAUI : public Engine::Behaviour {
 public:
  // Set on the template; each may be absent.
  Engine::Ref<Engine::RawImage> npcImage;
  std::vector<Engine::Ref<Engine::GameObject>> pages;
  Engine::Ref<Engine::Button> closeButton;
  // Seconds the closing takes.
  float closeDuration = 0.3f;

  QnAUI() = default;
  QnAUI(const QnAUI& other) = default;

  void Appear(const std::string& npcName);
  // Completes when the closing has played out.
  Engine::Task<> Disappear();

  const std::string& NpcName() const { return npcName_; }
  int CurrentPage() const { return currentPage_; }
  bool IsClosing() const { return closing_; }

 private:
  void ShowPage(int index);

  std::string npcName_;
  int currentPage_ = -1;
  bool closing_ = false;
};

class NQPlazaQnAUI : public QnAUI {
 public:
  NQPlazaQnAUI() = default;
  NQPlazaQnAUI(const NQPlazaQnAUI& other) = default;
};

class ReadwellQnAUI : public QnAUI {
 public:
  ReadwellQnAUI() = default;
  ReadwellQnAUI(const ReadwellQnAUI& other) = default;
};

}  // namespace Plimora
