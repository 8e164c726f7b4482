// KeywordCell: a keyword chip under a pet's bubble; a click on it raises onClickEvent. Owned by its
// GameObject; main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Plimora {

class KeywordCell : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Text> keywordText;
  Engine::Ref<Engine::Button> selectButton;
  Engine::Ref<Engine::Image> image;
  std::int32_t mesageSeqNo = 0;
  Engine::Event<KeywordCell*> onClickEvent;

  KeywordCell() = default;
  KeywordCell(const KeywordCell& other) = default;

  void Awake() override {
    const Engine::Ref<KeywordCell> self(this);
    if (selectButton) selectButton->onClick.AddListener([self] {
        if (self) self->onClickEvent.Invoke(self.get());
      });
  }
  std::string Text() const { return keywordText ? keywordText->text() : std::string(); }
};

}  // namespace Plimora
