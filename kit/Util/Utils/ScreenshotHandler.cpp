// Camera capture at the next drawn frame.
#include "kit/Util/Utils/ScreenshotHandler.h"

#include <fstream>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraCapture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILayout.h"
#include "framework/Utils/ZunUtils.h"

namespace Tarnel {

// Arms a one-shot render pass that captures a camera. TakeScreenshot records the size and adds the
// pass, and Capture runs from it, disarms, renders, optionally writes a PNG and passes the texture
// on. A nonzero _pass means a pass is registered.
void ScreenshotHandler::TakeScreenshot(int width, int height) {
    _width = width;
    _height = height;
    _takeScreenshotOnNextFrame = true;
    // A second request before the capture only replaces the size, so one picture is taken at the
    // latest size.
    if (_pass) return;
    // The pass holds a Ref rather than a bare this, and does nothing if the component is gone.
    engine::Ref<ScreenshotHandler> self(this);
    _pass = engine::Renderer::AddPass(engine::UILayout::kDrawOrder - 1, [self](engine::Renderer&) {
        if (self) self->Capture();
    });
}

void ScreenshotHandler::Capture() {
    if (!_takeScreenshotOnNextFrame) return;
    _takeScreenshotOnNextFrame = false;
    // Disarmed before the callback runs, so the callback can call TakeScreenshot and register a
    // new pass.
    engine::Renderer::RemovePass(_pass);
    _pass = 0;
    if (!_cam) {
        engine::Debug::LogError("ScreenshotHandler has no camera to capture");
        return;
    }
    std::shared_ptr<engine::Texture> tex = engine::CameraCapture::Render(*_cam, _width, _height);
    if (!tex) return;
    if (!_fileSave.empty()) {
        if (!engine::DataFolder::IsSafeFileName(_fileSave) || _fileSave.find("..") != std::string::npos) {
            engine::Debug::LogError("Screenshot file name \"" + _fileSave +
                                    "\" refused: a name in the data folder, without separators or \"..\"");
        } else {
            const auto file = engine::DataFolder::Path() / _fileSave;
            const std::vector<uint8_t> png = Orvik::ZunUtils::EncodeToPNG(*tex);
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
            // Closing flushes the buffer, so a late write error shows in the stream state tested
            // next.
            out.close();
            if (png.empty() || !out)
                engine::Debug::LogError("Screenshot could not be written to " + file.string());
        }
    }
    // Reached even when the file was refused or could not be written.
    if (Callback) Callback(tex);
}

void ScreenshotHandler::OnDestroy() {
    if (_pass) engine::Renderer::RemovePass(_pass);
    _pass = 0;
}

}  // namespace Tarnel
