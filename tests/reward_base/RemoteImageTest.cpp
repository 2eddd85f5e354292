/*
 * Loads pictures from an HTTP server inside the test process and watches what RemoteImage shows,
 * caches and logs. A load refuses addresses of the wrong kind, is served at once from the cache
 * file if there is one, and otherwise downloads and decodes; the server's request count tells
 * these paths apart. The server works on a thread of its own while the component moves on with the
 * frames, so waiting means stepping frames with real pauses between them. A small decoder of the
 * test's own takes the place of real picture formats.
 */
#include <httplib.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RewardTestFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Crypto.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "reward/base/RemoteImage.h"
#include "support/TempDir.h"

namespace {

using Reward::RemoteImage;

// A picture format of the test's own: "PIC" then width and height digits; anything else fails.
bool DecodeTestPicture(const std::string& path, int& width, int& height,
                       std::vector<engine::Color32>& pixels) {
    std::ifstream in(path, std::ios::binary);
    std::string magic(3, '\0');
    if (!in.read(magic.data(), 3) || magic != "PIC") return false;
    char w = 0, h = 0;
    if (!in.get(w) || !in.get(h)) return false;
    // The digits become numbers: "PIC23" gives width 2, height 3 and six pixels of one colour.
    width = w - '0';
    height = h - '0';
    // A character below '0' can make the product negative, so it is held at 0 before it is turned
    // into an unsigned size.
    pixels.assign(static_cast<std::size_t>(std::max(0, width * height)), engine::Color32(10, 20, 30, 255));
    return true;
}

class RemoteImageTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // The cache goes into this fixture's own directory, so a file left by another test cannot
        // stand in for a download here.
        engine::Application::SetPersistentDataPath(dir_.path());
        engine::Texture2D::SetDecoder(DecodeTestPicture);
        server_.Get("/pic", [this](const httplib::Request&, httplib::Response& out) {
            ++requests_;
            out.set_content("PIC23", "image/x-test");
        });
        server_.Get("/junk", [this](const httplib::Request&, httplib::Response& out) {
            ++requests_;
            out.set_content("<html>not a picture</html>", "text/html");
        });
        // Ten bytes over the component's limit, so the body is refused for its size before its
        // content matters.
        server_.Get("/huge", [](const httplib::Request&, httplib::Response& out) {
            out.set_content(std::string(RemoteImage::kMaxBytes + 10, 'x'), "image/x-test");
        });
        // Binding comes before the thread starts, so the port is known when Url needs it. The wait
        // below then makes sure that the server is running before a test sends a request or stops
        // it.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    void TearDown() override {
        // Stopping makes the listening call return; joined first, the thread would not end. The
        // decoder is shared by the whole process, so it is taken out again for later tests.
        server_.stop();
        thread_.join();
        engine::Texture2D::SetDecoder(nullptr);
        RewardTest::TearDown();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    RemoteImage& MakeImage() {
        engine::GameObject& object = engine::GameObject::Create<engine::RectTransform>("Picture");
        // The picture is shown through the RawImage on the same object, so that component is there
        // before RemoteImage is added.
        object.AddComponent<engine::RawImage>();
        return object.AddComponent<RemoteImage>();
    }
    // Gives up after 500 rounds of 5 ms, at least 2.5 s, without failing by itself; the caller's
    // next check shows whether the load came through.
    static void WaitForDownload(RemoteImage& image) {
        for (int i = 0; i < 500 && image.downloading(); ++i) {
            engine::Engine::StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    test::TempDir dir_;
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    // Counted on the server's threads and read by the test, hence atomic.
    std::atomic<int> requests_{0};
};

TEST_F(RemoteImageTest, LoadsShowsAndCachesByTheAddressesMd5) {
    RemoteImage& image = MakeImage();
    int completions = 0;
    image.onComplete = [&] { ++completions; };
    ASSERT_TRUE(image.Load(Url("/pic")));
    WaitForDownload(image);
    ASSERT_TRUE(image.loaded());
    EXPECT_EQ(completions, 1);
    ASSERT_NE(image.texture(), nullptr);
    EXPECT_EQ(image.texture()->width, 2);
    EXPECT_EQ(image.texture()->height, 3);
    EXPECT_EQ(image.gameObject().GetComponent<engine::RawImage>()->texture(), image.texture());
    // The name is the digest of the whole address, with host, port and path, so equal paths on two
    // servers do not share a file.
    EXPECT_EQ(std::filesystem::path(image.cachePath()).filename().string(),
              engine::Crypto::Md5Hex(Url("/pic")) + ".img");
    EXPECT_TRUE(std::filesystem::exists(image.cachePath()));

    RemoteImage& again = MakeImage();
    ASSERT_TRUE(again.Load(Url("/pic")));
    EXPECT_TRUE(again.loaded()) << "the cache file serves at once";
    // Two components, one request: the second took the file the first had written, with no frame
    // stepped in between.
    EXPECT_EQ(requests_.load(), 1);
}

TEST_F(RemoteImageTest, RefusesAddressesThatAreNotWebAddresses) {
    RemoteImage& image = MakeImage();
    for (const char* url :
         {"file:///etc/passwd", "ftp://127.0.0.1/pic", "/tmp/pic", "", "javascript:alert(1)"}) {
        EXPECT_FALSE(image.Load(url)) << url;
        EXPECT_FALSE(image.downloading()) << url;
    }
    // The refusal comes before any transfer starts, not as a failed download.
    EXPECT_EQ(requests_.load(), 0);
}

TEST_F(RemoteImageTest, APictureThatDoesNotDecodeOrIsTooLargeIsLoggedAndNotKept) {
    struct Case {
        const char* path;
        const char* logged;
    };
    // The first body arrives whole and fails in the decoder because it does not begin with "PIC".
    // The second breaks the size limit and fails as a download.
    for (const Case c : {Case{"/junk", "does not decode"}, Case{"/huge", "download failed"}}) {
        engine::Debug::Capture capture;
        RemoteImage& image = MakeImage();
        int completions = 0;
        image.onComplete = [&] { ++completions; };
        // True here means that a load has begun, not that a picture came. The failure shows later,
        // in the log and in loaded().
        ASSERT_TRUE(image.Load(Url(c.path)));
        WaitForDownload(image);
        EXPECT_FALSE(image.loaded()) << c.path;
        EXPECT_EQ(completions, 0) << c.path;
        EXPECT_TRUE(capture.Contains(c.logged)) << c.path;
        EXPECT_FALSE(std::filesystem::exists(image.cachePath())) << c.path;
    }
}

}  // namespace
