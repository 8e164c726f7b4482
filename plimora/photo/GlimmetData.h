// GlimmetData: one custom emoji, the whole content that travels as the JSON file of a memo, a message
// or a work memo: the carrying memo, the avatar's outfit, background, music, emotion effect and the
// animation with its objects. emoji/GlimmetFile.h writes and reads it as the file "glimmet.glimmet";
// GlimmetStudio renders it. Plain records; any thread.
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
  // Absent parts render with the studio's defaults: no message, the template's look, "Idle".
  std::optional<MemoData> memoData;
  std::optional<AvatarSave> avatarInfo;
  std::string backGroundID;
  std::string musicID;
  std::string emotionPath;
  std::optional<GlimmetAnimationData> animationData;

  // Makes this an editing copy of source: the outfit, background, music and effect as they are, a
  // new animation with its own item list, and a new memo that keeps only the memo text.
  void CopyFrom(const GlimmetData& source) {
    avatarInfo = source.avatarInfo;
    backGroundID = source.backGroundID;
    emotionPath = source.emotionPath;
    musicID = source.musicID;
    if (source.animationData) {
      animationData = GlimmetAnimationData{source.animationData->animationID,
                                           source.animationData->items.value_or(
                                               std::vector<GlimmetAnimationitemData>{})};
    } else {
      animationData = GlimmetAnimationData{"Idle", std::nullopt};
    }
    MemoData memo;
    if (source.memoData) memo.info.memoTextContent = source.memoData->info.memoTextContent;
    memoData = std::move(memo);
  }
};
PLIMORA_JSON_RECORD(GlimmetData, memoData, avatarInfo, backGroundID, musicID, emotionPath, animationData)

}  // namespace Plimora
