#include "engine/resources/Asset.h"

namespace engine {

// Defined out of line so the vtable lives in one object file.
Asset::~Asset() = default;

}  // namespace engine
