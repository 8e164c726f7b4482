// AsyncFile: whole-file reads that keep the main loop running. ReadAllBytes hands the read to the
// engine's file thread and resumes the awaiting task on the main loop, in the frame after the read
// ended, with the bytes or the failure as a Status (InvalidArgument for an empty path, NotFound for
// a missing file, IoError for anything else the system refuses). A read still waiting when the
// engine shuts down (or a test resets it) ends its task cancelled. Reads run one at a time, in the
// order they were asked for. Call on the main thread.
//
//   Engine::Result<Engine::Bytes> file = co_await Engine::AsyncFile::ReadAllBytes(path);
//   if (!file) return Fail(file.status());
//   form.AddBinaryData("reportFile", *file, path.filename().string());
#pragma once

#include <filesystem>

#include "engine/async/Task.h"
#include "engine/base/Bytes.h"
#include "engine/base/Result.h"

namespace Engine {

class AsyncFile {
 public:
  static Task<Result<Bytes>> ReadAllBytes(std::filesystem::path path);
};

}  // namespace Engine
