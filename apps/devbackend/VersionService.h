// VersionService: the version side of the default profile — the newest app version and the
// resource-bundle list of version.json, whose sizes and checksums follow the bundle files the
// backend actually serves. Owned by the Profile; const methods, any thread.
#pragma once

#include <string>

#include "apps/devbackend/JsonFile.h"
#include "apps/devbackend/ProfileSettings.h"
#include "apps/devbackend/RecordedRequest.h"
#include "apps/devbackend/Reply.h"

namespace Plimora::Dev {

class DevBackend;

class VersionService {
public:
  VersionService(const ProfileSettings& settings, const DevBackend& backend);

  Status Load(const Json& version, const std::string& where);
  // "Version/GetNewestVersionResource"
  Reply Newest(const RecordedRequest& request) const;
  // "Version/GetVersionResource": the same list; the running version must be sent.
  Reply ForVersion(const RecordedRequest& request) const;

private:
  Json ResourceList() const;
  Reply Refused(const std::string& message) const;

  const ProfileSettings& settings_;
  const DevBackend& backend_;
  Json version_;
};

}  // namespace Plimora::Dev
