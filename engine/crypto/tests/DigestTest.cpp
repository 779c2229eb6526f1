/*
 * Checks digests and Base64 against fixed expected strings, and decoding also as the inverse of
 * encoding. Each test builds its own inputs and shares no state with the others.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Digest.h"
#include "engine/log/Log.h"

namespace {

struct DigestCase {
    std::string input;
    std::string sha1;
    std::string md5;
};

TEST(Digest, KnownVectorsForTextAndBytes) {
    // The last row gives its length, 2, because a string built from the literal alone would stop
    // at the leading zero byte and be empty.
    const std::vector<DigestCase> cases = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "2fd4e1c67a2d28fced849ee1bb76e7391b93eb12",
         "9e107d9d372bb6826bd81d3542a419d6"},
        {std::string("\0\xff", 2), "aa3e5dcdd77b153f2e59bd0d8794fde33cb4e486", "d07d34efac6328007ad67c7e0a985e00"},
    };
    for (const auto& c : cases) {
        const std::vector<std::uint8_t> bytes(c.input.begin(), c.input.end());
        EXPECT_EQ(engine::Sha1Hex(c.input), c.sha1) << c.input;
        EXPECT_EQ(engine::Md5Hex(c.input), c.md5) << c.input;
        EXPECT_EQ(engine::Sha1Hex(bytes), c.sha1) << c.input;
        EXPECT_EQ(engine::Md5Hex(bytes), c.md5) << c.input;
    }
}

TEST(Base64, EncodesRfcVectorsAndRoundTrips) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},         {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(engine::Base64Encode(plain), encoded);
        EXPECT_EQ(engine::Base64Decode(encoded), plain);
    }
    std::string everyByte;
    for (int i = 0; i < 256; ++i) everyByte.push_back(static_cast<char>(i));
    EXPECT_EQ(engine::Base64Decode(engine::Base64Encode(everyByte)), everyByte);
    // 0xfb 0xff splits into the 6-bit groups 62, 63 and 60, giving '+', '/' and '8', so both
    // symbols of the standard alphabet are covered.
    const std::vector<std::uint8_t> bytes = {0xfb, 0xff};
    EXPECT_EQ(engine::Base64Encode(bytes), "+/8=");
}

TEST(Base64, DecodeAcceptsUnpaddedAndLineBreaks) {
    EXPECT_EQ(engine::Base64Decode("Zm9vYg"), "foob");
    EXPECT_EQ(engine::Base64Decode("Zm9v\r\nYmFy\n"), "foobar");
}

TEST(Base64, DecodeRefusesMalformedInput) {
    // "Z" and "Zm9vY" leave a lone character whose 6 bits cannot fill a byte; the others hold a
    // foreign character, the wrong number of '=' or data after a '='.
    for (const char* bad : {"Zm9v!", "Z", "Zm9vY", "Zg=", "Zg===", "Zg==Zg==", "=Zg", "Zm9v="}) {
        // A new capture per row keeps an earlier row's warning from satisfying this one.
        engine::LogCapture capture;
        EXPECT_EQ(engine::Base64Decode(bad), std::nullopt) << bad;
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Base64Decode")) << bad;
    }
}

}  // namespace
