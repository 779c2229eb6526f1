/*
 * Formats and logs a bad component index; the fallback named in the message is left to the caller.
 */
#include "engine/math/MathIndex.h"

#include <string>

#include "engine/log/Log.h"

namespace engine::detail {

void LogBadComponentIndex(const char* typeName, int index) {
    LogError(std::string(typeName) + ": component index " + std::to_string(index) +
             " is out of range; using the first component");
}

}  // namespace engine::detail
