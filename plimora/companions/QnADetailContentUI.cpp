/*
 * Fills the answer view from its model, splits the height between title and answer, and opens a
 * tapped link.
 */
#include "plimora/companions/QnADetailContentUI.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/platform/NativeActivity.h"
#include "plimora/core/UITextUtilities.h"

namespace Plimora {

void QnADetailContentUI::OnAssignedModel(const std::shared_ptr<QnAModel>& model) {
  // A null model leaves the previous texts and sizes in place.
  if (!model) return;
  if (textTitle) textTitle->SetText(model->title);
  if (textContent) textContent->SetText(model->content);
  // Only line feeds in the title count, not wrapped lines. Two of them give heights of 202 and
  // 402, and the sum stays 604.
  const auto lineFeeds = static_cast<float>(std::count(model->title.begin(), model->title.end(), '\n'));
  if (rtTitle) rtTitle->SetSizeDelta({rtTitle->sizeDelta().x, kTitleHeight + kLineHeight * lineFeeds});
  if (rtContent) rtContent->SetSizeDelta({rtContent->sizeDelta().x, kContentHeight - kLineHeight * lineFeeds});
}

void QnADetailContentUI::OnClickContent(const Engine::PointerEventData& eventData) {
  const std::string word = UITextUtilities::FindIntersectingWord(textContent.get(), eventData.position);
  if (word.empty() || !UITextUtilities::hasLinkText(word)) return;
  // Only a whole https address goes to the browser; anything else in the text stays text.
  if (std::optional<std::string> link = UITextUtilities::ToOpenableLink(word))
    Engine::NativeActivity::openURL(*link);
}

}  // namespace Plimora
