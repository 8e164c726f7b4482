// GlimmetConfirmUI: the memo reader's view of a received custom emoji: the emoji rendered in a
// studio of its own, the sender line "From. {0}", the reply button and, for the campus's work
// memos, the sender's name-tag button and the delete button. The reader opens and closes it; reply
// and close are the reader's. Owned by its GameObject (the template kTemplate); main thread only.
//
//   viewer->CheckWorkMemo(false);
//   viewer->ConfirmGlimmet(record, /*canReply=*/true);
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/photo/GlimmetData.h"

namespace Plimora {

class GlimmetStudio;
class ZurIduz_Desk_NameTag;

class GlimmetConfirmUI : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "_Local/Blueprints/UI/Glimmet/GlimmetConfirmUI";
  static constexpr std::string_view kSenderLine = "From. {0}";
  static constexpr int kPictureSide = 512;

  // ---- set in the template ----
  // Its first child is the name-tag button of work memos.
  Engine::Ref<Engine::Text> _sendUserNickName;
  Engine::Ref<Engine::GameObject> _replyBtn;
  Engine::Ref<Engine::GameObject> _deleteBtn;
  Engine::Ref<Engine::RawImage> _picture;
  Engine::Ref<ZurIduz_Desk_NameTag> _nameTag;

  GlimmetConfirmUI();
  GlimmetConfirmUI(const GlimmetConfirmUI& other);
  ~GlimmetConfirmUI() override;

  void OnDestroy() override;

  void ConfirmGlimmet(std::shared_ptr<GlimmetData> record, bool canReply);
  void ConfirmGlimmet(std::shared_ptr<GlimmetData> record, const std::string& senderName, bool canReply);
  void CheckWorkMemo(bool workMemo);
  void OnClickDetailNameBtn(ZurIduz_Desk_NameTag* nameTag);
  void OnClickDeleteBtn();
  void ResetUI();

  const std::string& SendUserNickName() const { return _senderNickName; }
  const std::string& SenderSeqNo() const { return _senderSeqNo; }
  const std::shared_ptr<GlimmetData>& CurrentData() const { return _currentData; }
  GlimmetStudio* Studio() const;

 private:
  void Prepare();

  Engine::Ref<GlimmetStudio> _glimmetStudio;
  std::shared_ptr<GlimmetData> _currentData;
  std::string _senderNickName;
  std::string _senderSeqNo;
};

}  // namespace Plimora
