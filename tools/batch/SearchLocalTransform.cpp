/*
 * Records where referenced transforms sit below this object, then uses the recorded paths to move
 * references that lie elsewhere to the matching objects here. FreshPathList has to run while the
 * targets are still below this object; SearchLocal or SearchLocalAndKeepPosition comes later, when
 * they are not. targetList and childPathList are parallel, with the path of a reference at the
 * same index.
 */
#include "tools/batch/SearchLocalTransform.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

// The search resumes after the inserted text, so replacing "L" with "LL" comes to an end. An empty
// `from` would match forever, so the caller filters it out.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

}  // namespace

std::string SearchLocalTransform::GetChildPath(const engine::Transform* parent,
                                               const engine::Transform* child) {
    // The walk below stops at parent alone, so a child outside it has to be turned away here, or
    // the loop would run past the root.
    if (!parent || !child || child == parent || !child->IsChildOf(parent)) return "";
    std::string path;
    // Built from the bottom up: Door_L first, then Body/Door_L.
    for (const engine::Transform* t = child; t != parent; t = t->parent())
        path = t->gameObject()->name + (path.empty() ? "" : "/" + path);
    return path;
}

void SearchLocalTransform::FreshPathList() {
    childPathList.clear();
    // A target that isn't below this object still adds an entry, an empty one, so the indexes stay
    // matched.
    for (const auto& target : targetList) childPathList.push_back(GetChildPath(transform(), target.get()));
}

void SearchLocalTransform::SearchLocal() {
    CheckItemPath(false);
}

void SearchLocalTransform::SearchLocalAndKeepPosition() {
    CheckItemPath(true);
}

void SearchLocalTransform::CheckItemPath(bool keepOldPositon) {
    // Entries are paired by index, so lists of different length stop the run before any reference
    // changes.
    if (childPathList.size() != targetList.size()) {
        engine::LogError("Error Path List Count", gameObject());
        return;
    }
    for (size_t i = 0; i < targetList.size(); ++i) {
        std::string path = childPathList[i];
        if (CheckTransform(targetList[i], path, transform(), oldStrings, newStrings, keepOldPositon,
                           trackActiveValue))
            childPathList[i] = path;
    }
}

bool SearchLocalTransform::CheckTransform(engine::Ref<engine::Transform>& checkTarget,
                                          std::string& transformPath, engine::Transform* targetParent,
                                          const std::vector<std::string>& oldStrings,
                                          const std::vector<std::string>& newStrings, bool keepOldPositon,
                                          bool trackActiveValue) {
    // A reference already below targetParent is left alone, so running the search again does not
    // touch it.
    if (!checkTarget || !targetParent || checkTarget->IsChildOf(targetParent)) return false;
    // Edited as a copy, so a failed lookup leaves transformPath as recorded. Pairs apply in order,
    // each to the result of the one before: with L to R, then R to X, Door_L ends as Door_X.
    std::string path = transformPath;
    // An empty text would match everywhere, and a pair without its new text has nothing to put in.
    for (size_t i = 0; i < oldStrings.size() && i < newStrings.size(); ++i)
        if (!oldStrings[i].empty()) ReplaceAll(path, oldStrings[i], newStrings[i]);
    engine::Transform* found = targetParent->Find(path);
    if (!found) {
        engine::LogError(targetParent->gameObject()->name + " Can not find " + path,
                         targetParent->gameObject());
        return false;
    }
    engine::Transform* old = checkTarget.get();
    if (!keepOldPositon) {
        found->SetLocalPosition(old->localPosition());
        found->SetLocalRotation(old->localRotation());
        found->SetLocalScale(old->localScale());
    }
    if (trackActiveValue) found->gameObject()->SetActive(old->gameObject()->activeSelf());
    checkTarget = found;
    transformPath = path;
    return true;
}

void SearchLocalTransform::Describe(engine::TypeBuilder<SearchLocalTransform>& t) {
    t.Base<engine::Script>();
    t.Field("targetList", &SearchLocalTransform::targetList);
    t.Field("childPathList", &SearchLocalTransform::childPathList);
    t.Field("oldStrings", &SearchLocalTransform::oldStrings);
    t.Field("newStrings", &SearchLocalTransform::newStrings);
    t.Field("trackActiveValue", &SearchLocalTransform::trackActiveValue);
    t.Method("FreshPathList", &SearchLocalTransform::FreshPathList);
    t.Method("SearchLocal", &SearchLocalTransform::SearchLocal);
    t.Method("SearchLocalAndKeepPosition", &SearchLocalTransform::SearchLocalAndKeepPosition);
}
