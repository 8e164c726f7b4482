// ResourceCopy: the copy of a state's local file (picture, video, model, point file) into the "res"
// folder of the space being saved, leaving only the file name in the record. Free function; main
// thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace ZARARezaz {

struct ResourceData;

// Nothing unless the resource is local. A source read from a scene file (sourceFolder set) is taken
// only from sourceFolder's "res"; an empty sourceFolder takes the source as the path it is. The file
// is copied over an older one unless it is that very file; a missing file copies nothing. After
// the call the source lies in `folder`, and sourceFolder says so.
// The file a model or point-set state names under the space folder, when it exists.
std::optional<std::string> ExistingResourceFile(const ResourceData* data, const std::filesystem::path& folder);

void CopyLocalResource(ResourceData& data, const std::filesystem::path& folder, std::filesystem::path& sourceFolder);

}  // namespace ZARARezaz
