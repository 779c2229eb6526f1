/*
 * Checks the log at three levels: captures, the repeat filter by itself, and the log file with
 * folding at work. The filter is handed its arrival times, so its cases need no waiting. The last
 * test joins the parts and shows that folding shortens the file but not what a capture sees.
 */
#include <gtest/gtest.h>

#include "engine/log/Log.h"

TEST(Log, CaptureSeesEveryLevel) {
    engine::LogCapture capture;
    engine::Log("hello");
    engine::LogWarning("careful");
    engine::LogError("broken");
    EXPECT_TRUE(capture.Contains("hello"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
    // The text was logged, but as a warning, so a match on text alone would fail here.
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "careful"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/log/LogRepeatFilter.h"

namespace {

using Lines = std::vector<std::string>;

TEST(LogRepeatFilter, FoldsIdenticalLinesWithinTheWindow) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, double>> in;  // line, arrival time
        Lines out;                                      // written, flush included
    };
    // A count line comes out only when its run ends, through a different line, a late repeat or
    // Flush. In the last row the line at 1.5 is past the 1.0 window that opened at 0, so the count
    // for 0.5 is written first and the line then appears in full again.
    const std::vector<Case> cases = {
        {"distinct lines all pass", {{"a", 0}, {"b", 0}, {"a", 0}}, {"a", "b", "a"}},
        {"a run is one line and a count", {{"a", 0}, {"a", 0.1}, {"a", 0.2}, {"b", 0.3}},
         {"a", "a (repeated 2 more times)", "b"}},
        {"one repeat says time", {{"a", 0}, {"a", 0.1}}, {"a", "a (repeated 1 more time)"}},
        {"a repeat after the window starts a new run", {{"a", 0}, {"a", 0.5}, {"a", 1.5}, {"a", 1.6}},
         {"a", "a (repeated 1 more time)", "a", "a (repeated 1 more time)"}},
    };
    for (const auto& c : cases) {
        // A new filter for each row keeps an open run from leaking into the next.
        engine::LogRepeatFilter filter(1.0);
        Lines written;
        for (const auto& [line, at] : c.in)
            for (auto& w : filter.Pass(line, at)) written.push_back(w);
        for (auto& w : filter.Flush()) written.push_back(w);
        EXPECT_EQ(written, c.out) << c.what;
    }
}

TEST(LogRepeatFilter, AZeroWindowPassesEverything) {
    engine::LogRepeatFilter filter(0.0);
    size_t written = 0;
    for (int i = 0; i < 5; ++i) written += filter.Pass("same", 0).size();
    EXPECT_EQ(written, 5u);
    // Nothing was held back, so no count is left to write.
    EXPECT_TRUE(filter.Flush().empty());
}

TEST(Log, AFloodInTheLogFileIsOneLineWithACountWhileCapturesSeeEveryEntry) {
    auto path = std::filesystem::temp_directory_path() / ("parkway-log-fold-" + std::to_string(::getpid()) + ".txt");
    // A leftover from an earlier process with the same id must not mix with the lines compared
    // below.
    std::filesystem::remove(path);
    engine::LogCapture capture;
    ASSERT_TRUE(engine::SetLogFile(path.string()));
    for (int i = 0; i < 500; ++i) engine::LogWarning("no preset");
    engine::Log("done");
    engine::SetLogFile("");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 500u);

    std::ifstream in(path);
    Lines lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(path);
    // Of 500 equal warnings the first is written and the other 499 become the count, ahead of the
    // line that ended the run.
    EXPECT_EQ(lines, (Lines{"warning: no preset", "warning: no preset (repeated 499 more times)", "done"}));
}

}  // namespace
