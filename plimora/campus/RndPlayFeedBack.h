// RndPlayFeedBack: the document board's reaction stand: five reaction buttons, their counts in code
// order (like, recommend, interest, useful, sympathy) on its panel and on its model, drawn from the
// backend's answer every time. An interaction: shown while it is the player's, and fetched anew each
// time it is. Owned by its GameObject; main thread only.
#pragma once

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/TextMesh.h"
#include "plimora/backend/RndPlayRecords.h"
#include "plimora/campus/RndPlayFeedBtn.h"
#include "plimora/campus/RndPlayFeedCnt.h"
#include "plimora/world/InteractionBase.h"

namespace Plimora {

class RndPlay;

class RndPlayFeedBack : public InteractionBase {
 public:
  static constexpr std::size_t kReactions = 5;

  // Set in the scene.
  Engine::Ref<RndPlay> _owner;
  std::array<Engine::Ref<RndPlayFeedBtn>, kReactions> _feedBtns;
  std::array<Engine::Ref<RndPlayFeedCnt>, kReactions> _feedCnts;
  std::array<Engine::Ref<Engine::TextMesh>, kReactions> _modelCntTexts;
  Engine::Ref<Engine::GameObject> _uiObj;

  RndPlayFeedBack() = default;
  RndPlayFeedBack(const RndPlayFeedBack& other) = default;

  void Init(const Network::GetRndPlayFeedbackResult& feedback, const std::string& myFeedbackTypeCode);
  void Show();
  void Hide();
  void UpdateFeedback();
  const std::string& TargetRndPlaySeqNo() const { return _targetRndPlaySeqNo; }

  void OnStartInteraction() override { Show(); }
  void OnFinshInteraction() override { Hide(); }

 private:
  std::string _targetRndPlaySeqNo;
};

}  // namespace Plimora
