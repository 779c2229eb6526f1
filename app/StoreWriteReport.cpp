/*
 * Streams the settings store's write reports to a descriptor named in the environment, one JSON
 * line per report. The setup runs once and installs an observer, which then formats and writes
 * each report. It watches the store in use at the time of the call, so main opens the stored
 * settings first.
 */
#include "StoreWriteReport.h"

#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqlitePrefsStore.h"

namespace app {
namespace {

constexpr const char* kVariable = "PARKWAY_WRITE_REPORT_FD";

// KillDurabilityTest compares these words as text, so a changed word must change there too.
const char* PhaseName(engine::SqlitePrefsStore::WriteReport::Phase phase) {
    using Phase = engine::SqlitePrefsStore::WriteReport::Phase;
    switch (phase) {
        case Phase::Writing:
            return "writing";
        case Phase::Committed:
            return "committed";
        case Phase::Failed:
            return "failed";
    }
    return "?";
}

// A missing value means the key was removed and gives a two-item array. Otherwise the middle item
// names the type, so the reader can tell 1 from 1.0f, which is sent as 1065353216.
nlohmann::json Change(const std::string& key, const std::optional<engine::PrefsValue>& value) {
    if (!value) return nlohmann::json::array({key, nullptr});
    if (const int* number = std::get_if<int>(&*value)) return nlohmann::json::array({key, "int", *number});
    if (const float* number = std::get_if<float>(&*value)) {
        return nlohmann::json::array({key, "float", std::bit_cast<uint32_t>(*number)});
    }
    return nlohmann::json::array({key, "string", std::get<std::string>(*value)});
}

// The whole line in as few writes as the pipe takes; a reader gone is not the game's problem.
void WriteLine(int fd, const std::string& line) {
    size_t done = 0;
    while (done < line.size()) {
        ssize_t n = write(fd, line.data() + done, line.size() - done);
        // A signal before any byte went out is no failure, so the same bytes are tried again.
        // After a short write, say 60 of 100 bytes, the loop resumes at byte 60.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

void ReportStoreWritesIfAsked() {
    const char* text = std::getenv(kVariable);
    if (!text || !*text) return;
    char* end = nullptr;
    long fd = std::strtol(text, &end, 10);
    // Trailing characters, as in "3x", are refused as well as numbers outside 0 to 1024.
    if (*end || fd < 0 || fd > 1024) {
        engine::LogError(std::string(kVariable) + " is not a descriptor: " + text);
        return;
    }
    auto* store = dynamic_cast<engine::SqlitePrefsStore*>(&engine::Prefs::Store());
    if (!store) {
        engine::LogWarning(std::string(kVariable) + ": the settings are not in a file, nothing to report");
        return;
    }
    // `fd` is captured by value because the observer runs after this function has returned.
    store->SetWriteObserver([fd](const engine::SqlitePrefsStore::WriteReport& report) {
        // Starts as an array so that a report without changes prints [] instead of null.
        nlohmann::json changes = nlohmann::json::array();
        for (const auto& [key, value] : report.changes) changes.push_back(Change(key, value));
        nlohmann::json line = {{"phase", PhaseName(report.phase)},
                               {"id", report.id},
                               {"deleteAll", report.deleteAll},
                               {"changes", std::move(changes)}};
        // Without `replace`, dump throws on a string that is not valid UTF-8. Newlines inside
        // strings are escaped, so the one added here is the only one in the line.
        WriteLine(static_cast<int>(fd), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    });
}

}  // namespace app
