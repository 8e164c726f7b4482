// GlimmetData: one custom emoji, the whole content that travels as the JSON file of a memo, a message
// or a work memo: the carrying memo, the avatar's outfit, background, music, emotion effect and the
// animation with its objects. So far the record alone; the studio that renders it comes with the
// photo studio's own work. Plain records read and written by the JSON reader; any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "plimora/backend/AvatarRecords.h"
#include "plimora/social/MemoData.h"

namespace Plimora {

struct GlimmetAnimationitemData {
  // An object template below "Blueprints/GlimmetObject/".
  std::string animationItemID;
  // The avatar part the object hangs on; empty for the avatar's root.
  std::string applyBoneName;
  bool isdependencyObject = false;
};
PLIMORA_JSON_RECORD(GlimmetAnimationitemData, animationItemID, applyBoneName, isdependencyObject)

struct GlimmetAnimationData {
  // An emotion ("Idle"), an emotion with a variant ("Happy_03"), or "category/animation".
  std::string animationID;
  std::optional<std::vector<GlimmetAnimationitemData>> items;
};
PLIMORA_JSON_RECORD(GlimmetAnimationData, animationID, items)

struct GlimmetData {
  MemoData memoData;
  AvatarSave avatarInfo;
  std::string backGroundID;
  std::string musicID;
  std::string emotionPath;
  GlimmetAnimationData animationData;
};
PLIMORA_JSON_RECORD(GlimmetData, memoData, avatarInfo, backGroundID, musicID, emotionPath, animationData)

}  // namespace Plimora
