/*
 * Sends each log entry two ways under one lock: as formatted text through the repeat filter to the
 * console and file, and unfiltered to the registered sinks. LogAt is the single path that Log,
 * LogWarning and LogError go through. All state sits in one LogState, created on first use. Code
 * that changes the repeat window or the file first writes out the pending repeat count, so it
 * lands in the output where its line went.
 */
#include "engine/log/Log.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>

#include "engine/core/Object.h"
#include "engine/log/LogRepeatFilter.h"

namespace engine {
namespace {

struct LogState {
    // Recursive: a sink may itself log. Sinks run under the lock, so a capture never races a
    // worker thread's line.
    std::recursive_mutex mutex;
    std::vector<std::pair<int, LogSink>> sinks;
    int nextId = 1;
    // A counter and not a flag, so that overlapping captures can each mute the console and it
    // comes back when the last one ends.
    int consoleMuted = 0;
    bool consoleOn = true;
    std::ofstream file;
    // Console and file see the same lines, so one filter folds floods for both.
    LogRepeatFilter repeats;
    LogLevel lastLevel = LogLevel::Info;  // of the line a held count repeats

    // Writes a repeat count still pending at exit. The members are destroyed after this body, so
    // the file is still open here.
    ~LogState() { WriteOut(repeats.Flush(), lastLevel); }

    // Apart from the destructor, callers hold the mutex. The file is flushed after each batch, so
    // its lines do not wait in the stream buffer.
    void WriteOut(const std::vector<std::string>& lines, LogLevel level) {
        for (const auto& text : lines) {
            if (consoleOn && consoleMuted == 0) std::fprintf(level == LogLevel::Info ? stdout : stderr, "%s\n", text.c_str());
            if (file.is_open()) file << text << '\n';
        }
        if (!lines.empty() && file.is_open()) file.flush();
    }
};

// A function-local static is built on the first call, so logging works even from another file's
// static initialiser.
LogState& State() {
    static LogState state;
    return state;
}

// A steady clock never runs backwards, so changes to the system time cannot stretch or cut the
// repeat window.
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        default: return "info";
    }
}

std::string Format(const LogEntry& e) {
    std::string line;
    if (e.level != LogLevel::Info) line += std::string(LevelName(e.level)) + ": ";
    line += e.message;
    if (!e.context.empty()) line += " [" + e.context + "]";
    return line;
}

}  // namespace

void LogAt(LogLevel level, std::string_view message, const Object* context) {
    LogEntry entry{level, std::string(message), context ? context->GetName() : std::string()};
    auto& s = State();
    std::lock_guard lock(s.mutex);
    if ((s.consoleOn && s.consoleMuted == 0) || s.file.is_open()) {
        // Gives no line for a held repeat, one for a plain new line, or two when a pending count
        // comes first. After an error repeated three times, an info line gives the count, written
        // to stderr, then the info line on stdout.
        auto lines = s.repeats.Pass(Format(entry), SteadySeconds());
        if (!lines.empty()) {
            // A held count belongs to the previous line's level; the new line is last.
            std::string newest = std::move(lines.back());
            lines.pop_back();
            s.WriteOut(lines, s.lastLevel);
            s.WriteOut({newest}, level);
            s.lastLevel = level;
        }
    }
    auto sinks = s.sinks;  // a sink may add or remove sinks
    for (auto& [id, sink] : sinks) sink(entry);
}

void Log(std::string_view message, const Object* context) { LogAt(LogLevel::Info, message, context); }
void LogWarning(std::string_view message, const Object* context) {
    LogAt(LogLevel::Warning, message, context);
}
void LogError(std::string_view message, const Object* context) { LogAt(LogLevel::Error, message, context); }

int AddLogSink(LogSink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveLogSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](auto& p) { return p.first == id; });
}

void SetLogRepeatWindow(double seconds) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.WriteOut(s.repeats.Flush(), s.lastLevel);
    s.repeats.SetWindow(seconds);
}

void SetConsoleLogging(bool on) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.consoleOn = on;
}

bool SetLogFile(const std::string& path) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Must come before the close, or the count would go to the new file and not to the one holding
    // the repeated line.
    s.WriteOut(s.repeats.Flush(), s.lastLevel);
    if (s.file.is_open()) s.file.close();
    // An empty path only closes the file, which counts as success.
    if (path.empty()) return true;
    s.file.open(path, std::ios::app);
    return s.file.is_open();
}

LogCapture::LogCapture(bool silenceConsole) : silenced_(silenceConsole) {
    if (silenced_) {
        std::lock_guard lock(State().mutex);
        ++State().consoleMuted;
    }
    // The sink keeps this pointer, so the capture must stay at one address; that is why the class
    // cannot be copied.
    sinkId_ = AddLogSink([this](const LogEntry& e) { entries_.push_back(e); });
}

LogCapture::~LogCapture() {
    // Goes first, so no entry can arrive once entries_ is being destroyed.
    RemoveLogSink(sinkId_);
    if (silenced_) {
        std::lock_guard lock(State().mutex);
        --State().consoleMuted;
    }
}

bool LogCapture::Contains(std::string_view text) const {
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (auto& e : entries_) n += e.level == level;
    return n;
}

}  // namespace engine
