/*
 * Hands the component's resource to CopyLocalResource on save; with no `data` nothing is copied.
 */
#include "plimora/space/ImageStructure.h"

#include "plimora/space/ResourceCopy.h"
#include "plimora/space/ResourceData.h"

namespace ZARARezaz {

void ImageStructure::Save(const std::filesystem::path& folder) {
  if (data) CopyLocalResource(*data, folder, sourceFolder);
}

}  // namespace ZARARezaz
