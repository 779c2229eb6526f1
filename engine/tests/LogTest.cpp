#include <gtest/gtest.h>

#include "engine/log/Log.h"

TEST(Log, CaptureSeesEveryLevel) {
    engine::LogCapture capture;
    engine::Log("hello");
    engine::LogWarning("careful");
    engine::LogError("broken");
    EXPECT_TRUE(capture.Contains("hello"));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "broken"));
    EXPECT_FALSE(capture.Contains(engine::LogLevel::Error, "careful"));
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 1u);
}
