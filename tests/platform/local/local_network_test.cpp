#include "platform/local/local_network.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/save/temporary_folder.h"
#include "support/world_test.h"

namespace platform {
namespace {

constexpr int kLaunchPatience = 10'000;  // milliseconds for the desktop's opener to answer

// A stand-in for the desktop's opener, first on the path: it writes how many arguments it got, and each of
// them on a line, into a pipe that the test reads.
class FakeOpener {
public:
    FakeOpener() : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
        const std::filesystem::path script = folder_.Path() / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << Pipe().string() << "'\n";
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
        EXPECT_EQ(mkfifo(Pipe().c_str(), 0600), 0);
        reader_ = open(Pipe().c_str(), O_RDONLY | O_NONBLOCK);
        setenv("PATH", (folder_.Path().string() + ":" + path_).c_str(), 1);
    }
    ~FakeOpener() {
        setenv("PATH", path_.c_str(), 1);
        close(reader_);
    }

    std::filesystem::path Pipe() const { return folder_.Path() / "arguments"; }
    std::filesystem::path Folder() const { return folder_.Path(); }

    // Everything that the opener wrote, once it has closed the pipe; empty if it never came.
    std::string Received() const {
        std::string received;
        pollfd waiting{.fd = reader_, .events = POLLIN, .revents = 0};
        while (poll(&waiting, 1, kLaunchPatience) > 0) {
            char bytes[256];
            const ssize_t count = read(reader_, bytes, sizeof bytes);
            if (count > 0) {
                received.append(bytes, static_cast<size_t>(count));
            } else if (!received.empty() || (waiting.revents & POLLHUP)) {
                break;
            }
        }
        return received;
    }

private:
    TemporaryFolder folder_;
    std::string path_;
    int reader_ = -1;
};

using LocalBrowserTest = engine::WorldTest;

TEST_F(LocalBrowserTest, AnAddressReachesTheOpenerAsOneArgumentThatNoShellHasRead) {
    FakeOpener opener;
    const std::string planted = (opener.Folder() / "planted").string();
    const std::string address = "https://example.com/a;touch${IFS}" + planted + "?b=$(touch${IFS}" + planted +
                                ")&c=`touch${IFS}" + planted + "`|id";

    LocalBrowser(true).Open(address);
    EXPECT_EQ(opener.Received(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(planted));
}

}  // namespace
}  // namespace platform
