// devbackend: runs the dev backend on loopback until SIGINT or SIGTERM.
//   devbackend [--port N] [--profile DIR] [--files DIR]
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

#include "apps/devbackend/DevBackend.h"

namespace {

struct Options {
  int port = 0;
  std::filesystem::path profile = Plimora::Dev::DevBackend::DefaultProfileFolder();
  std::filesystem::path files;
};

bool Parse(int argc, char** argv, Options& out) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // Each option takes a value, so a name in last place is refused here, before ++i could step
    // past the arguments. With "devbackend --port", argc is 2 and i is 1, so Parse returns false.
    if (i + 1 >= argc) return false;
    std::string value = argv[++i];
    if (arg == "--port") {
      char* end = nullptr;
      long port = std::strtol(value.c_str(), &end, 10);
      // Text left over after the digits refuses the value: "80x" stops at the x. The range is
      // tested on the long, before the cast to int, so 70000 is refused too.
      if (*end != '\0' || port < 0 || port > 65535) return false;
      out.port = int(port);
    } else if (arg == "--profile") {
      out.profile = value;
    } else if (arg == "--files") {
      out.files = value;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!Parse(argc, argv, options)) {
    std::cerr << "usage: devbackend [--port N] [--profile DIR] [--files DIR]\n";
    return 2;
  }
  // Blocked before any thread starts, so that only sigwait below receives them.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  Plimora::Dev::DevBackend backend;
  // An empty path skips the profile; a profile that does not load ends the run before anything is
  // served.
  if (!options.profile.empty() && !backend.LoadProfile(options.profile)) return 1;
  if (!options.files.empty()) backend.ServeFiles("files/", options.files);
  if (!backend.Start(options.port)) return 1;
  // std::endl flushes, so a reader on a pipe gets the address before main blocks below.
  std::cout << backend.BaseUrl() << std::endl;

  int received = 0;
  // A signal that came during the start stayed pending under the mask and is taken here at once.
  sigwait(&signals, &received);
  backend.Stop();
  return 0;
}
