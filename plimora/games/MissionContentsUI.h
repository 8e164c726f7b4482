// MissionContentsUI: the mission panel's row list: the rows of the selected type, laid out in
// columns that are its pages (kPageWidth apart), with the left and right buttons and "page/pages".
// A changed list of the selected type rebuilds the rows; while the frame is hidden the list is
// empty and a change only notes the type. Owned by its GameObject inside MissionCommonUI; main thread.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "plimora/games/MissionTypeCode.h"

namespace Plimora {

class MissionScrollItem;

class MissionContentsUI : public Engine::Behaviour {
 public:
  static constexpr float kPageWidth = 1039;

  // Set on the template.
  Engine::Ref<Engine::RectTransform> contentsArea;
  Engine::Ref<MissionScrollItem> item;  // the row template
  Engine::Ref<Engine::Button> leftButton;
  Engine::Ref<Engine::Button> rightButton;
  Engine::Ref<Engine::Text> pageText;

  MissionContentsUI() = default;
  MissionContentsUI(const MissionContentsUI& other);

  // The frame's tab picks the type whose lists are shown; a list of another type that comes in
  // (the panel's first loads, say) leaves the rows alone.
  void SelectCode(MissionTypeCode code) { selectedCode = code; }
  Engine::Routine ChangeItems();
  void SetContents();
  void ListUpdate(int pageNo);
  // The page count; column is the rows of one column.
  int GetColumnAndRow(int& column);

  MissionTypeCode CurrentCode() const { return currentCode; }
  int Page() const { return isPage; }
  int MaxPage() const { return maxPage; }
  const std::vector<Engine::Ref<MissionScrollItem>>& Rows() const { return objectList; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnMissionTypeChanged(MissionTypeCode code);
  void ClearRows();

  std::vector<Engine::Ref<MissionScrollItem>> objectList;
  int isPage = 0;
  int maxPage = 0;
  MissionTypeCode currentCode = MissionTypeCode::Daily;
  MissionTypeCode selectedCode = MissionTypeCode::Daily;
  Engine::EventHandle typeChanged_ = 0;
  Engine::EventHandle left_ = 0, right_ = 0;
  bool subscribed_ = false;
};

}  // namespace Plimora
