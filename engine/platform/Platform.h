// Device and build facts: screen size and density, memory, processors, build number, assets folder.
#pragma once

#include <filesystem>

namespace engine {

class Platform {
  public:
    // Screen size in pixels; 1080 x 1920 (the portrait reference) until the renderer sets the real one.
    static int ScreenWidth();
    static int ScreenHeight();
    static void SetScreenSize(int width, int height);
    // Dots per inch; 96 when unknown (the renderer sets it when the display reports one).
    static float Dpi();
    static void SetDpi(float dpi);

    // Physical memory in MB; 0 when it cannot be read.
    static int SystemMemoryMB();
    // Logical processors, at least 1.
    static int ProcessorCount();
    // The build-time constant VANTOR_BUILD_NUMBER; 0 when it is not a whole number.
    static int BuildNumber();
    // $VANTOR_ASSETS when it names a folder, else an "assets" folder beside the executable, else the
    // source tree's assets folder (VANTOR_SOURCE_ASSETS).
    static std::filesystem::path AssetsFolder();
};

}  // namespace engine
