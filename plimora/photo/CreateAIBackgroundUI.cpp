/*
 * Runs a picker in two steps: mood and theme lists first, then the pictures of the chosen pair.
 * Switching a mood on loads its themes, and switching a theme on reports the pair through
 * SelectCompleted, which unlocks the confirm button. Confirming fetches the pictures and flips the
 * page from selectUI to createUI. The coroutines take a Ref to their own object before the first
 * co_await and test it afterwards, since the object may be gone when the reply comes.
 */
#include "plimora/photo/CreateAIBackgroundUI.h"

#include "engine/core/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ToggleGroup.h"
#include "plimora/backend/MiboNetworkManager.h"
#include "plimora/photo/AIBackgroundItem.h"
#include "plimora/photo/AIImageItem.h"
#include "plimora/photo/MiboPhotoAvatarArea.h"
#include "plimora/photo/MiboPhotoDataManager.h"
#include "plimora/photo/MiboPhotoUtility.h"

namespace Plimora {
namespace {

// Walks from the last child to the first, because DestroyImmediate shortens the list at once: a
// forward walk over A, B, C would remove A and C and leave B.
void DestroyChildren(const Engine::Ref<Engine::Transform>& parent) {
  if (!parent) return;
  for (int i = parent->childCount() - 1; i >= 0; --i) Engine::DestroyImmediate(parent->GetChild(i)->gameObject());
}

Engine::ToggleGroup* GroupOf(const Engine::Ref<Engine::Transform>& holder) {
  return holder ? holder->gameObject()->GetComponent<Engine::ToggleGroup>() : nullptr;
}

// Null when the template or parent is unset, or when the copy carries no AIBackgroundItem; the
// callers end their loop on it.
AIBackgroundItem* MakeEntry(const Engine::Ref<Engine::GameObject>& templateObject, Engine::Transform* parent) {
  if (!templateObject || !parent) return nullptr;
  Engine::GameObject* made = Engine::Instantiate(templateObject.get(), parent, false);
  made->SetActive(true);
  return made->GetComponent<AIBackgroundItem>();
}

}  // namespace

// ---- moods ----

Engine::Task<> AIBackgroundMoodUI::Create() {
  const Engine::Ref<AIBackgroundMoodUI> self(this);
  std::optional<std::vector<Network::AIImageMoodItem>> moods =
      co_await Network::MiboNetworkManager::Instance().GetAiImageMoodList();
  if (!self || !moods) co_return;
  bool first = true;
  for (const Network::AIImageMoodItem& mood : *moods) {
    AIBackgroundItem* entry = MakeEntry(item, contentsArea.get());
    if (!entry) break;
    // The first mood is added switched on, so its callback loads that mood's themes without a tap.
    entry->Add(GroupOf(contentsArea), mood.aiImageMoodSeqNo, mood.aiImageMoodName.value_or(""),
               mood.aiImageMoodEnglishName.value_or(""), first, [self](std::int32_t seqNo, std::string name) {
                 if (self && self->themeUI) self->themeUI->InitItems(seqNo, std::move(name)).Forget();
               });
    first = false;
  }
}

void AIBackgroundMoodUI::Clear() { DestroyChildren(contentsArea); }

// ---- themes ----

Engine::Task<> AIBackgroundThemeUI::InitItems(std::int32_t idx, std::string moodName) {
  const Engine::Ref<AIBackgroundThemeUI> self(this);
  moodIdx = idx;
  // The old mood's themes go before the request, so none of them can be picked while the new list
  // is on its way.
  Clear();
  std::optional<std::vector<Network::AIImageThemeItem>> themes =
      co_await Network::MiboNetworkManager::Instance().GetAiImageThemeList(idx);
  if (!self || !themes) co_return;
  // Integer division gives the odd theme to the bottom row: 7 themes split into 3 and 4, and a
  // single one goes to the bottom.
  const std::size_t top = themes->size() / 2;
  for (std::size_t i = 0; i < themes->size(); ++i) {
    const Network::AIImageThemeItem& theme = (*themes)[i];
    AIBackgroundItem* entry = MakeEntry(item, (i < top ? topArea : bottomArea).get());
    if (!entry) break;
    // Both rows use the toggle group of contentsArea, so they form one choice. The themes start
    // switched off, which keeps the page without a pair until the user picks.
    entry->Add(GroupOf(contentsArea), theme.aiImageThemeSeqNo, theme.aiImageThemeName.value_or(""),
               theme.aiImageThemeEnglishName.value_or(""), false,
               [self, mood = idx, moodName](std::int32_t seqNo, std::string name) {
                 if (self && self->page) self->page->SelectCompleted(mood, moodName, seqNo, std::move(name));
               });
  }
}

void AIBackgroundThemeUI::Clear() {
  DestroyChildren(topArea);
  DestroyChildren(bottomArea);
}

// ---- page ----

void CreateAIBackgroundUI::Awake() {
  const Engine::Ref<CreateAIBackgroundUI> self(this);
  const auto bind = [](const Engine::Ref<Engine::Button>& button, std::function<void()> action) {
    if (!button) return;
    // Replacing the listeners leaves the button with one action, even if it was bound before.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
  };
  bind(closeButton, [self] {
    if (!self) return;
    self->ClearLists();
    self->gameObject()->SetActive(false);
  });
  bind(confirmButton, [self] {
    if (self) self->FetchPictures().Forget();
  });
  bind(backButton, [self] {
    if (self) self->Show();
  });
  bind(useButton, [self] {
    if (self) self->Use().Forget();
  });
}

void CreateAIBackgroundUI::ClearLists() {
  if (moodUI) moodUI->Clear();
  if (themeUI) themeUI->Clear();
}

void CreateAIBackgroundUI::Show() {
  gameObject()->SetActive(true);
  // Create only appends moods, so the lists must be empty before ChangeMode starts it.
  ClearLists();
  if (useButton) useButton->SetInteractable(false);
  ChangeMode(true);
}

// Entering the result step forgets the pair, so a return finds -1 in both numbers and keeps the
// confirm button locked. FetchPictures therefore calls this only after its request has used them.
void CreateAIBackgroundUI::ChangeMode(bool state) {
  if (selectUI) selectUI->SetActive(state);
  if (createUI) createUI->SetActive(!state);
  if (state) {
    if (moodUI) moodUI->Create().Forget();
    if (confirmButton) confirmButton->SetInteractable(moodSeqNo >= 0 && themeSeqNo >= 0);
  } else {
    moodSeqNo = -1;
    themeSeqNo = -1;
  }
}

void CreateAIBackgroundUI::SelectCompleted(std::int32_t moodIdx, std::string moodName, std::int32_t themeIdx,
                                           std::string themeName) {
  moodSeqNo = moodIdx;
  themeSeqNo = themeIdx;
  if (selectMoodText) selectMoodText->SetText(std::move(moodName));
  if (selectThemeText) selectThemeText->SetText(std::move(themeName));
  if (confirmButton) confirmButton->SetInteractable(true);
}

Engine::Task<> CreateAIBackgroundUI::FetchPictures() {
  const Engine::Ref<CreateAIBackgroundUI> self(this);
  if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
  // ClearLists does not cover this area, so the pictures of the last fetch are removed here.
  DestroyChildren(contentsArea);
  imageList.clear();
  std::optional<std::vector<Network::AIImage>> pictures =
      co_await Network::MiboNetworkManager::Instance().GetAiImageList(moodSeqNo, themeSeqNo);
  if (!self || !pictures) co_return;
  imageList = std::move(*pictures);
  // A pair without pictures leaves the page on the selection step with its pair intact, so another
  // theme can be tried.
  if (imageList.empty()) co_return;
  ChangeMode(false);
  bool first = true;
  for (const Network::AIImage& picture : imageList) {
    if (!item || !contentsArea) break;
    Engine::GameObject* made = Engine::Instantiate(item.get(), contentsArea.get(), false);
    made->SetActive(true);
    // The Add tasks are not awaited, so one slow picture does not hold up the others. The first
    // cell is added switched on; the first address handed over unlocks the use button.
    if (auto* cell = made->GetComponent<AIImageItem>())
      cell->Add(contentsArea.get(), picture.aiImageFilePath.value_or(""), first, [self](std::string url) {
            if (!self) return;
            self->selectImageURL = std::move(url);
            if (self->useButton) self->useButton->SetInteractable(true);
          })
          .Forget();
    first = false;
  }
}

Engine::Task<> CreateAIBackgroundUI::Use() {
  const Engine::Ref<CreateAIBackgroundUI> self(this);
  std::string address = selectImageURL;
  // Falls back to the head of the list while no cell has handed over an address.
  if (address.empty() && !imageList.empty()) address = imageList.front().aiImageFilePath.value_or("");
  std::shared_ptr<Engine::Sprite> picture = co_await MiboPhotoUtility::GetImage(address);
  if (!self) co_return;
  MiboPhotoAvatarArea* area = MiboPhotoDataManager::Instance().GetAvatarArea();
  // The background and its flag change together or not at all; the page closes in either case.
  if (picture && area) {
    area->SetBackgroundImage(std::move(picture));
    MiboPhotoDataManager::Instance().SetIsSelectedExternalBackground(true);
  }
  gameObject()->SetActive(false);
}

}  // namespace Plimora
