// PersonalMemoCell: one card of the memo inventory: the sender's nickname with either the note's
// text or its custom emoji, rendered live by a studio of the card's own into the card's picture.
// Owned by its GameObject (the template kTemplate); main thread only.
//
//   cell->ShowTextMemoView(memo);       // text face
//   cell->ShowGlimmetView(record);      // emoji face; the sender from record->memoData
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/photo/GlimmetData.h"
#include "plimora/social/MemoData.h"

namespace Plimora {

class GlimmetStudio;

class PersonalMemoCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/PersonalMemoCell";
  static constexpr int kPictureSide = 256;

  // ---- set on the template ----
  Engine::Ref<Engine::Text> _senderName;
  Engine::Ref<Engine::Text> _textMemoContent;
  Engine::Ref<Engine::GameObject> _textMemoObj;
  Engine::Ref<Engine::GameObject> _glimmetMemoObj;
  // Shows the studio's picture on the emoji face.
  Engine::Ref<Engine::RawImage> _picture;

  PersonalMemoCell();
  PersonalMemoCell(const PersonalMemoCell& other);
  ~PersonalMemoCell() override;

  void OnDestroy() override;

  void ShowTextMemoView(const MemoData& textMemoData);
  void ShowGlimmetView(std::shared_ptr<GlimmetData> glimmetMemoData);
  void Clear();
  void SetSenderName(const std::string& nickName);
  void SetMemoContent(const std::string& content);
  GlimmetStudio* Studio() const;

 private:
  Engine::Ref<GlimmetStudio> _glimmetStudio;
};

}  // namespace Plimora
