// LetterCell: one letter in the letter box: the other side's picture and name ("To. " for a letter
// the user sent), how long ago it was sent, the first 25 characters of its text, the new mark of an
// unread received letter and, in edit mode, its tick box. A touch shows the letter and reports a
// received one read. Owned by its GameObject (the template kTemplate); main thread only.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "plimora/backend/MemoRecords.h"

namespace Plimora {

class LetterBoxUI;

class LetterCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/LetterCell";
  static constexpr std::size_t kCommentLength = 25;

  // ---- set on the template ----
  Engine::Ref<Engine::RawImage> profileImage;
  Engine::Ref<Engine::Text> userName;
  Engine::Ref<Engine::Text> receivedTime;
  Engine::Ref<Engine::Text> receivedComment;
  Engine::Ref<Engine::GameObject> newLetterImg;
  Engine::Ref<Engine::Toggle> checkBoxToggle;
  Engine::Ref<Engine::GameObject> checkBoxImg;

  int minutes = 60;
  int hours = 24;
  int days = 7;
  // Run on every change of the tick box.
  std::function<void()> selectAction;

  LetterCell();
  LetterCell(const LetterCell& other);
  ~LetterCell() override;

  void InitCell(const Network::Messageinfo& info);
  void ResetCell();
  void SetProfileImg(std::shared_ptr<Engine::Texture2D> texture);
  void OnClickCell();
  void OnClickCheckBox(bool isOn);
  void OnCheckBox(bool state);
  void OnNewLetter(bool state);
  void SetLetterBox(LetterBoxUI* box);

  bool IsSelect() const { return _isSelect; }
  const Network::Messageinfo& Info() const { return _info; }
  // "지금", minutes "분전", hours "시간전", days "일전", or "오래 전", from the send time (local
  // "yyyy-MM-ddTHH:mm:ss") to now.
  std::string ReceivedTime(std::chrono::system_clock::time_point now = std::chrono::system_clock::now()) const;
  // The first kCommentLength characters and "...", or the whole text when it is no longer.
  static std::string CutComment(std::string_view text);

 private:
  std::string _iconImgPath;
  std::string _glimmetFilePath;
  Engine::Ref<LetterBoxUI> _letterBox;
  bool _isSelect = false;
  Network::Messageinfo _info;
  Engine::EventHandle _tickHandle{};
};

}  // namespace Plimora
