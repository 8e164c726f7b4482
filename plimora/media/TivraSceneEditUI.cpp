#include "plimora/media/TivraSceneEditUI.h"

namespace Plimora {

void TivraSceneEditUI::Awake() {
  const Engine::Ref<TivraSceneEditUI> self(this);
  for (bool emotions : {true, false})
    if (Engine::Toggle* tab = (emotions ? avatarToggle : frameToggle).get())
      tab->onValueChanged.AddListener([self, emotions](bool on) {
        if (self) self->OnTab(emotions, on);
      });
}

void TivraSceneEditUI::OnTab(bool emotions, bool on) {
  TivraShortsScrollUI* list = (emotions ? avatarScroll : frameScroll).get();
  if (!list) return;
  if (!on) {
    list->Close();
  } else if (emotions) {
    ShowEmotions();
  } else {
    ShowFrames();
  }
}

void TivraSceneEditUI::Create() {
  gameObject()->SetActive(true);
  if (avatarToggle) avatarToggle->SetIsOn(true);
  ShowEmotions();
}

void TivraSceneEditUI::ShowEmotions() {
  if (!avatarScroll) return;
  avatarScroll->Create(true);
  if (isRegistAvatarEvent) return;
  isRegistAvatarEvent = true;
  const Engine::Ref<TivraSceneEditUI> self(this);
  for (TivraShortsEmotionItem* entry : avatarScroll->EmotionItems()) {
    const Engine::Ref<TivraShortsEmotionItem> from(entry);
    entry->OnSelect = [self, from](bool on) {
      if (self && from) self->OnEmotion(on, from->GetEmotionInfo());
    };
  }
}

void TivraSceneEditUI::ShowFrames() {
  if (!frameScroll) return;
  frameScroll->Create(false);
  if (isRegistFrameEvent) return;
  isRegistFrameEvent = true;
  const Engine::Ref<TivraSceneEditUI> self(this);
  for (const Engine::Ref<TivraShortsFrameItem>& entry : frameScroll->frameItems)
    if (entry)
      entry->OnSelect = [self](const TivraShortFrameInfo& frame) {
        if (self && self->OnChangeFrame) self->OnChangeFrame(frame);
      };
}

// Switching one emotion on switches the one before off first; that one hands on the emotion now on.
void TivraSceneEditUI::OnEmotion(bool on, const TivraShortEmotionInfo& emotion) {
  if (!OnChangeEmotion) return;
  if (on) {
    OnChangeEmotion(emotion);
    return;
  }
  const TivraShortsEmotionItem* still = FindActiveEmotionToggle();
  OnChangeEmotion(still ? std::optional(still->GetEmotionInfo()) : std::nullopt);
}

TivraShortsEmotionItem* TivraSceneEditUI::FindActiveEmotionToggle() const {
  if (!avatarScroll) return nullptr;
  for (TivraShortsEmotionItem* entry : avatarScroll->EmotionItems())
    if (Engine::Toggle* toggle = entry->GetToggle(); toggle && toggle->isOn()) return entry;
  return nullptr;
}

void TivraSceneEditUI::Refresh() {
  if (TivraShortsEmotionItem* on = FindActiveEmotionToggle()) on->GetToggle()->SetIsOn(false);
  if (!frameScroll) return;
  // The default first: the frames' group keeps one on.
  for (bool isDefault : {true, false})
    for (const Engine::Ref<TivraShortsFrameItem>& entry : frameScroll->frameItems)
      if (entry && entry->GetToggle() && entry->GetInfo().isDefault == isDefault) entry->GetToggle()->SetIsOn(isDefault);
}

}  // namespace Plimora
