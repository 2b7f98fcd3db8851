#pragma once
// A virtual X display for the window tests: one Xvfb per test process, started on first use on a
// display it picks itself (-displayfd), stopped at exit. DISPLAY is set for the process and its
// children; sound goes to SDL's dummy driver.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace hf::test {

class Xvfb {
public:
    /// The shared display; `ok()` false (and `why()`) when Xvfb is missing or does not start.
    static Xvfb& Get() {
        static Xvfb display;
        return display;
    }
    bool ok() const { return ok_; }
    const std::string& why() const { return why_; }

    ~Xvfb() {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }

private:
    Xvfb() {
        std::string binary;
        for (const char* dir : {"/usr/bin", "/usr/local/bin", "/bin"})
            if (std::filesystem::exists(std::string(dir) + "/Xvfb")) binary = std::string(dir) + "/Xvfb";
        if (binary.empty()) {
            why_ = "Xvfb is not installed (scripts/setup installs it)";
            return;
        }
        int fds[2];
        if (::pipe(fds) != 0) {
            why_ = "cannot make a pipe for Xvfb";
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            int null = ::open("/dev/null", O_RDWR);
            ::dup2(null, 0);
            ::dup2(null, 1);
            ::dup2(null, 2);
            std::string fd = std::to_string(fds[1]);
            ::execl(binary.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1400x1100x24", "-nolisten",
                    "tcp", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // Xvfb writes the display number once it accepts connections.
        std::string number;
        char c;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        ::fcntl(fds[0], F_SETFL, O_NONBLOCK);
        while (std::chrono::steady_clock::now() < deadline) {
            ssize_t n = ::read(fds[0], &c, 1);
            if (n == 1) {
                if (c == '\n') break;
                number += c;
            } else if (n == 0) {
                break;
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        ::close(fds[0]);
        if (number.empty()) {
            why_ = "Xvfb did not start";
            return;
        }
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        ok_ = true;
    }

    pid_t pid_ = -1;
    bool ok_ = false;
    std::string why_;
};

#define HF_REQUIRE_XVFB()                                                   \
    do {                                                                    \
        if (!::hf::test::Xvfb::Get().ok()) GTEST_SKIP() << ::hf::test::Xvfb::Get().why(); \
    } while (0)

}  // namespace hf::test
