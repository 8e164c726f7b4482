// RecommenderNameUI: the page where a user names who recommended the service, by nickname: a search
// opens the result pane, a pick or the confirm button ends the page with the found user's number,
// the skip button ends it with none. Every edit of the field drops the number found before. Hosted
// by the sign-up chain and the account page. Owned by its GameObject; main thread only.
//
//   page->OnEndedProcess.Add([](std::optional<std::int32_t> seqNo) { Register(seqNo); });
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "plimora/lobby/RecommenderSearchUI.h"

namespace Plimora {

class RecommenderNameUI : public Engine::Behaviour {
 public:
  // Set on the template.
  Engine::Ref<Engine::InputField> _inputField;
  Engine::Ref<Engine::Button> _searchButton;
  Engine::Ref<Engine::Button> _confirmButton;
  Engine::Ref<Engine::Text> _failMessage;
  std::vector<std::string> failMessages;
  Engine::Ref<Engine::Text> _nimbiText;
  std::vector<std::string> nimbiComments;
  Engine::Ref<RecommenderSearchUI> recommenderSearchUI;

  // The recommender's number, or none when the user skipped or no other user was found.
  Engine::Event<std::optional<std::int32_t>> OnEndedProcess;
  Engine::Event<> SearchPannelEvent;

  RecommenderNameUI() = default;
  // Settings only; listeners belong to the original.
  RecommenderNameUI(const RecommenderNameUI& other);

  std::int32_t RecommenderUserSeq() const { return _recommenderUserSeq; }

  void OnUpdateInputField(const std::string& text);
  Engine::Task<> OnClickSearchButton();
  void OnClickSkipButton() { OnEndedProcess.Invoke(std::nullopt); }
  void OnClickConfirmButton();
  void Clear();

  void OnEnable() override;
  void OnDisable() override;

  // The page's parts under root, which the caller has given this component; pane is its result pane.
  static void BuildInto(Engine::GameObject& root, RecommenderNameUI* page, RecommenderSearchUI* pane);

 private:
  void ShowComment(std::size_t index);
  void FailSearch();

  std::int32_t _recommenderUserSeq = 0;
  Engine::EventHandle valueHandle_ = 0;
};

}  // namespace Plimora
