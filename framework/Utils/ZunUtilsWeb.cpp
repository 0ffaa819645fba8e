// ZunUtils, capture and web side: PNG encoding, screen capture, picture download and screenshot upload
// over libcurl. Requests run on a worker thread; the routines poll them once a frame.
#include <curl/curl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <future>
#include <mutex>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "framework/Utils/ZunUtils.h"

namespace Orvik {

namespace {

// ---- PNG (stored deflate blocks: valid, uncompressed) ----

uint32_t Crc32(const uint8_t* data, size_t n, uint32_t crc = 0) {
    // The lookup table is built once, on the first call; initialisation of a function-local static
    // is thread-safe.
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Inverting on entry undoes the inversion on return, so passing an earlier result as crc
    // continues the checksum over further data.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Writes the most significant byte first, the order PNG fields and the closing zlib checksum need:
// 0x01020304 becomes 01 02 03 04.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<uint8_t>(v >> s));
}

void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
    Put32(out, static_cast<uint32_t>(data.size()));
    // Marks the type bytes, just after the length. The length counts the data alone, while the
    // checksum covers type and data, so the two ranges differ by four bytes.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

// ---- HTTP ----

struct HttpResult {
    bool networkError = false;  // no answer at all (refused, unresolved, timed out, cut off)
    // Stays 0 when no response was completed. A status of 400 or more is not a network error: it
    // leaves networkError false and fills error, so callers must test both.
    long status = 0;
    std::string body;
    std::string error;
};

// Perform can run on several workers at once, and call_once makes the others wait until the global
// set-up has finished.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// libcurl may deliver one body in many pieces, so each is appended. Returning anything other than
// the byte count received would make it abort the transfer.
size_t Collect(char* data, size_t size, size_t n, void* user) {
    static_cast<std::string*>(user)->append(data, size * n);
    return size * n;
}

// `prepare` adds the method-specific options. Runs on a worker thread.
HttpResult Perform(const std::string& url, const std::function<void(CURL*)>& prepare) {
    GlobalInit();
    HttpResult r;
    CURL* c = curl_easy_init();
    if (!c) {
        r.networkError = true;
        r.error = "cannot start a request";
        return r;
    }
    // libcurl writes its message here during the transfer, so the buffer has to outlive the
    // handle. It starts empty so that line of text can be tested afterwards.
    char err[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, err);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r.body);
    // Keeps libcurl from using signals for timeouts, which would not suit a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 10L);
    // Limits the whole transfer to 60 seconds, including the connection phase, which has its own
    // limit of 10.
    curl_easy_setopt(c, CURLOPT_TIMEOUT, 60L);
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    // Runs after the shared options, so the caller can add to them or override them.
    if (prepare) prepare(c);
    CURLcode rc = curl_easy_perform(c);
    if (rc != CURLE_OK) {
        r.networkError = true;
        // Not every failure fills the buffer; the generic text for the code is the fallback.
        r.error = err[0] ? err : curl_easy_strerror(rc);
    } else {
        curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &r.status);
        // libcurl counts an HTTP error page as a completed transfer, so the status has to be
        // checked separately. The body then holds the server's error page.
        if (r.status >= 400) r.error = "HTTP/1.1 " + std::to_string(r.status);
    }
    curl_easy_cleanup(c);
    return r;
}

// A zero wait only polls, so the frame is not held up. This works because the requests start with
// std::launch::async; a deferred future would never report ready.
bool Ready(const std::future<HttpResult>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// Pictures are decoded by the engine's loader, which reads files.
std::shared_ptr<engine::Texture> DecodePicture(const std::string& bytes) {
    // The process id and this counter keep file names distinct between processes and between
    // decodes in one process.
    static std::atomic<int> serial{0};
    auto file = std::filesystem::temp_directory_path() /
                ("vantor-www-" + std::to_string(::getpid()) + "-" + std::to_string(serial++) + ".img");
    {
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) return nullptr;
    }
    // The stream's scope has ended by now, so its bytes are flushed and the file closed before the
    // loader opens it.
    auto tex = engine::Texture::LoadFile(file);
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing; the decoded picture is
    // returned all the same.
    std::filesystem::remove(file, ec);
    return tex;
}

std::string RectText(engine::Rect r) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", r.x, r.y, r.width, r.height);
    return buf;
}

}  // namespace

std::vector<uint8_t> ZunUtils::EncodeToPNG(const engine::Texture& tex) {
    int w = tex.width(), h = tex.height();
    const auto& px = tex.pixels();
    // Needs exactly four bytes per pixel. Anything else gives an empty result, which SaveToFile
    // and UploadToServer treat as having no picture.
    if (w <= 0 || h <= 0 || px.size() != static_cast<size_t>(w) * h * 4) return {};
    std::vector<uint8_t> raw;
    // Each row takes one filter byte plus its pixels: a 256 by 256 picture needs 256 * 1025 =
    // 262400 bytes.
    raw.reserve(static_cast<size_t>(h) * (w * 4 + 1));
    for (int y = 0; y < h; ++y) {
        raw.push_back(0);  // no filter
        auto row = px.begin() + static_cast<std::ptrdiff_t>(y) * w * 4;
        raw.insert(raw.end(), row, row + w * 4);
    }
    // The two-byte zlib header. Read as one big-endian number it must be a multiple of 31, so the
    // bytes cannot be changed independently.
    std::vector<uint8_t> z{0x78, 0x01};
    for (size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block has a 16-bit length, so the data is cut at 65535 bytes. The 262400 bytes
        // of a 256 by 256 picture become four full blocks and a last one of 260.
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + n >= raw.size();
        // Bit 0 marks the final block and the two type bits stay 0 for stored data. The rest of
        // the byte is padding, so the length starts on a byte boundary.
        z.push_back(last ? 1 : 0);
        // The length and then its complement, both low byte first: 260 is written as 04 01 FB FE.
        // A decoder rejects the block if the two disagree.
        z.push_back(static_cast<uint8_t>(n & 0xFF));
        z.push_back(static_cast<uint8_t>(n >> 8));
        z.push_back(static_cast<uint8_t>(~n & 0xFF));
        z.push_back(static_cast<uint8_t>((~n >> 8) & 0xFF));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
        if (last) break;
    }
    // The Adler-32 checksum covers the raw rows, not the block headers. It starts at a = 1, and
    // reducing at each step keeps both sums within 16 bits for the packing below.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    Put32(z, (b << 16) | a);

    std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    Put32(ihdr, static_cast<uint32_t>(w));
    Put32(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA
    // IHDR must come first and IEND last.
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

// The name is given without an extension. Any ".." is refused, even inside a name such as "a..b".
bool ZunUtils::SaveToFile(const engine::Texture& tex, std::string_view filename) {
    std::string name(filename);
    if (name.empty() || name.find("..") != std::string::npos || !engine::DataFolder::IsSafeFileName(name)) {
        engine::Debug::LogError("SaveToFile: refused file name \"" + name + "\"");
        return false;
    }
    auto bytes = EncodeToPNG(tex);
    if (bytes.empty()) {
        engine::Debug::LogError("SaveToFile: the texture has no pixels");
        return false;
    }
    auto path = engine::DataFolder::Path() / (name + ".png");
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the test flushes the buffer, so a write that fails only at that point is
    // reported too.
    out.close();
    if (!out) {
        engine::Debug::LogError("SaveToFile: cannot write " + path.string());
        return false;
    }
    engine::Debug::Log("Finish save file to " + path.string());
    return true;
}

// The parameters are taken by value because the routine is suspended between frames, when a
// caller's references could already be gone.
engine::Routine ZunUtils::LoadImageWWW(std::string url,
                                       std::function<void(std::shared_ptr<engine::Texture>)> callback) {
    int attempt = 1;
    for (;;) {
        std::future<HttpResult> request = std::async(std::launch::async, [url] { return Perform(url, {}); });
        while (!Ready(request)) co_yield nullptr;
        HttpResult result = request.get();
        // Only network errors are retried, without a pause. The counter starts at 1 and stops at
        // 10, so nine failed requests end in callback(nullptr). HTTP errors are not retried.
        if (result.networkError) {
            ++attempt;
            if (attempt < 10) continue;
            if (callback) callback(nullptr);
            co_return;
        }
        std::shared_ptr<engine::Texture> tex;
        if (result.status >= 400)
            engine::Debug::LogError("LoadImageWWW " + url + ": " + result.error);
        else
            tex = DecodePicture(result.body);
        // The picture is null after an HTTP error or when the bytes could not be decoded.
        if (callback) callback(tex);
        co_return;
    }
}

engine::Routine ZunUtils::TakeScreenShotToTexture(
    engine::Rect rect, std::function<void(std::shared_ptr<engine::Texture>)> callback) {
    co_yield engine::WaitForSeconds{1};
    // Pixels are read after the frame has been drawn, so the capture does not catch a
    // half-finished picture.
    co_yield engine::WaitForEndOfFrame{};
    // The casts drop fractions: a width of 10.9 captures 10 pixels.
    int w = static_cast<int>(rect.width), h = static_cast<int>(rect.height);
    int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
    engine::Debug::Log("Capture rec " + RectText(rect));
    auto& renderer = engine::Renderer::Current();
    std::vector<uint8_t> screen = renderer.ReadPixels();
    int ow = renderer.OutputWidth(), oh = renderer.OutputHeight();
    std::string failure;
    if (w <= 0 || h <= 0)
        failure = "empty rectangle " + RectText(rect);
    else if (screen.size() != static_cast<size_t>(ow) * oh * 4)
        failure = "the renderer keeps no pixels";
    if (!failure.empty()) {
        engine::Debug::LogError("TakeScreenShotToTexture ERROR " + failure);
        if (callback) callback(nullptr);
        co_return;
    }
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 0);
    for (int ty = 0; ty < h; ++ty) {
        // Flips the rows between the two origins. With oh 1080, y0 0 and h 100, the first texture
        // row reads output row 980 and the last reads 1079.
        int sy = y0 + (h - 1 - ty);  // screen rows count from the bottom
        int oy = oh - 1 - sy;        // output rows from the top
        for (int tx = 0; tx < w; ++tx) {
            int sx = x0 + tx;
            uint8_t* dst = &rgba[(static_cast<size_t>(ty) * w + tx) * 4];
            dst[3] = 255;  // RGB capture
            // Parts of the rectangle outside the screen are skipped and stay opaque black, since
            // the buffer starts at zero and alpha is already set.
            if (sx < 0 || sx >= ow || oy < 0 || oy >= oh) continue;
            const uint8_t* src = &screen[(static_cast<size_t>(oy) * ow + sx) * 4];
            dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
        }
    }
    auto tex = engine::Texture::Create(w, h, std::move(rgba));
    if (callback) callback(tex);
}

engine::Routine ZunUtils::UploadToServer(std::shared_ptr<engine::Texture> tex, std::string name,
                                         std::string serverUrl, std::function<void(bool)> callback) {
    // Encoding happens here, before the first yield, so the worker needs only the finished bytes
    // and never touches the texture.
    std::vector<uint8_t> png = tex ? EncodeToPNG(*tex) : std::vector<uint8_t>{};
    if (png.empty()) {
        engine::Debug::LogError("Error upload Screenshot:no picture to upload");
        if (callback) callback(false);
        co_return;
    }
    std::string frameCount = std::to_string(engine::Time::frameCount());
    std::string fileName = name + ".png";
    engine::Debug::Log("Start upload to " + serverUrl);
    // Captures by copy, so the worker owns its strings and picture bytes independently of this
    // routine.
    std::future<HttpResult> request = std::async(std::launch::async, [=] {
        // Declared outside the callback because libcurl reads the form during the transfer, after
        // the callback has returned. It stays null if no handle could be created, which
        // curl_mime_free accepts.
        curl_mime* mime = nullptr;
        HttpResult r = Perform(serverUrl, [&](CURL* c) {
            mime = curl_mime_init(c);
            curl_mimepart* field = curl_mime_addpart(mime);
            curl_mime_name(field, "frameCount");
            curl_mime_data(field, frameCount.c_str(), CURL_ZERO_TERMINATED);
            curl_mimepart* file = curl_mime_addpart(mime);
            curl_mime_name(file, "fileUpload");
            curl_mime_filename(file, fileName.c_str());
            curl_mime_type(file, "image/png");
            // The size is passed explicitly because PNG data contains zero bytes and cannot be
            // treated as a terminated string.
            curl_mime_data(file, reinterpret_cast<const char*>(png.data()), png.size());
            curl_easy_setopt(c, CURLOPT_MIMEPOST, mime);
        });
        curl_mime_free(mime);
        return r;
    });
    while (!Ready(request)) co_yield nullptr;
    HttpResult result = request.get();
    if (result.networkError || result.status >= 400) {
        engine::Debug::LogError("Error upload Screenshot:" + result.error);
        if (callback) callback(false);
    } else {
        if (callback) callback(true);
        engine::Debug::Log("Upload image result");
    }
}

engine::Routine ZunUtils::TakeScreenShotAndUpload(engine::Behaviour* mono, engine::Rect rect,
                                                  std::string name, std::string serverUrl,
                                                  std::function<void(bool)> callback) {
    engine::Debug::Log("TakeScreenShotAndUpload");
    // The component may disappear while the capture waits, so it is held through a Ref and tested
    // again before the upload is started on it.
    engine::Ref<engine::Behaviour> owner(mono);
    // A shared slot carries the picture between the two routines. The capture callback holds its
    // own share, so it can still write if this routine has ended.
    auto shot = std::make_shared<std::shared_ptr<engine::Texture>>();
    engine::RoutineHandle capture;
    if (mono)
        capture = mono->StartCoroutine(TakeScreenShotToTexture(rect, [shot](auto tex) { *shot = tex; }));
    if (capture) co_yield capture;
    // Also covers a null mono: no capture was started, so the slot is still empty.
    if (!*shot || !owner) {
        if (callback) callback(false);
        co_return;
    }
    engine::Debug::Log("Finished TakeScreenShotAndUpload");
    if (callback) callback(true);
    owner->StartCoroutine(UploadToServer(*shot, name, serverUrl));
}

}  // namespace Orvik
