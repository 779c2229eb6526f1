/*
 * Filters results by case-insensitive substrings, first in the parent's name and then in the
 * object's own. The parent words share one pass in which any match is enough. The object's own
 * name goes through ExceptExpect, so except words are applied before expect words.
 */
#include "tools/selection/SelectorNameCondition.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/TypeBuilder.h"

namespace {

std::string Upper(std::string s) {
    // toupper is undefined for negative values other than EOF, so each char is made unsigned
    // first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Both sides are raised to upper case, so "door" is found in "FrontDoor_2".
bool NameHas(const std::string& name, const std::string& word) { return Upper(name).find(Upper(word)) != std::string::npos; }

}  // namespace

void SelectorNameCondition::CullResult() {
    if (!BeginCull()) return;
    if (!parentKeyWords.empty()) {
        Pass([&](engine::Component& c) {
            engine::Transform* parent = c.transform()->parent();
            // An object without a parent has no parent name to test and stays, whatever the words
            // are.
            if (!parent) return true;
            for (const std::string& w : parentKeyWords)
                if (NameHas(parent->gameObject()->name, w)) return true;
            return false;
        });
    }
    ExceptExpect(selfExceptWords, selfExpectWords,
                 [](engine::Component& c, const std::string& w) { return NameHas(c.gameObject()->name, w); }, true);
}

void SelectorNameCondition::Describe(engine::TypeBuilder<SelectorNameCondition>& t) {
    t.Base<SelectorCondition>();
    t.Field("parentKeyWords", &SelectorNameCondition::parentKeyWords);
    t.Field("selfExceptWords", &SelectorNameCondition::selfExceptWords);
    t.Field("selfExpectWords", &SelectorNameCondition::selfExpectWords);
}
