// MemoConfirmUI: the memo panel's text reader: the sender ("From. {0}"), the text, and a reply button
// shown only where a reply is allowed. Owned by its GameObject (part of the memo panel's template);
// main thread only.
#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RichTextMarkup.h"
#include "engine/ui/Text.h"
#include "plimora/core/TextFormat.h"
#include "plimora/social/MemoData.h"

namespace Plimora {

class MemoConfirmUI : public Engine::Behaviour {
 public:
  static constexpr const char* kFromText = "From. {0}";

  // ---- set on the template ----
  Engine::Ref<Engine::Text> _content;
  Engine::Ref<Engine::Text> _sendUserNickName;
  Engine::Ref<Engine::GameObject> _replyBtn;
  Engine::Ref<Engine::GameObject> _deleteBtn;

  MemoConfirmUI() = default;
  MemoConfirmUI(const MemoConfirmUI& other)
      : Engine::Behaviour(other),
        _content(other._content),
        _sendUserNickName(other._sendUserNickName),
        _replyBtn(other._replyBtn),
        _deleteBtn(other._deleteBtn) {}

  const std::string& SendUserNickName() const { return _senderNickName; }
  const std::string& SenderSeqNo() const { return _senderSeqNo; }

  void ConfirmTextMemo(const MemoData& data, bool canReply) {
    ConfirmTextMemo(data.info.memoSendUserNickName, data.info.memoTextContent, canReply);
    _senderSeqNo = data.info.memoSendUserSeqNo;
  }
  void ConfirmTextMemo(const std::string& senderName, const std::string& content, bool canReply) {
    ResetUI();
    gameObject()->SetActive(true);
    _senderNickName = senderName;
    SetContent(content);
    if (_sendUserNickName) _sendUserNickName->SetText(TextFormat::Format(kFromText, {Engine::RichTextMarkup::Escape(senderName)}));
    if (_replyBtn) _replyBtn->SetActive(canReply);
  }
  // Only a work memo offers deletion here.
  void CheckWorkMemo(bool workMemo) {
    if (_deleteBtn) _deleteBtn->SetActive(workMemo);
  }
  void SetContent(const std::string& content) {
    if (_content) _content->SetText(Engine::RichTextMarkup::Escape(content));
  }
  void ResetUI() {
    SetContent("");
    _senderNickName.clear();
    _senderSeqNo.clear();
  }

 private:
  std::string _senderNickName;
  std::string _senderSeqNo;
};

}  // namespace Plimora
