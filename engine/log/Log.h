#pragma once
// Engine log: info, warnings and errors with an optional context object. Sinks receive every
// entry (tests capture them); the console and an optional file are the default sinks.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string context;  // name of the context object, empty when none was given
};

void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogAt(LogLevel level, std::string_view message, const Object* context = nullptr);

using LogSink = std::function<void(const LogEntry&)>;
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);

// Console output is on by default; tests and benchmarks switch it off.
void SetConsoleLogging(bool on);
// Console and file fold a line repeated identically within this many seconds into one line with
// a count (1 s by default; 0 writes every line). Sinks always receive every entry.
void SetLogRepeatWindow(double seconds);
// Appends every entry to a file (the --log flag); an empty path closes it.
bool SetLogFile(const std::string& path);

// Captures every entry while it lives; used by tests to assert on log lines.
class LogCapture {
public:
    explicit LogCapture(bool silenceConsole = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when some entry's message contains the text (at the given level, if any).
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    size_t Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
    int sinkId_ = 0;
    bool silenced_ = false;
};

}  // namespace engine
