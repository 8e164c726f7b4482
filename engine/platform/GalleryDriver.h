// GalleryDriver: the user's side of the Gallery picker in a headless run: what the open picker
// offers, the files the user chooses or the cancel, and whether the phone's picker can mix media
// kinds. Answers are given on the phone's thread and reach the app's callback in the next frame;
// the picker is closed (no longer busy) as soon as the answer is given. Cleared when the engine
// resets. Any thread.
//
//   ASSERT_TRUE(Engine::GalleryDriver::OpenPick());
//   Engine::GalleryDriver::PickFiles({photoPath});
//   engine.Frames(1);
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Gallery.h"

namespace Engine {

class GalleryDriver {
 public:
  static std::optional<GalleryPickRequest> OpenPick();
  // The user chooses files that exist; a single-file picker takes the first. False, and the
  // picker stays open, when none is open or a file is missing or of a kind the picker does not offer.
  static bool PickFiles(const std::vector<std::string>& paths);
  // The user closes the picker without a choice. False when none is open.
  static bool Cancel();
  static void SetCanSelectMultipleMediaTypes(bool can);
};

}  // namespace Engine
