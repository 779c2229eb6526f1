/*
 * Pins down how format codes turn numbers into text: first a table of known codes, then an unknown
 * one, which falls back to the full number and a single warning.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "ui/NumberFormat.h"

namespace {

TEST(NumberFormatTest, StoredFormatCodesWriteNumbersAsTheScenesExpect) {
    struct Case {
        double value;
        const char* format;
        const char* expected;
    };
    // Halves go away from zero, a result of zero carries no minus sign, and 0.1f, slightly more
    // than 0.1 once widened to double, must still print as 0.1.
    const std::vector<Case> cases = {
        {2.5, "f0", "3"},          {-2.5, "F0", "-3"},       {0.125, "F2", "0.13"},   {60, "f0", "60"},
        {3.14159, "F", "3.14"},    {-0.2, "f0", "0"},        {1234567.891, "N2", "1,234,567.89"},
        {999, "N0", "999"},        {-1234, "N0", "-1,234"},  {7, "D3", "007"},      {0.1f, "", "0.1"},
        {0.75, "G", "0.75"},       {12.345, "0.0", "12.3"},  {12.5, "#", "13"},     {1234.5, "#,##0.00", "1,234.50"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormat::Format(c.value, c.format), c.expected) << c.format;
}

TEST(NumberFormatTest, AnUnknownCodeIsLoggedOnceAndWritesTheNumberInFull) {
    engine::LogCapture log;
    static int run = 0;  // the warning is once per code and run of the program
    // Counting up gives a fresh code when the test repeats in one process; a used one would log
    // nothing.
    const std::string code = "Q" + std::to_string(++run);
    EXPECT_EQ(NumberFormat::Format(1.5, code), "1.5");
    EXPECT_EQ(NumberFormat::Format(2.5, code), "2.5");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u);
    EXPECT_EQ(NumberFormat::Format(1.0 / 0.0, "f0"), "Infinity");
}

}  // namespace
