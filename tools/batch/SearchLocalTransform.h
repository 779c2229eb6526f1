#pragma once
// Re-points references to the same places under this tool's own copy of a hierarchy: the path of
// each referenced object is recorded relative to this object, and later looked up below it again
// (with text replacements, for copies whose parts were renamed).
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Script.h"

class SearchLocalTransform : public engine::Script {
public:
    std::vector<engine::Ref<engine::Transform>> targetList;
    std::vector<std::string> childPathList;
    std::vector<std::string> oldStrings;
    std::vector<std::string> newStrings;
    bool trackActiveValue = false;

    void FreshPathList();
    void SearchLocal();
    void SearchLocalAndKeepPosition();
    void CheckItemPath(bool keepOldPositon);

    // The child's path below the parent (Body/Door_L); "" for a missing child, one not below the
    // parent, or the parent itself.
    static std::string GetChildPath(const engine::Transform* parentNode, const engine::Transform* childNode);
    // True when the reference now points below targetParent; the path is then the one found.
    static bool CheckTransform(engine::Ref<engine::Transform>& checkTarget, std::string& transformPath,
                               engine::Transform* targetParent, const std::vector<std::string>& oldStrings,
                               const std::vector<std::string>& newStrings, bool keepOldPositon,
                               bool trackActiveValue);

    static void Describe(engine::TypeBuilder<SearchLocalTransform>& t);
};
