#pragma once
// Out-of-range component index reporting, kept out of line so the value headers stay light.

namespace engine::detail {

void LogBadComponentIndex(const char* typeName, int index);

}  // namespace engine::detail
