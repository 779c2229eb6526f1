#pragma once
// Digests and Base64 for save checksums, cache keys and web payloads. Hex output is lower-case.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string Sha1Hex(std::string_view data);
std::string Sha1Hex(const std::vector<std::uint8_t>& data);
std::string Md5Hex(std::string_view data);
std::string Md5Hex(const std::vector<std::uint8_t>& data);

// Standard alphabet with '=' padding.
std::string Base64Encode(std::string_view data);
std::string Base64Encode(const std::vector<std::uint8_t>& data);
// Accepts padded or unpadded input and ignores line breaks; anything else outside the alphabet
// (or misplaced padding) gives nullopt and a warning.
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace engine
