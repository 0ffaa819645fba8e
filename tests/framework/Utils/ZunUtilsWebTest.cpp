// ZunUtils web and file helpers against a server on the loopback address: download retries, error
// statuses, multipart upload, PNG saving.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utils/ZunUtils.h"
#include "support/Headless.h"

using namespace Orvik;

namespace {

// One-thread HTTP server on 127.0.0.1. `answer` gets each request (headers and body) and returns the
// response bytes, or none to close the connection without answering.
class LoopbackServer {
  public:
    using Answer = std::function<std::optional<std::string>(const std::string&)>;
    // The zeroed address leaves the port at 0, which lets the system pick a free one; getsockname
    // then reads it back for Url. Test runs in parallel therefore do not compete for a fixed port.
    explicit LoopbackServer(Answer answer) : answer_(std::move(answer)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t len = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
        port_ = ntohs(a.sin_port);
        // Started last, once the socket is listening and port_ is set. Starting it in the
        // initialiser list would be too early, as m_ and requests_ are declared after thread_ and
        // Run uses both.
        thread_ = std::thread([this] { Run(); });
    }
    // The thread is joined before the socket is closed, so Run does not poll a closed descriptor.
    // The join waits for the current poll, or for a request still being served.
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    // Returns a copy made under the lock, since the server thread may append at the same time.
    std::vector<std::string> Requests() {
        std::lock_guard<std::mutex> l(m_);
        return requests_;
    }

    // Content-Length comes from the byte count, so bodies with zero bytes such as PNG data pass
    // intact.
    static std::string Response(int status, const std::string& body) {
        return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
    }

  private:
    void Run() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            // The 20 ms limit lets the loop look at stop_ again even when no client connects.
            if (::poll(&p, 1, 20) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string req = ReadRequest(c);
            {
                // Recorded before the answer goes out, so a client that has its response can count
                // on finding its request in Requests(). The lock is released before answer_ runs.
                std::lock_guard<std::mutex> l(m_);
                requests_.push_back(req);
            }
            // Without an answer the connection is just closed, which the client sees as a network
            // error. MSG_NOSIGNAL keeps a client that has already hung up from ending the test
            // process with SIGPIPE.
            if (auto out = answer_(req)) ::send(c, out->data(), out->size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }
    // Reads until the headers and the announced body have arrived. Two seconds of silence or a
    // closed connection ends it early with whatever came in.
    static std::string ReadRequest(int c) {
        std::string data;
        char buf[8192];
        size_t headerEnd = std::string::npos, want = 0;
        bool continued = false;
        for (;;) {
            // The 4 is the blank-line terminator: with headerEnd at 100 and a body of 7 bytes, the
            // request is complete at 111.
            if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + want) break;
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 2000) <= 0) break;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            data.append(buf, static_cast<size_t>(n));
            // Searches the whole buffer rather than the latest piece, because the terminator may
            // be split across two reads. Once found, the headers are not parsed again.
            if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
                auto cl = data.find("Content-Length: ");
                // 16 is the length of "Content-Length: ". The test against headerEnd ignores the
                // same words inside a body; without the header, want stays 0 and the request ends
                // at the blank line.
                if (cl != std::string::npos && cl < headerEnd) want = std::stoul(data.substr(cl + 16));
                // A client that sends this header holds its body back until the interim answer
                // arrives or its patience runs out. When the header is absent, find returns npos,
                // which is not below headerEnd.
                if (!continued && data.find("Expect: 100-continue") < headerEnd) {
                    continued = true;
                    std::string cont = "HTTP/1.1 100 Continue\r\n\r\n";
                    ::send(c, cont.data(), cont.size(), MSG_NOSIGNAL);
                }
            }
        }
        return data;
    }

    // Called on the server thread, so whatever it captures must outlive the server and tolerate
    // use from there.
    Answer answer_;
    int fd_ = -1;
    int port_ = 0;
    // Atomic because the destructor sets it while Run reads it on the other thread.
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Guards requests_, which the server thread fills and the test thread reads.
    std::mutex m_;
    std::vector<std::string> requests_;
};

// Empty behaviour that gives the tests something to start coroutines on.
class Host : public engine::Behaviour {};

// Two RGBA pixels, red on the left and green on the right, so a swapped order or mixed-up channels
// would show.
std::shared_ptr<engine::Texture> RedGreen() {
    return engine::Texture::Create(2, 1, {255, 0, 0, 255, 0, 255, 0, 255});
}

}  // namespace

class ZunUtilsWebTest : public testsupport::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        host = engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    // Frames in real time until `done` holds (requests run on another thread).
    bool Await(const std::function<bool()>& done) {
        // A real-time deadline turns a request that hangs into a failed assertion instead of an
        // endless test.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < end) {
            // Advancing frames lets the coroutines go on; the short sleep gives the server and
            // request threads time to run.
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Asked once more so that a condition met by the last frame still counts.
        return done();
    }
    Host* host = nullptr;
};

TEST_F(ZunUtilsWebTest, DownloadedPictureDecodes) {
    // Declared before the server, whose callback reads it by reference from the other thread.
    auto png = ZunUtils::EncodeToPNG(*RedGreen());
    LoopbackServer server([&](const std::string&) {
        return LoopbackServer::Response(200, std::string(png.begin(), png.end()));
    });
    // A separate flag is needed because a null texture is also a valid outcome of the callback.
    bool done = false;
    std::shared_ptr<engine::Texture> tex;
    host->StartCoroutine(ZunUtils::LoadImageWWW(server.Url("/pic.png"), [&](auto t) {
        tex = t;
        done = true;
    }));
    ASSERT_TRUE(Await([&] { return done; }));
    ASSERT_NE(tex, nullptr);
    EXPECT_EQ(tex->width(), 2);
    EXPECT_EQ(tex->GetPixel(0, 0), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(tex->GetPixel(1, 0), (engine::Color32{0, 255, 0, 255}));
}

TEST_F(ZunUtilsWebTest, ErrorStatusIsAFailureAndIsNotRetried) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(404, "missing"); });
    bool done = false;
    // Starts non-null, so the null check below proves that the callback delivered null.
    std::shared_ptr<engine::Texture> tex = RedGreen();
    host->StartCoroutine(ZunUtils::LoadImageWWW(server.Url("/none.png"), [&](auto t) {
        tex = t;
        done = true;
    }));
    ASSERT_TRUE(Await([&] { return done; }));
    EXPECT_EQ(tex, nullptr);
    // A 404 is a complete answer, so a single request is expected, unlike a dropped connection.
    EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(ZunUtilsWebTest, NetworkErrorsAreRetriedNineTimes) {
    LoopbackServer server([](const std::string&) { return std::nullopt; });  // hangs up without answering
    bool done = false;
    std::shared_ptr<engine::Texture> tex = RedGreen();
    host->StartCoroutine(ZunUtils::LoadImageWWW(server.Url("/cut"), [&](auto t) {
        tex = t;
        done = true;
    }));
    ASSERT_TRUE(Await([&] { return done; }));
    EXPECT_EQ(tex, nullptr);
    // Nine is the total number of attempts, the first included.
    EXPECT_EQ(server.Requests().size(), 9u);
}

TEST_F(ZunUtilsWebTest, UploadReportsTheServersAnswerAfterTheRequest) {
    struct Case {
        int status;
        bool ok;
    };
    for (Case k : {Case{200, true}, Case{500, false}}) {
        // A new server per case starts with an empty request list, which makes the count of one
        // below hold for both.
        LoopbackServer server([&](const std::string&) { return LoopbackServer::Response(k.status, "r"); });
        // Tells "not reported yet" apart from a reported false, which the 500 case expects.
        std::optional<bool> result;
        host->StartCoroutine(ZunUtils::UploadToServer(RedGreen(), "shot", server.Url("/upload"),
                                                      [&](bool ok) { result = ok; }));
        EXPECT_FALSE(result.has_value());  // not before the request has run
        ASSERT_TRUE(Await([&] { return result.has_value(); }));
        EXPECT_EQ(*result, k.ok);
        ASSERT_EQ(server.Requests().size(), 1u);
        // Copied because Requests() returns a temporary list; a reference into its element would
        // dangle after this line.
        const std::string req = server.Requests()[0];
        EXPECT_NE(req.find("POST /upload"), std::string::npos);
        EXPECT_NE(req.find("name=\"frameCount\""), std::string::npos);
        EXPECT_NE(req.find("name=\"fileUpload\"; filename=\"shot.png\""), std::string::npos);
        EXPECT_NE(req.find("Content-Type: image/png"), std::string::npos);
        // The opening bytes of a PNG file, showing that the encoded picture is in the body and not
        // just its headers.
        EXPECT_NE(req.find("\x89PNG"), std::string::npos);
    }
    EXPECT_TRUE(Logged(engine::LogLevel::Log, "Upload image result"));
    EXPECT_TRUE(Logged(engine::LogLevel::Error, "Error upload Screenshot:HTTP/1.1 500"));
}

TEST_F(ZunUtilsWebTest, SaveToFileStaysInTheDataFolder) {
    // The process id keeps runs in parallel out of each other's folder.
    auto dir = std::filesystem::temp_directory_path() / ("vantor-save-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::DataFolder::SetOverride(dir);
    // Covers a step to the parent, both kinds of slash, the bare parent name and an empty name;
    // each must be refused.
    for (const char* bad : {"../escape", "a/b", "..", "x\\y", ""}) {
        EXPECT_FALSE(ZunUtils::SaveToFile(*RedGreen(), bad)) << bad;
    }
    // Where "../escape" would have landed, given that the extension is added to the name.
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.png"));
    EXPECT_TRUE(ZunUtils::SaveToFile(*RedGreen(), "shot"));
    auto file = dir / "shot.png";
    EXPECT_TRUE(Logged(engine::LogLevel::Log, "Finish save file to " + file.string()));
    auto back = engine::Texture::LoadFile(file);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetPixel(1, 0), (engine::Color32{0, 255, 0, 255}));
    // Cleared before the folder is deleted, so later tests do not write to a path that is gone.
    engine::DataFolder::SetOverride({});
    std::filesystem::remove_all(dir);
}

// Off-screen frame: blue background, a green square in the bottom-left quarter.
class ZunUtilsCaptureTest : public ZunUtilsWebTest {
  protected:
    void SetUp() override {
        ZunUtilsWebTest::SetUp();
        // At 32 by 32 pixels the 16 by 16 square covers exactly one quarter.
        engine::Renderer::Install(engine::CreateOffscreenRenderer(32, 32));
        engine::GameObject::Create("Cam")->AddComponent<engine::Camera>()->SetBackgroundColor({0, 0, 1, 1});
        auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* sq = engine::GameObject::Create<engine::RectTransform>("Square", canvas->transform());
        auto* rt = engine::RectTransform::Of(sq->transform());
        // Anchors and pivot all sit in the bottom-left corner, so a position of zero puts the
        // square on columns and rows 0 to 15, counted from the bottom.
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta({16, 16});
        rt->SetAnchoredPosition({0, 0});
        sq->AddComponent<engine::Image>()->SetColor({0, 1, 0, 1});
    }
};

TEST_F(ZunUtilsCaptureTest, CaptureReadsScreenPixelsFromTheBottomLeft) {
    std::shared_ptr<engine::Texture> shot;
    // The area starts at screen row 8 and spans rows 8 to 23, so the square fills just its lower
    // half. Texture rows count from the top: row y of the shot is screen row 23 - y.
    host->StartCoroutine(ZunUtils::TakeScreenShotToTexture({0, 8, 16, 16}, [&](auto t) { shot = t; }));
    ASSERT_TRUE(Await([&] { return shot != nullptr; }));
    ASSERT_EQ(shot->width(), 16);
    EXPECT_EQ(shot->GetPixel(0, 15), (engine::Color32{0, 255, 0, 255}));  // screen row 8: the square
    EXPECT_EQ(shot->GetPixel(0, 0), (engine::Color32{0, 0, 255, 255}));   // screen row 23: above it
}

TEST_F(ZunUtilsCaptureTest, ScreenShotAndUploadReportsTheCaptureFirst) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Response(200, "ok"); });
    std::optional<bool> captured;
    // A value no run would reach, so the later check for 0 proves that the callback stored it.
    size_t requestsAtCallback = 99;
    host->StartCoroutine(
        ZunUtils::TakeScreenShotAndUpload(host, {0, 0, 8, 8}, "frame", server.Url("/up"), [&](bool ok) {
            captured = ok;
            requestsAtCallback = server.Requests().size();
        }));
    ASSERT_TRUE(Await([&] { return captured.has_value(); }));
    EXPECT_TRUE(*captured);
    // The callback tells whether the capture worked and comes before any request reached the
    // server; the upload follows separately.
    EXPECT_EQ(requestsAtCallback, 0u);
    ASSERT_TRUE(Await([&] { return !server.Requests().empty(); }));
    EXPECT_NE(server.Requests()[0].find("filename=\"frame.png\""), std::string::npos);
    // The upload has no callback here, so its log line marks the end. Waiting for it also keeps
    // the server alive until the upload has finished.
    EXPECT_TRUE(Await([&] { return Logged(engine::LogLevel::Log, "Upload image result"); }));
}
