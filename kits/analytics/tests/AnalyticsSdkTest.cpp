/*
 * Drives the analytics service through its public calls and checks the log lines, the kept events
 * and the dependency check's thread. The service's state is shared by the whole process, so the
 * fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TempFolder.h"
#include "kits/analytics/AnalyticsSdk.h"

using kits::AnalyticsSdk;

namespace {

class AnalyticsSdkTest : public ::testing::Test {
protected:
    void SetUp() override { AnalyticsSdk::Reset(); }
    void TearDown() override {
        // Reset leaves the log open, so it is closed here; otherwise the next test would go on
        // writing to this test's file.
        AnalyticsSdk::SetLogFile({});
        AnalyticsSdk::Reset();
    }
    engine::testing::TempFolder temp_{"analytics"};
    // Initialized from temp_, so it must stay declared after it.
    std::filesystem::path folder = temp_.Path();

    static std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        std::ifstream in(file);
        // parse throws on a malformed line, which fails the test.
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
};

TEST_F(AnalyticsSdkTest, EventsAreAppendedToTheLogAsOneJsonObjectPerLine) {
    std::filesystem::path file = folder / "nested" / "events.jsonl";
    ASSERT_TRUE(AnalyticsSdk::SetLogFile(file));
    AnalyticsSdk::LogEvent("PLayLevel7_1");
    AnalyticsSdk::SetAnalyticsCollectionEnabled(true);
    // The value does not fit in 32 bits, so a narrowing anywhere on the way to the file would
    // show.
    AnalyticsSdk::LogEvent("level_end", "score", 1234567890123);
    // A new log of the same file keeps what was there.
    ASSERT_TRUE(AnalyticsSdk::SetLogFile(file));
    AnalyticsSdk::LogEvent("again");
    AnalyticsSdk::SetLogFile({});
    AnalyticsSdk::LogEvent("not written");

    std::vector<nlohmann::json> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "PLayLevel7_1");
    EXPECT_FALSE(lines[0].contains("params"));
    EXPECT_EQ(lines[0]["collected"], false);
    EXPECT_EQ(lines[1]["params"]["score"], 1234567890123);
    EXPECT_EQ(lines[1]["collected"], true);
    EXPECT_EQ(lines[2]["event"], "again");
    // Memory holds four events against three lines, as keeping them does not depend on a file.
    EXPECT_EQ(AnalyticsSdk::Events().size(), 4u);
}

TEST_F(AnalyticsSdkTest, AFileThatCannotBeOpenedIsRefused) {
    // The folder has to exist, or opening the path could simply create a file of that name.
    std::filesystem::create_directories(folder);
    EXPECT_FALSE(AnalyticsSdk::SetLogFile(folder));  // a folder, not a file
    AnalyticsSdk::LogEvent("kept in memory");
    EXPECT_EQ(AnalyticsSdk::Events().size(), 1u);
}

TEST_F(AnalyticsSdkTest, TheDependencyCheckAnswersOnAWorkerThread) {
    for (kits::DependencyStatus status :
         {kits::DependencyStatus::Available, kits::DependencyStatus::UnavailableMissing}) {
        AnalyticsSdk::SetDependencyCheckResult(status);
        std::thread::id answeredOn;
        // Starts as a status the loop never sets, so a continuation that did not run fails the
        // comparison.
        kits::DependencyStatus answer = kits::DependencyStatus::UnavailableOther;
        // The lambda writes to locals by reference; wait() must return before they are read.
        AnalyticsSdk::CheckAndFixDependenciesAsync([&](kits::DependencyStatus s) {
            answeredOn = std::this_thread::get_id();
            answer = s;
        }).wait();
        EXPECT_EQ(answer, status);
        EXPECT_NE(answeredOn, std::this_thread::get_id());
    }
}

TEST_F(AnalyticsSdkTest, OnlyTheNewestEventsAreKeptInMemory) {
    // Logs e0 to e4097, two more than fit, so e0 and e1 are dropped.
    for (size_t i = 0; i < AnalyticsSdk::kKeptEvents + 2; ++i)
        AnalyticsSdk::LogEvent("e" + std::to_string(i));
    std::vector<kits::AnalyticsEventRecord> events = AnalyticsSdk::Events();
    ASSERT_EQ(events.size(), AnalyticsSdk::kKeptEvents);
    EXPECT_EQ(events.front().name, "e2");
    EXPECT_EQ(events.back().name, "e" + std::to_string(AnalyticsSdk::kKeptEvents + 1));
}

}  // namespace
