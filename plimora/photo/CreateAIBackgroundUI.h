// CreateAIBackgroundUI: the editor's AI background page: the user picks a mood and one of its
// themes from the backend's lists, sees the pictures made for the pair and puts the picked one
// (the first when none was tapped) behind the avatar. AIBackgroundMoodUI and AIBackgroundThemeUI
// are its two lists; the themes of a mood go half into the top row, the rest into the bottom row.
// Owned by their GameObjects; main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "plimora/backend/AIImageRecords.h"

namespace Plimora {

class AIBackgroundThemeUI;
class CreateAIBackgroundUI;

class AIBackgroundMoodUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> contentsArea;  // with the moods' toggle group
  Engine::Ref<Engine::GameObject> item;         // the AIBackgroundItem template
  Engine::Ref<AIBackgroundThemeUI> themeUI;

  Engine::Task<> Create();
  void Clear();
};

class AIBackgroundThemeUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Transform> contentsArea;  // with the themes' toggle group
  Engine::Ref<Engine::Transform> topArea;
  Engine::Ref<Engine::Transform> bottomArea;
  Engine::Ref<Engine::GameObject> item;
  Engine::Ref<CreateAIBackgroundUI> page;
  std::int32_t moodIdx = -1;

  Engine::Task<> InitItems(std::int32_t idx, std::string moodName);
  void Clear();
};

class CreateAIBackgroundUI : public Engine::Behaviour {
 public:
  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::GameObject> selectUI;
  Engine::Ref<AIBackgroundMoodUI> moodUI;
  Engine::Ref<AIBackgroundThemeUI> themeUI;
  Engine::Ref<Engine::Button> confirmButton;
  Engine::Ref<Engine::GameObject> createUI;
  Engine::Ref<Engine::Text> selectMoodText;
  Engine::Ref<Engine::Text> selectThemeText;
  Engine::Ref<Engine::ScrollRect> scrollRect;
  Engine::Ref<Engine::Transform> contentsArea;  // with the pictures' toggle group
  Engine::Ref<Engine::GameObject> item;         // the AIImageItem template
  Engine::Ref<Engine::Button> backButton;
  Engine::Ref<Engine::Button> useButton;

  void Awake() override;
  void Show();
  void ChangeMode(bool state);
  void SelectCompleted(std::int32_t moodIdx, std::string moodName, std::int32_t themeIdx, std::string themeName);

  std::int32_t MoodSeqNo() const { return moodSeqNo; }
  std::int32_t ThemeSeqNo() const { return themeSeqNo; }
  const std::string& SelectImageURL() const { return selectImageURL; }

 private:
  Engine::Task<> FetchPictures();
  Engine::Task<> Use();
  void ClearLists();

  std::int32_t moodSeqNo = -1;
  std::int32_t themeSeqNo = -1;
  std::vector<Network::AIImage> imageList;
  std::string selectImageURL;
};

}  // namespace Plimora
