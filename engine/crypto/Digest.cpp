/*
 * Computes SHA-1 and MD5 digests as lowercase hex and converts bytes to and from Base64. The
 * public overloads for strings and byte vectors pass a pointer and size to shared helpers, with
 * the digests going through OpenSSL's EVP interface. Failures are logged and returned to the
 * caller: a digest comes back as an empty string, a refused decode as nullopt.
 */
#include "engine/crypto/Digest.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "engine/log/Log.h"

namespace engine {
namespace {

// Writes two digits per byte, high half first, so 0xaf gives "af" and a leading zero is kept.
std::string ToHex(const unsigned char* bytes, unsigned int length) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0f]);
    }
    return hex;
}

std::string DigestHex(const EVP_MD* algorithm, const void* data, size_t size, const char* label) {
    // The deleter frees the context on every return path. A failed allocation leaves it null,
    // which is tested before the first EVP call.
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (!context || EVP_DigestInit_ex(context.get(), algorithm, nullptr) != 1 ||
        EVP_DigestUpdate(context.get(), data, size) != 1 ||
        EVP_DigestFinal_ex(context.get(), digest.data(), &length) != 1) {
        LogError(std::string("Digest: ") + label + " failed");
        return {};
    }
    return ToHex(digest.data(), length);
}

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kAlphabet: the offsets 26, 52, 62 and 63 must match the positions there. Returns
// -1 for other characters, including '=', which the decoder handles before calling this.
int AlphabetIndex(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

std::string Encode(const unsigned char* data, size_t size) {
    std::string out;
    // Rounds up to whole groups of three bytes, with four characters for each: 4 bytes need 8
    // characters.
    out.reserve((size + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const std::uint32_t triple = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out.push_back(kAlphabet[(triple >> 18) & 63]);
        out.push_back(kAlphabet[(triple >> 12) & 63]);
        out.push_back(kAlphabet[(triple >> 6) & 63]);
        out.push_back(kAlphabet[triple & 63]);
    }
    const size_t rest = size - i;
    // One leftover byte fills two characters and takes "==", two fill three and take "=". The
    // missing low bytes count as zero, so "M" becomes "TQ==".
    if (rest > 0) {
        std::uint32_t triple = data[i] << 16;
        if (rest == 2) triple |= data[i + 1] << 8;
        out.push_back(kAlphabet[(triple >> 18) & 63]);
        out.push_back(kAlphabet[(triple >> 12) & 63]);
        out.push_back(rest == 2 ? kAlphabet[(triple >> 6) & 63] : '=');
        out.push_back('=');
    }
    return out;
}

std::optional<std::string> RefuseBase64(const char* reason) {
    LogWarning(std::string("Base64Decode: ") + reason);
    return std::nullopt;
}

}  // namespace

std::string Sha1Hex(std::string_view data) { return DigestHex(EVP_sha1(), data.data(), data.size(), "SHA-1"); }
std::string Sha1Hex(const std::vector<std::uint8_t>& data) {
    return DigestHex(EVP_sha1(), data.data(), data.size(), "SHA-1");
}
std::string Md5Hex(std::string_view data) { return DigestHex(EVP_md5(), data.data(), data.size(), "MD5"); }
std::string Md5Hex(const std::vector<std::uint8_t>& data) {
    return DigestHex(EVP_md5(), data.data(), data.size(), "MD5");
}

std::string Base64Encode(std::string_view data) {
    return Encode(reinterpret_cast<const unsigned char*>(data.data()), data.size());
}
std::string Base64Encode(const std::vector<std::uint8_t>& data) { return Encode(data.data(), data.size()); }

// Collects six bits per character and emits a byte whenever eight are available. Line breaks are
// skipped anywhere, and padding may be left out altogether.
std::optional<std::string> Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    std::uint32_t accumulator = 0;
    int bits = 0;
    int symbols = 0;  // alphabet characters seen, to check the padding lands on a group boundary
    int padding = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding > 0) return RefuseBase64("data after padding");
        const int value = AlphabetIndex(c);
        if (value < 0) return RefuseBase64("character outside the alphabet");
        // Old bits simply shift out of the top of the unsigned value. Fewer than eight bits are
        // pending at this point, so nothing still needed is lost.
        accumulator = (accumulator << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        ++symbols;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<char>((accumulator >> bits) & 0xff));
        }
    }
    // A single leftover character holds six bits, too few for a byte. If padding is present it
    // must complete the group: "TQ==" has remainder 2 plus 2 and passes, while "TQ=" gives 3 and
    // is refused.
    const int remainder = symbols % 4;
    if (remainder == 1) return RefuseBase64("truncated input");
    if (padding > 0 && (padding > 2 || (remainder + padding) % 4 != 0)) return RefuseBase64("bad padding");
    return out;
}

}  // namespace engine
