/*
 * Renames the object it sits on in one of three ways: by pattern or tail mark, after its mesh, or
 * by cutting off a copy number such as "(3)". The methods are independent and edit the object's
 * name directly, so running one after another builds on the previous result.
 */
#include "tools/batch/MultipleRename.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"

namespace {

// The casts matter because isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

bool MultipleRename::CheckDuplicationIntegerNumber(std::string_view text) {
    text = Trim(text);
    // from_chars accepts a minus but no plus, so a leading plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and fit in 32 bits: " 12 " passes, "12a" and
    // "99999999999" do not.
    return error == std::errc() && end == text.data() + text.size();
}

void MultipleRename::RenameGameObject() {
    std::string& name = gameObject()->name;
    // The tail is added only if the name does not end with it yet, so a second run changes
    // nothing. oldName plays no part here.
    if (addTailMark) {
        if (name.size() < targetName.size() || name.compare(name.size() - targetName.size(), targetName.size(), targetName) != 0)
            name += targetName;
        return;
    }
    // A star anywhere in the pattern replaces the whole name; it does not match parts of it.
    if (oldName.find('*') != std::string::npos) {
        name = targetName;
        return;
    }
    // An empty pattern occurs everywhere and would never end; it renames nothing.
    if (oldName.empty()) {
        engine::LogError("RenameGameObject: oldName is empty; nothing renamed", gameObject());
        return;
    }
    // The search goes on behind each match in the old name, so inserted text is never searched
    // again: replacing "a" with "aa" turns "aXa" into "aaXaa" and ends.
    std::string out;
    size_t from = 0;
    for (size_t at; (at = name.find(oldName, from)) != std::string::npos; from = at + oldName.size())
        out += name.substr(from, at - from) + targetName;
    name = out + name.substr(from);
}

void MultipleRename::RenameWithMeshName() {
    auto* filter = GetComponent<engine::MeshFilter>();
    // Without a mesh the name stays as it is.
    if (!filter || !filter->sharedMesh) return;
    gameObject()->name = filter->sharedMesh->name;
}

void MultipleRename::RenameWithTrimDuplicationTrail() {
    std::string& name = gameObject()->name;
    size_t close = name.rfind(')');
    // A bracket at position 0 has nothing before it, and close - 1 would wrap round.
    if (close != std::string::npos && close > 0) {
        size_t open = name.rfind('(', close - 1);
        if (open != std::string::npos &&
            CheckDuplicationIntegerNumber(std::string_view(name).substr(open + 1, close - open - 1)))
            name.erase(open);
    }
    // Trims trailing blanks whether or not a number was cut: "Tree (3)" is "Tree " by now and
    // becomes "Tree", while "Box (old)" is unchanged. A name of blanks alone ends up empty.
    size_t last = name.find_last_not_of(" \t\r\n\v\f");
    name.erase(last == std::string::npos ? 0 : last + 1);
}

void MultipleRename::Describe(engine::TypeBuilder<MultipleRename>& t) {
    t.Base<engine::Script>();
    t.Field("oldName", &MultipleRename::oldName);
    t.Field("targetName", &MultipleRename::targetName);
    t.Field("addTailMark", &MultipleRename::addTailMark);
    t.Method("RenameGameObject", &MultipleRename::RenameGameObject);
    t.Method("RenameWithMeshName", &MultipleRename::RenameWithMeshName);
    t.Method("RenameWithTrimDuplicationTrail", &MultipleRename::RenameWithTrimDuplicationTrail);
}
