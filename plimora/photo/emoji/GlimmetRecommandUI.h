// GlimmetRecommandUI: the composer's recommendation panel: the large studio showing the current
// custom emoji, its message field and the list of five alternatives built from the entity groups and
// the emotion of the memo text; tapping an alternative shows it large, tapping it again returns to
// the emoji the panel started from. Owned by its GameObject (part of the composer's template); main
// thread only.
//
//   panel->Init();
//   panel->entities = autoEmoji.entities; panel->emotionIndex = autoEmoji.emotionIndex;
//   panel->RecommandGlimmets();
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RawImage.h"
#include "plimora/photo/GlimmetData.h"
#include "plimora/photo/emoji/GlimmetEntities.h"
#include "plimora/photo/emoji/GlimmetRandom.h"
#include "plimora/photo/emoji/MappingTable.h"

namespace Plimora {

class GlimmetRecommandList;
class GlimmetStudio;

class GlimmetRecommandUI : public Engine::Behaviour {
 public:
  static constexpr int kPictureSide = 512;

  // ---- set in the template ----
  Engine::Ref<GlimmetRecommandList> _glimmetRecommandList;
  Engine::Ref<Engine::InputField> _recommandInputField;
  Engine::Ref<Engine::RawImage> _picture;

  // ---- handed over by the composer ----
  GlimmetEntities entities;
  int emotionIndex = GlimmetEntities::kIdle;

  GlimmetRecommandUI();
  GlimmetRecommandUI(const GlimmetRecommandUI& other);
  ~GlimmetRecommandUI() override;

  void OnDestroy() override;

  // Reads the three tables; false (logged) when one does not read.
  bool Init();
  void RecommandGlimmets();
  void SetText(const std::string& text);
  void ActiveInputField();
  void ResetOriginData();
  void SetRecommandData(std::shared_ptr<GlimmetData> record);
  void ReturnToOriginData();
  void SelectCurrentRecommand();
  void RefreshUI();
  void ResetUI();

  std::shared_ptr<GlimmetData> glimmetData() const;
  GlimmetStudio* recommandGlimmetStudio() const;
  const std::shared_ptr<GlimmetData>& originData() const { return _originData; }
  const MappingTable& Table() const { return MT; }
  // Tests hand in a seeded draw.
  void SetRandom(GlimmetRandom random) { random_ = std::move(random); }

 private:
  void Prepare();

  MappingTable MT;
  GlimmetRandom random_;
  Engine::Ref<GlimmetStudio> _recommandGlimmetStudio;
  std::shared_ptr<GlimmetData> _originData;
};

}  // namespace Plimora
