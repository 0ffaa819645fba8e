// The application's version string.
#include "engine/platform/AppVersion.h"

#include "engine/platform/Platform.h"

namespace engine {

std::string AppVersion::String() {
    return "1.0." + std::to_string(Platform::BuildNumber());
}

}  // namespace engine
