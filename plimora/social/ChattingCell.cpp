/*
 * Fills, styles and measures one cell of the chat log. Awake records the template's look,
 * ChangeToSelfChattingCell overrides it for the user's own line, and ResetCell puts the recorded
 * values back so that the cell can show another writer. Init must come before LayOut, since the
 * text, name line and spacer it sets all count toward the measured height.
 */
#include "plimora/social/ChattingCell.h"

#include "engine/core/Objects.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/session/ChatManager.h"

namespace Plimora {

// Copies only the references set on the template. The recorded look, the layout groups and the
// spacer belong to one instance; Awake and Init fill them for the copy.
ChattingCell::ChattingCell(const ChattingCell& other)
    : Engine::Behaviour(other),
      _userNameText(other._userNameText),
      _content(other._content),
      myTextImg(other.myTextImg) {}

void ChattingCell::Awake() {
  _rect = gameObject()->GetComponent<Engine::RectTransform>();
  _layout = gameObject()->GetComponent<Engine::VerticalLayoutGroup>();
  if (_layout) _otherAlignment = _layout->childAlignment();
  if (Engine::Image* bubble = Bubble()) _otherBubble = bubble->sprite();
  if (_content) _otherTextColor = _content->color();
  if (_userNameText) _userNameText->SetSupportRichText(false);
  if (_content) _content->SetSupportRichText(false);
  // The groups stay off from here on except inside LayOut. The spacer that Init adds later has no
  // layout group, so this list stays complete.
  for (Engine::LayoutGroup* group : gameObject()->GetComponentsInChildren<Engine::LayoutGroup>(true)) {
    _layoutGroups.emplace_back(group);
    group->SetEnabled(false);
  }
}

const std::string& ChattingCell::Name() const {
  static const std::string none;
  return _userNameText ? _userNameText->text() : none;
}

const std::string& ChattingCell::Content() const {
  static const std::string none;
  return _content ? _content->text() : none;
}

Engine::GameObject* ChattingCell::NameLine() const {
  if (!_userNameText) return nullptr;
  Engine::Transform* parent = _userNameText->transform()->parent();
  return parent ? parent->gameObject() : nullptr;
}

Engine::Image* ChattingCell::Bubble() const {
  return _content ? _content->GetComponentInParent<Engine::Image>(true) : nullptr;
}

bool ChattingCell::IsNameShown() const {
  const Engine::GameObject* line = NameLine();
  return line && line->activeSelf();
}

void ChattingCell::SetNameText(std::int32_t userSeqNo) {
  const ChatManager* chat = ChatManager::GetInstance();
  const UserInfo* user = chat ? chat->GetChatUserInfo(userSeqNo) : nullptr;
  if (_userNameText) _userNameText->SetText(user ? user->Nickname.value_or("") : std::string());
}

void ChattingCell::Init(const ChatData& data, bool nameOn) {
  _isSelf = data.Sender == Network::MiboNetworkManager::Instance().GetUserData().userSeqNo();
  // The name is written even when its line stays hidden, because the log compares the next
  // sender's nickname with Name() to decide whether a new run starts.
  SetNameText(data.Sender);
  if (_content) _content->SetText(data.Message);
  if (nameOn) {
    if (!blank) {
      Engine::GameObject* spacer = Engine::GameObject::Create("Blank", transform());
      spacer->AddComponent<Engine::RectTransform>();
      spacer->transform()->SetAsFirstSibling();
      blank = spacer;
    }
    blank->SetActive(true);
  }
  if (Engine::GameObject* line = NameLine()) line->SetActive(nameOn);
  // Comes last because it hides the name line that nameOn may have just shown; an own line that
  // starts a run keeps its spacer but shows no name.
  if (_isSelf) ChangeToSelfChattingCell();
}

void ChattingCell::ChangeToSelfChattingCell() {
  if (_layout) _layout->SetChildAlignment(Engine::TextAnchor::UpperRight);
  if (Engine::GameObject* line = NameLine()) line->SetActive(false);
  if (Engine::Image* bubble = Bubble(); bubble && myTextImg) bubble->SetSprite(myTextImg->sprite());
  if (_content) _content->SetColor(Engine::Color::white());
}

// Init never hides the spacer or undoes the own-line style, so a reused cell must pass through
// here first. The name line needs no reset, as Init sets it each time.
void ChattingCell::ResetCell() {
  _isSelf = false;
  if (_userNameText) {
    _userNameText->SetColor(Engine::Color::white());
    _userNameText->SetText("");
  }
  if (_content) _content->SetText("");
  if (blank) blank->SetActive(false);
  if (_layout) _layout->SetChildAlignment(_otherAlignment);
  if (Engine::Image* bubble = Bubble()) bubble->SetSprite(_otherBubble);
  if (_content) _content->SetColor(_otherTextColor);
}

float ChattingCell::LayOut(float width) {
  if (!_rect) return 0;
  // The width goes in first so that the rebuild measures at it; the old height is kept until the
  // preferred one is known.
  ResizeCell(width, _rect->sizeDelta().y);
  for (const Engine::Ref<Engine::LayoutGroup>& group : _layoutGroups) group->SetEnabled(true);
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(_rect.get());
  const float height = Engine::LayoutUtility::GetPreferredHeight(_rect.get());
  for (const Engine::Ref<Engine::LayoutGroup>& group : _layoutGroups) group->SetEnabled(false);
  ResizeCell(width, height);
  return height;
}

void ChattingCell::ResizeCell(float width, float height) {
  if (_rect) _rect->SetSizeDelta({width, height});
}

}  // namespace Plimora
