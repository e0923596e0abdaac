// Things that are not regular files, made where an asset is expected: FIFO, folder, device, link to a
// device, socket. Opening a FIFO for reading waits for a writer, so a helper thread stands by to open
// it for writing: a reader that waits is released (it reads nothing) and the test fails instead of
// hanging.
#pragma once
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace gw::testing {

enum class SpecialKind { Fifo, Folder, Device, LinkToDevice, Socket };

inline const char* nameOf(SpecialKind kind) {
    switch (kind) {
        case SpecialKind::Fifo:
            return "FIFO";
        case SpecialKind::Folder:
            return "folder";
        case SpecialKind::Device:
            return "device";
        case SpecialKind::LinkToDevice:
            return "link to a device";
        case SpecialKind::Socket:
            return "socket";
    }
    return "?";
}

inline constexpr SpecialKind kSpecialKinds[] = {SpecialKind::Fifo, SpecialKind::Folder, SpecialKind::Device,
                                                SpecialKind::LinkToDevice, SpecialKind::Socket};

// Makes kind at path (which must not exist); false when this machine does not allow it (a device
// node needs the right to make one), the reason in why.
inline bool makeSpecial(SpecialKind kind, const std::string& path, std::string& why) {
    int rc = 0;
    switch (kind) {
        case SpecialKind::Fifo:
            rc = ::mkfifo(path.c_str(), 0600);
            break;
        case SpecialKind::Folder:
            rc = ::mkdir(path.c_str(), 0700);
            break;
        case SpecialKind::Device:
            rc = ::mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 5));  // the zero device: endless bytes
            break;
        case SpecialKind::LinkToDevice:
            rc = ::symlink("/dev/zero", path.c_str());
            break;
        case SpecialKind::Socket: {
            sockaddr_un addr{};
            addr.sun_family = AF_UNIX;
            if (path.size() >= sizeof addr.sun_path) {
                why = "socket path too long";
                return false;
            }
            std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
            int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            rc = fd < 0 ? -1 : ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
            if (fd >= 0) ::close(fd);  // the socket file stays
            break;
        }
    }
    if (rc != 0) why = std::string(nameOf(kind)) + ": " + std::strerror(errno);
    return rc == 0;
}

// Opens every listed FIFO for writing whenever someone waits to read it, until destroyed.
class FifoReleaser {
public:
    explicit FifoReleaser(std::vector<std::string> fifos) : fifos_(std::move(fifos)) {
        thread_ = std::thread([this] {
            while (!stop_) {
                for (const std::string& fifo : fifos_) {
                    // Succeeds only while a reader has it open, or waits in open().
                    int fd = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0) ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
        });
    }
    ~FifoReleaser() {
        stop_ = true;
        thread_.join();
    }

private:
    std::vector<std::string> fifos_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace gw::testing
