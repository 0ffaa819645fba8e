// The application's version string, from the build.
#pragma once

#include <string>

namespace engine {

class AppVersion {
  public:
    // Major and minor of the release, then the build number: "1.0." + Platform::BuildNumber().
    static std::string String();
};

}  // namespace engine
