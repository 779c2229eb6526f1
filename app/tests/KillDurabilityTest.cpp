// The game may be killed at any moment: the store must open afterwards, pass SQLite's integrity
// check, hold every write the game had finished, and never half of a group (a level result, a
// purchase, a reward). The game reports its writes on a pipe (PARKWAY_WRITE_REPORT_FD) and is
// killed with SIGKILL at seeded random moments while it plays career level 1.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include "engine/log/Log.h"
#include "engine/prefs/SqlitePrefsStore.h"
#include "engine/testing/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Values = std::map<std::string, engine::PrefsValue>;

constexpr int kTrials = 60;
constexpr unsigned kSeed = 15;
constexpr int kReportFd = 3;

struct Write {
    uint64_t id = 0;
    bool deleteAll = false;
    std::map<std::string, std::optional<engine::PrefsValue>> changes;
};

// What one run of the game reported: writes it finished, and the one it may have been inside.
struct Report {
    std::vector<Write> committed;
    std::optional<Write> unfinished;
    int failed = 0;
    size_t lines = 0;
};

constexpr const char* kResultKey = "level1_mission1complete";

Write ParseWrite(const nlohmann::json& line) {
    Write write;
    write.id = line.at("id").get<uint64_t>();
    write.deleteAll = line.at("deleteAll").get<bool>();
    for (const auto& change : line.at("changes")) {
        const std::string key = change.at(0).get<std::string>();
        if (change.at(1).is_null()) {
            write.changes[key] = std::nullopt;
        } else if (change.at(1) == "int") {
            write.changes[key] = engine::PrefsValue(change.at(2).get<int>());
        } else if (change.at(1) == "float") {
            write.changes[key] = engine::PrefsValue(std::bit_cast<float>(change.at(2).get<uint32_t>()));
        } else {
            write.changes[key] = engine::PrefsValue(change.at(2).get<std::string>());
        }
    }
    return write;
}

Report ParseReport(const std::string& text) {
    Report report;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        // A line cut by the kill has no newline and is left out: its write had not finished.
        nlohmann::json line = nlohmann::json::parse(text.substr(start, end - start));
        ++report.lines;
        const std::string phase = line.at("phase");
        Write write = ParseWrite(line);
        if (phase == "writing") {
            report.unfinished = std::move(write);
        } else {
            if (phase == "committed") report.committed.push_back(std::move(write));
            if (phase == "failed") ++report.failed;
            report.unfinished.reset();
        }
    }
    return report;
}

void Apply(Values& values, const Write& write) {
    if (write.deleteAll) values.clear();
    for (const auto& [key, value] : write.changes) {
        if (value) {
            values[key] = *value;
        } else {
            values.erase(key);
        }
    }
}

std::string Describe(const Values& values) {
    std::string text;
    for (const auto& [key, value] : values) {
        text += key + "=";
        if (const int* i = std::get_if<int>(&value)) text += std::to_string(*i);
        if (const float* f = std::get_if<float>(&value)) text += std::to_string(*f);
        if (const std::string* s = std::get_if<std::string>(&value)) text += '"' + *s + '"';
        text += " ";
    }
    return text;
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            result = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return result;
}

// Every value in the store, or nothing when it does not open as a healthy file store.
std::optional<Values> ReadStore(const fs::path& file, std::string& problem) {
    if (!fs::exists(file)) return Values{};
    auto opened = engine::SqlitePrefsStore::Open(file);
    if (!opened.store) {
        problem = "the store does not open: " + opened.problem;
        return std::nullopt;
    }
    opened.store.reset();
    if (std::string check = IntegrityCheck(file); check != "ok") {
        problem = "integrity check: " + check;
        return std::nullopt;
    }
    // What SQLite holds, read back through the same decoding the game uses.
    engine::MemoryPrefsStore values = engine::SqlitePrefsStore::ReadWhatCanBeRead(file);
    Values all;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key FROM prefs", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        if (const engine::PrefsValue* value = values.Find(key)) all[key] = *value;
    }
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return all;
}

struct GameRun {
    Report report;
    bool killed = false;
    int exitCode = -1;
    double seconds = 0;
};

// When to kill: once the game has reported `afterLines` lines (or committed the level result), and
// `delay` seconds after that. Counting the game's own reports keeps the kills spread over its run
// however fast or loaded the machine is.
struct KillPlan {
    size_t afterLines = 0;
    bool afterResult = false;
    double delay = 0;
};

bool CommitsTheResult(const std::string& line) {
    return line.find("\"committed\"") != std::string::npos && line.find(kResultKey) != std::string::npos;
}

// Plays career level 1 on the folder, killed as planned unless it ends first.
GameRun Play(const fs::path& folder, std::optional<KillPlan> plan) {
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    const auto started = Clock::now();
    pid_t child = fork();
    if (child == 0) {
        dup2(pipeFds[1], kReportFd);  // dup2 clears close-on-exec on the copy
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        setenv("PARKWAY_WRITE_REPORT_FD", std::to_string(kReportFd).c_str(), 1);
        execl(PARKWAY_EXECUTABLE, PARKWAY_EXECUTABLE, "--headless", "--autoplay", "--scene", "ingame",
              "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    GameRun run;
    std::string text;
    size_t lines = 0, scanned = 0;
    std::optional<Clock::time_point> deadline;
    bool sent = false;
    char buffer[65536];
    if (plan && !plan->afterResult && plan->afterLines == 0) {
        deadline = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(plan->delay));
    }
    for (;;) {
        int timeout = -1;
        if (deadline && !sent) {
            auto left = std::chrono::duration_cast<std::chrono::microseconds>(*deadline - Clock::now()).count();
            if (left <= 0) {
                kill(child, SIGKILL);
                sent = true;
                continue;
            }
            timeout = static_cast<int>(left / 1000);
        }
        pollfd watch{pipeFds[0], POLLIN, 0};
        if (poll(&watch, 1, timeout) == 0) continue;
        ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) break;  // the game ended (or was killed) and the pipe is drained
        text.append(buffer, static_cast<size_t>(n));
        for (size_t end; (end = text.find('\n', scanned)) != std::string::npos; scanned = end + 1) {
            ++lines;
            if (!plan || deadline) continue;
            bool due = plan->afterResult ? CommitsTheResult(text.substr(scanned, end - scanned))
                                         : lines >= plan->afterLines;
            if (due) {
                deadline = Clock::now() +
                           std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(plan->delay));
            }
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.seconds = std::chrono::duration<double>(Clock::now() - started).count();
    run.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.report = ParseReport(text);
    return run;
}

// A level result is stored whole: the first star, the best star count and the next level's unlock
// appear together or not at all.
void ExpectWholeLevelResults(const Values& values, const std::string& trace) {
    auto number = [&](const char* key) {
        auto found = values.find(key);
        const int* value = found == values.end() ? nullptr : std::get_if<int>(&found->second);
        return value ? *value : 0;
    };
    const bool starred = number(kResultKey) == 1;
    EXPECT_EQ(number("level1_nowStars") >= 1, starred) << trace;
    EXPECT_EQ(number("level2_isunlcok") == 1, starred) << trace;
}

TEST(KillDurability, RandomKillsLoseNothingFinishedAndNeverHalfAGroup) {
    engine::SetConsoleLogging(false);
    // How long a whole level takes on this machine, so the kills spread over all of it.
    // How many writes a whole level reports, so the kills spread over all of them.
    size_t levelLines = 0;
    double levelSeconds = 0;
    {
        engine::testing::TempFolder scratch("kill-measure");
        GameRun whole = Play(scratch.Path(), std::nullopt);
        ASSERT_EQ(whole.exitCode, 0) << "the autoplayed level was not won";
        ASSERT_FALSE(whole.report.committed.empty()) << "the game reported no writes";
        levelLines = whole.report.lines;
        levelSeconds = whole.seconds;
    }

    // Half the kills after any report (at once or a little later), half right after the first key
    // of the win is on disk, where a result written key by key would be torn.
    engine::testing::TempFolder folder("kill");
    const fs::path file = folder / "prefs.db";
    std::mt19937 random(kSeed);
    std::uniform_int_distribution<size_t> anyLine(0, levelLines);
    std::uniform_real_distribution<double> shortly(0.0, 0.004);
    Values before;
    int losses = 0, killed = 0, ambiguous = 0;
    for (int trial = 0; trial < kTrials; ++trial) {
        // A stored win is wiped now and then, so later kills can again land on a first win.
        if (trial % 2 == 0 && before.count(kResultKey)) {
            for (const auto& entry : fs::directory_iterator(folder.Path())) fs::remove_all(entry.path());
            before.clear();
        }
        KillPlan plan;
        plan.afterResult = trial % 2 == 1;
        plan.afterLines = plan.afterResult ? 0 : anyLine(random);
        plan.delay = shortly(random);
        const std::string trace = "trial " + std::to_string(trial) + (plan.afterResult ? ": after the win's first write" : ": after report " + std::to_string(plan.afterLines)) + " + " + std::to_string(plan.delay * 1000) + " ms";
        GameRun run = Play(folder.Path(), plan);
        killed += run.killed ? 1 : 0;
        EXPECT_EQ(run.report.failed, 0) << trace;

        std::string problem;
        std::optional<Values> after = ReadStore(file, problem);
        ASSERT_TRUE(after.has_value()) << trace << ": " << problem;

        // Every finished write is there; the one the kill interrupted is there whole or not at all.
        Values expected = before;
        for (const Write& write : run.report.committed) Apply(expected, write);
        bool matches = *after == expected;
        if (!matches && run.report.unfinished) {
            Apply(expected, *run.report.unfinished);
            matches = *after == expected;
            ambiguous += matches ? 1 : 0;
        }
        if (!matches) ++losses;
        EXPECT_TRUE(matches) << trace << "\n  stored:   " << Describe(*after) << "\n  expected: " << Describe(expected);
        ExpectWholeLevelResults(*after, trace);
        before = std::move(*after);
    }
    std::printf("kill trials: %d (%d killed mid-run, %d inside a write), losses: %d; a level: %zu reports, %.3f s\n",
                kTrials, killed, ambiguous, losses, levelLines, levelSeconds);
    EXPECT_GT(killed, kTrials / 2) << "most kills should land while the game runs";

    // A whole run on the same folder wins and stores its progress.
    GameRun last = Play(folder.Path(), std::nullopt);
    EXPECT_EQ(last.exitCode, 0);
    std::string problem;
    std::optional<Values> final = ReadStore(file, problem);
    ASSERT_TRUE(final.has_value()) << problem;
    Values expected = before;
    for (const Write& write : last.report.committed) Apply(expected, write);
    EXPECT_EQ(*final, expected);
    EXPECT_EQ(std::get<int>(final->at("level1_mission1complete")), 1);
    EXPECT_EQ(std::get<int>(final->at("level2_isunlcok")), 1);
}

}  // namespace
