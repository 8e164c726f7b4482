// PhoneServices: what the stand-in phone services (gallery picker, permission dialogs, file picker,
// share sheet, image cropper) hold between the app's calls and the driver's answers. One
// process-wide instance under one lock, cleared when the engine resets. Internal to
// engine/platform; any thread.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/FilePicker.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/ImageCropper.h"
#include "engine/platform/Permission.h"
#include "engine/platform/ShareSheet.h"

namespace Engine {

struct PhoneServices {
  struct GalleryPick {
    GalleryPickRequest request;
    Gallery::MultiPickCallback callback;
  };
  struct PermissionAsk {
    std::string name;
    Permission::Callback callback;
  };
  struct FilePick {
    std::vector<std::string> extensions;
    FilePicker::PickCallback callback;
  };
  struct Crop {
    std::shared_ptr<Texture2D> image;
    ImageCropper::CropCallback callback;
  };

  std::mutex mutex;
  bool mixedMediaPicker = true;
  std::optional<GalleryPick> galleryPick;
  std::map<std::string, PermissionResult> permissions;  // what the phone remembers
  std::vector<PermissionAsk> permissionAsks;
  std::optional<FilePick> filePick;
  std::optional<ShareSheet> share;
  ShareSheet::Callback shareCallback;
  std::optional<Crop> crop;

  // Locks nothing itself: callers take `mutex`.
  static PhoneServices& Get();

  // The phone answers on a thread of its own; the app hears it on the main thread at the start of
  // the next frame, as the services' callbacks arrive on a device. Returns once the answer is queued.
  static void Answer(std::function<void()> toApp);
};

}  // namespace Engine
