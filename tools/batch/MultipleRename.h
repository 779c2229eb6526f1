#pragma once
// Renames its own object: by pattern, after its mesh, or without the " (3)" tail that copies get.
#include <string>
#include <string_view>

#include "engine/core/Script.h"

class MultipleRename : public engine::Script {
public:
    std::string oldName = "*";  // a "*" anywhere means the whole name
    std::string targetName;
    bool addTailMark = false;  // append targetName instead of replacing

    void RenameGameObject();
    void RenameWithMeshName();
    void RenameWithTrimDuplicationTrail();

    // True when the text reads as a 32-bit integer (sign and surrounding white space allowed).
    static bool CheckDuplicationIntegerNumber(std::string_view text);

    static void Describe(engine::TypeBuilder<MultipleRename>& t);
};
