/*
 * Saves a video by copying its local resource into the given folder; without data nothing happens.
 */
#include "plimora/space/VideoStructure.h"

#include "plimora/space/ResourceCopy.h"
#include "plimora/space/ResourceData.h"

namespace ZARARezaz {

void VideoStructure::Save(const std::filesystem::path& folder) {
  if (data) CopyLocalResource(*data, folder, sourceFolder);
}

}  // namespace ZARARezaz
