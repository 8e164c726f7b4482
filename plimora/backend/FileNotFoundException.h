// FileNotFoundException: an operation was handed the path of a file that is not there; carries the
// path. A value; any thread.
#pragma once

#include <stdexcept>
#include <string>

namespace Plimora::Network {

class FileNotFoundException : public std::runtime_error {
 public:
  FileNotFoundException(const std::string& message, std::string fileName)
      : std::runtime_error(message), fileName(std::move(fileName)) {}

  std::string fileName;
};

}  // namespace Plimora::Network
