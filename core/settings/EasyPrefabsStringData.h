#pragma once
// One setting of a component written as text: its field name, its value's type name and the
// value. Level templates keep the settings of mission nodes and detectors in this form.
#include <string>

#include "engine/reflect/TypeBuilder.h"

struct EasyPrefabsStringData {
    std::string Name;
    std::string type;
    std::string value;

    // "(Name,type, value)"
    std::string ToString() const { return "(" + Name + "," + type + ", " + value + ")"; }

    static void Describe(engine::TypeBuilder<EasyPrefabsStringData>& t) {
        t.Field("Name", &EasyPrefabsStringData::Name);
        t.Field("type", &EasyPrefabsStringData::type);
        t.Field("value", &EasyPrefabsStringData::value);
    }
};
