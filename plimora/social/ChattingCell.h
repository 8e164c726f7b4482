// ChattingCell: one line of the session chat log: the writer's name line (shown at the start of a
// run of one writer's lines), the speech bubble with the text, and an empty spacer above a new run.
// The template's look is other users' lines; the user's own lines align right in their own bubble
// with white text and no name. Both texts are user text and show without markup. Owned by its
// GameObject (pooled by the log, never destroyed while the overlay lives); main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "plimora/session/ChatData.h"

namespace Plimora {

class ChattingCell : public Engine::Behaviour {
 public:
  static constexpr const char* kTemplate = "Blueprints/UI/ChattingCell";

  // Set on the template.
  Engine::Ref<Engine::Text> _userNameText;
  Engine::Ref<Engine::Text> _content;
  Engine::Ref<Engine::Image> myTextImg;

  ChattingCell() = default;
  ChattingCell(const ChattingCell& other);

  const std::string& Name() const;
  const std::string& Content() const;
  Engine::RectTransform* Rect() const { return _rect.get(); }
  bool IsNameShown() const;
  bool IsSelfCell() const { return _isSelf; }
  Engine::GameObject* Blank() const { return blank.get(); }

  void Init(const ChatData& data, bool nameOn);
  // The cached nickname of that user; empty when the chat service no longer knows them.
  void SetNameText(std::int32_t userSeqNo);
  void ChangeToSelfChattingCell();
  void ResetCell();
  void ResizeCell(float width, float height);
  // Lays the cell out at that width and returns its height. Its layout groups rest in between: a
  // long log would otherwise have every cell's groups checked every frame.
  float LayOut(float width);

  void Awake() override;

 private:
  Engine::GameObject* NameLine() const;
  Engine::Image* Bubble() const;

  Engine::Ref<Engine::RectTransform> _rect;
  Engine::Ref<Engine::GameObject> blank;
  Engine::Ref<Engine::VerticalLayoutGroup> _layout;
  std::vector<Engine::Ref<Engine::LayoutGroup>> _layoutGroups;
  // The template's look of other users' lines.
  Engine::TextAnchor _otherAlignment = Engine::TextAnchor::UpperLeft;
  std::shared_ptr<Engine::Sprite> _otherBubble;
  Engine::Color _otherTextColor = Engine::Color::black();
  bool _isSelf = false;
};

}  // namespace Plimora
