// GlimmetItemData: one entry of the custom emoji editor's item table, and GlimmetItemDataGroup, the
// table itself, a data asset delivered with the app ("_Local/Data/GlimmetItemDataGroup"), entries in
// display order. Plain records; main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "plimora/photo/GlimmetData.h"

namespace Plimora {

// The editor's tabs; Cnt is no tab (the editor before its first opening).
enum class editorMenu { AvatarAni = 0, Object = 1, Effect = 2, BG = 3, Music = 4, Cnt = 5 };

struct GlimmetItemData {
  // The animation, background or music id; for objects and effects what the record is matched by.
  std::string itemID;
  editorMenu itemMenu = editorMenu::Cnt;
  // Animations: the category list the cell goes into.
  int AnimationKind = -1;
  // Music: which of the cell's pictures shows.
  int MusicKind = -1;
  std::vector<GlimmetAnimationitemData> glimmetObjectData;
  std::string glimmetEmotionPath;
  std::string animCat;
};

class GlimmetItemDataGroup : public Engine::Object {
 public:
  static constexpr const char* kPath = "_Local/Data/GlimmetItemDataGroup";

  GlimmetItemDataGroup() : Engine::Object("GlimmetItemDataGroup") {}

  std::vector<GlimmetItemData> glimmetItemData;

  // The table the app ships, registered as a built-in asset.
  static void Register();
  static std::shared_ptr<GlimmetItemDataGroup> Shipped();
};

}  // namespace Plimora
