/*
 * Starts the desktop's opener for a link as a child process and collects it on a detached thread.
 * Open checks the link's form, then the display, and spawns what CommandFor returns; Install
 * routes Application::OpenURL here and ignores the result.
 */
#include "engine/app/DesktopOpener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/app/Application.h"
#include "engine/log/Log.h"

extern char** environ;

namespace engine {

namespace {

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

}  // namespace

bool DesktopOpener::HasDisplay() {
    return EnvSet("DISPLAY") || EnvSet("WAYLAND_DISPLAY");
}

bool DesktopOpener::IsDesktopLink(std::string_view url) {
    // Read as unsigned, so a UTF-8 byte such as 0xC3 is not negative, and so refused, where char
    // is signed.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    for (std::string_view scheme : {"https://", "market://"})
        if (url.size() > scheme.size() && url.substr(0, scheme.size()) == scheme) return true;
    return false;
}

std::vector<std::string> DesktopOpener::CommandFor(const std::string& url) {
    return {"xdg-open", url};
}

bool DesktopOpener::Open(const std::string& url) {
    if (!IsDesktopLink(url)) {
        LogWarning("Not handed to the desktop (not an https or store link): " + url);
        return false;
    }
    if (!HasDisplay()) return false;
    std::vector<std::string> command = CommandFor(url);
    std::vector<char*> argv;
    // The pointers lead into the strings of `command`, which must stay unchanged until the spawn
    // returns.
    for (std::string& part : command) argv.push_back(part.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so `failed` and not errno goes to strerror.
    const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        LogWarning(std::string("The desktop link opener could not be started: ") + std::strerror(failed));
        return false;
    }
    // Collected off the main thread so no finished opener lingers and the frame never waits.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

void DesktopOpener::Install() {
    Application::SetURLHandler([](const std::string& url) { Open(url); });
}

}  // namespace engine
