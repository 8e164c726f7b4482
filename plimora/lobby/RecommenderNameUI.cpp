/*
 * Turns a typed nickname into a held user number, _recommenderUserSeq, and reports it through
 * OnEndedProcess. While the page is enabled, an edit of the field resets the number; a search
 * awaits the lookup and stores the number of a found user other than the signed-in one. The result
 * pane gets a callback into the same confirm step as the button, so a pick and a confirm both read
 * the held number.
 */
#include "plimora/lobby/RecommenderNameUI.h"

#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/lobby/LobbyUIBuild.h"

namespace Plimora {
namespace {

// The lines are template data, where a line break is written as backslash and n.
std::string WithLineBreaks(std::string text) {
  // The two-character mark becomes one character at the same index, so the search resumes one past
  // it. With a, backslash, n, b the mark at index 1 turns into a newline and the search goes on at
  // 2, where b now stands.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
    text.replace(at, 2, "\n");
  return text;
}

}  // namespace

// The held number and the listener handle are left at 0 as well, so a copy holds no user and no
// handle of a listener it did not add.
RecommenderNameUI::RecommenderNameUI(const RecommenderNameUI& other)
    : Engine::Behaviour(other),
      _inputField(other._inputField),
      _searchButton(other._searchButton),
      _confirmButton(other._confirmButton),
      _failMessage(other._failMessage),
      failMessages(other.failMessages),
      _nimbiText(other._nimbiText),
      nimbiComments(other.nimbiComments),
      recommenderSearchUI(other.recommenderSearchUI) {}

void RecommenderNameUI::OnEnable() {
  if (!_inputField) return;
  valueHandle_ = _inputField->onValueChanged.AddListener([this](const std::string& text) { OnUpdateInputField(text); });
  // The text may have changed while no listener was attached, so the handler runs once by hand.
  // This also means that enabling the page again drops a number found earlier.
  OnUpdateInputField(_inputField->text());
}

void RecommenderNameUI::OnDisable() {
  if (_inputField) _inputField->onValueChanged.RemoveListener(valueHandle_);
  valueHandle_ = 0;
}

// An index past the end of the template's list leaves the current line standing.
void RecommenderNameUI::ShowComment(std::size_t index) {
  if (_nimbiText && index < nimbiComments.size()) _nimbiText->SetText(WithLineBreaks(nimbiComments[index]));
}

void RecommenderNameUI::OnUpdateInputField(const std::string& text) {
  if (_nimbiText) ShowComment(text.empty() ? 0 : 1);
  // Any text makes confirm usable, even before a search, so OnClickConfirmButton has to cope with
  // a held number of 0.
  if (_confirmButton) _confirmButton->SetInteractable(!text.empty());
  if (_failMessage) _failMessage->gameObject()->SetActive(false);
  _recommenderUserSeq = 0;
}

Engine::Task<> RecommenderNameUI::OnClickSearchButton() {
  // The page may be destroyed while the lookup is on its way; this reference tells so after the
  // await.
  Engine::Ref<RecommenderNameUI> self(this);
  Network::MiboNetworkManager& client = Network::MiboNetworkManager::Instance();
  Network::ReqGetUserInformation request;
  request.nickname = _inputField ? _inputField->text() : std::string();
  // Copied out because the request is moved into the call, and the pane needs the name afterwards.
  const std::string nickname = request.nickname;
  const std::optional<Network::ResGetUserInformation> found = co_await client.GetUserInformation(std::move(request));
  if (!self) co_return;
  // For a signed-in user 1001, a reply with 1002 is taken here, while 1001 itself falls through to
  // the failure steps below.
  if (found && found->userSeqNo != client.GetUserData().userSeqNo()) {
    SearchPannelEvent.Invoke();
    if (recommenderSearchUI)
      recommenderSearchUI->Show(*found, nickname, [self] {
        // The pick carries no number of its own: it reads the one stored just after Show.
        if (self) self->OnClickConfirmButton();
      });
    _recommenderUserSeq = found->userSeqNo;
    co_return;
  }
  // Finding oneself raises no SearchPannelEvent and leaves the pane as it was; the message appears
  // on the page instead.
  if (found) {
    ShowComment(3);
    if (_failMessage && failMessages.size() > 1) _failMessage->SetText(failMessages[1]);
  } else {
    SearchPannelEvent.Invoke();
    if (recommenderSearchUI) recommenderSearchUI->ShowNotFoundUser(nickname);
  }
  FailSearch();
}

// Confirm stays disabled until OnUpdateInputField runs again with a non-empty text.
void RecommenderNameUI::FailSearch() {
  if (_confirmButton) _confirmButton->SetInteractable(false);
  if (_failMessage) _failMessage->gameObject()->SetActive(true);
}

void RecommenderNameUI::OnClickConfirmButton() {
  // 0 is no user: nothing was found since the field was last edited.
  if (_recommenderUserSeq == 0) {
    OnEndedProcess.Invoke(std::nullopt);
    return;
  }
  OnEndedProcess.Invoke(_recommenderUserSeq);
}

void RecommenderNameUI::Clear() {
  if (_inputField) _inputField->SetText("");
}

void RecommenderNameUI::BuildInto(Engine::GameObject& root, RecommenderNameUI* page, RecommenderSearchUI* pane) {
  namespace Build = LobbyUIBuild;
  Engine::Transform* at = root.transform();
  page->_inputField = Build::PlainField("InputField", at, "추천인 닉네임", {0, 150});
  page->_searchButton = Build::Button("SearchButton", at, "검색", {450, 150}, {200, 90});
  Build::Bind(page->_searchButton.get(), page, [](RecommenderNameUI& p) { p.OnClickSearchButton().Forget(); });
  page->_failMessage = Build::Label("FailMessage", at, "", {0, 60}, {900, 50}, 26);
  page->_failMessage->SetColor(Engine::Color(0.9f, 0.2f, 0.2f, 1));
  page->_failMessage->gameObject()->SetActive(false);
  page->failMessages = {"추천인을 찾을 수 없습니다.", "본인은 추천인으로 등록할 수 없습니다."};
  page->_nimbiText = Build::Label("NimbiText", at, "", {0, 350}, {900, 120});
  // The order is fixed by the callers of ShowComment: 0 for an empty field, 1 for typed text, 3
  // for oneself. The doubled backslash keeps the mark as two characters, which WithLineBreaks
  // converts when the line is shown.
  page->nimbiComments = {"추천인이 있나요?\\n닉네임을 입력해 주세요.", "검색 버튼을 눌러\\n추천인을 찾아보세요.",
                         "추천인을 찾았어요!", "본인은 추천할 수 없어요."};
  page->_confirmButton = Build::Button("ConfirmButton", at, "확인", {-200, -300});
  Build::Bind(page->_confirmButton.get(), page, [](RecommenderNameUI& p) { p.OnClickConfirmButton(); });
  Build::Bind(Build::Button("SkipButton", at, "건너뛰기", {200, -300}), page,
              [](RecommenderNameUI& p) { p.OnClickSkipButton(); });
  page->recommenderSearchUI = pane;
}

}  // namespace Plimora
