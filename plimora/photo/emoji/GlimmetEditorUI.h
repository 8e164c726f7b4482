// GlimmetEditorUI: the custom emoji editor: five tabs (animation, object, effect, background, music)
// of cells built from the app's item table, editing a copy of the record it is given and showing
// every change at once in its own studio. The cells are built once, one entry per frame behind a
// loading view with its progress; every frame, an open tab without a choice selects the start
// record's choice again. Owned by its GameObject (part of the composer's template); main thread only.
//
//   co_await editor->InitRoutine(composer, record, [&] { composer->StartEditUI(); });
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "plimora/photo/GlimmetData.h"
#include "plimora/photo/emoji/GlimmetItemData.h"
#include "plimora/ui/HighlightButton.h"

namespace Plimora {

class GlimmetAnimationList;
class GlimmetItemList;
class GlimmetStudio;
class GlimmetUI;

class GlimmetEditorUI : public Engine::Behaviour {
 public:
  static constexpr std::string_view kProgressText = "편집 도구를 생성하는 중 입니다...{0}%";
  static constexpr int kPictureSide = 512;

  // ---- set in the template ----
  Engine::Ref<GlimmetAnimationList> animationList;
  std::vector<Engine::Ref<UI::HighlightButton>> menuBtns;
  std::vector<Engine::Ref<Engine::GameObject>> menuPanels;
  Engine::Ref<Engine::GameObject> _editorInitLoadingUI;
  Engine::Ref<Engine::Text> _editorInitProgressText;
  Engine::Ref<Engine::RawImage> _picture;

  GlimmetEditorUI();
  GlimmetEditorUI(const GlimmetEditorUI& other);
  ~GlimmetEditorUI() override;

  void OnDestroy() override;
  void Update() override;

  Engine::Routine InitRoutine(GlimmetUI* owner, std::shared_ptr<GlimmetData> record, std::function<void()> OnDone);
  void ApplyOverrideGlimmetData();
  void OnClickMenuBtn(int index) { SetEditorMenu(static_cast<editorMenu>(index)); }
  void SetEditorMenu(editorMenu tab);
  void UpdateMenu();
  void ResetUI();

  const std::shared_ptr<GlimmetData>& overrideGlimmetData() const { return _overrideGlimmetData; }
  const std::shared_ptr<GlimmetData>& OriginData() const { return _originData; }
  float InitProgress() const { return _initProgress; }
  editorMenu CurrentEditorMenu() const { return _currentEditorMenu; }
  const std::vector<Engine::Ref<GlimmetItemList>>& ItemLists() const { return _itemLists; }
  GlimmetStudio* Studio() const;

 private:
  void Prepare();
  Engine::Routine BuildCells(const GlimmetItemDataGroup& table);
  void ShowProgress(int done, int total);
  void SelectRecordCells(const GlimmetData& record);
  // The start record's choice of the open tab, when the tab has none.
  void ReselectOpenTab();

  Engine::Ref<GlimmetStudio> _glimmetStudio;
  Engine::Ref<GlimmetUI> owner;
  editorMenu _currentEditorMenu = editorMenu::Cnt;
  std::vector<Engine::Ref<GlimmetItemList>> _itemLists;
  float _initProgress = 0;
  bool _isInit = false;
  std::shared_ptr<GlimmetData> _originData;
  std::shared_ptr<GlimmetData> _overrideGlimmetData;
};

}  // namespace Plimora
