#pragma once
// What every fuzz target shares: quiet logs (bad input is expected to log, never to crash) and the
// input as bytes or text.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/log/Log.h"

namespace fuzz {

// Once per process: the log would otherwise print every refused input.
inline void Quiet() {
    static bool done = [] {
        engine::SetConsoleLogging(false);
        return true;
    }();
    (void)done;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) { return {data, data + size}; }

}  // namespace fuzz
