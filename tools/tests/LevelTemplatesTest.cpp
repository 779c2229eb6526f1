/*
 * Checks every shipped career level in two ways. The first test builds the level in a test world,
 * expands its Missions and Tasks groups and compares each part's named values with the level's own
 * JSON. The second never builds anything: it reads the level's JSON and its record in
 * gde_data.json, and matches the task texts with the detectors set up for them. Both take the
 * level number as their parameter, so a failure names the level.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/settings/EasyPrefabExData.h"
#include "core/settings/EasyPrefabNode.h"
#include "engine/RegisterEngineTypes.h"
#include "game/RegisterGameTypes.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/serialize/Instantiate.h"
#include "engine/testing/TestWorld.h"
#include "kits/KitTypes.h"
#include "tools/tests/ShippedCareerLevels.h"

namespace {

const std::filesystem::path kResources = PARKWAY_RESOURCES_DIR;

// Parsing runs with exceptions off, so a missing or malformed file gives a discarded value instead
// of throwing. Callers can test for that with is_discarded().
engine::Json ReadJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return engine::Json::parse(in, nullptr, false);
}

// Parts below a rebuilt set-up, in the order the snapshot lists them (depth first).
void Collect(engine::Transform* parent, std::vector<EasyPrefabExData*>& out) {
    // A parent is added before its children, and objects without settings are still searched. The
    // order matters because the caller pairs the result with the JSON entries by index alone.
    for (engine::Transform* child : parent->children()) {
        if (auto* settings = child->gameObject()->GetComponent<EasyPrefabExData>()) out.push_back(settings);
        Collect(child, out);
    }
}

class LevelTemplates : public ::testing::TestWithParam<int> {};

// Every node and detector a level builds takes all of its named values from the template, in the
// order it registers them itself, and reads each one back unchanged: no name is misspelt, none
// missing, none that fails to parse. Building the level complains about nothing.
TEST_P(LevelTemplates, RebuildTheirPartsFromCompleteNamedValues) {
    engine::TestWorld tw;
    auto& types = engine::TypeRegistry::Global();
    engine::RegisterEngineTypes(types);
    kits::RegisterKitTypes(types);
    RegisterGameTypes(types);

    // The same path names the resource to instantiate and, with .json added, the file to compare
    // it with.
    const std::string path = "Level/Level" + std::to_string(GetParam());
    const engine::Json source = ReadJson(kResources / (path + ".json"));
    ASSERT_FALSE(source.is_discarded());
    engine::GameObject* level = engine::InstantiatePath(path);
    ASSERT_NE(level, nullptr);

    int parts = 0;
    for (const char* group : {"Missions", "Tasks"}) {
        SCOPED_TRACE(group);
        engine::Transform* holder = level->transform()->Find(group);
        ASSERT_NE(holder, nullptr);
        auto* setup = holder->gameObject()->GetComponent<EasyPrefabNode>();
        ASSERT_NE(setup, nullptr);
        setup->LoadAsset();  // as its first frame would, but looked at before any part starts

        // Points into source, which outlives it, and stays null when the level has no child of
        // this name.
        const engine::Json* entries = nullptr;
        for (const auto& child : source["children"])
            if (child.value("name", "") == group) entries = &child["components"][0]["nodeList"];
        ASSERT_NE(entries, nullptr);
        std::vector<EasyPrefabExData*> built;
        Collect(holder, built);
        // A count mismatch has to stop the test here: the loop below uses one index for both
        // lists.
        ASSERT_EQ(built.size(), entries->size());
        for (size_t i = 0; i < built.size(); ++i) {
            SCOPED_TRACE(built[i]->gameObject()->name);
            built[i]->GetExData();
            const engine::Json& expected = (*entries)[i]["exData"];
            // The values are also paired by position, so the same names in another order fail.
            ASSERT_EQ(built[i]->dataList.size(), expected.size());
            for (size_t k = 0; k < expected.size(); ++k) {
                EXPECT_EQ(built[i]->dataList[k].Name, expected[k]["Name"]);
                EXPECT_EQ(built[i]->dataList[k].type, expected[k]["type"]);
                EXPECT_EQ(built[i]->dataList[k].value, expected[k]["value"]) << built[i]->dataList[k].Name;
            }
            ++parts;
        }
    }
    // Guards against a pass in which the loops found next to nothing to compare.
    EXPECT_GT(parts, 3);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(tw.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_FALSE(tw.log().Contains("didn't have a field"));
}

// The task texts of a level's record name what its detectors judge: star 2 and star 3 each have
// the detector that matches their text, with the number the text promises.
TEST_P(LevelTemplates, JudgeTheTasksTheirRecordDescribes) {
    const int n = GetParam();
    const engine::Json data = ReadJson(kResources / "gde_data.json");
    const engine::Json level = ReadJson(kResources / ("Level/Level" + std::to_string(n) + ".json"));
    const engine::Json& record = data["level" + std::to_string(n)];
    // The keys must equal the record's text to the last full stop. A new task text needs a row
    // here, or the lookup further down stops the test. Time limits are left out because their text
    // contains a number that varies.
    const std::map<std::string, std::string> detectorOf = {
        {"Do not hit anything.", "CarHitDetect"},
        {"Park without leaving the bay's centre.", "ParkFaildetect"},
        {"Do not crawl below 5 km/h for more than 10 seconds.", "LowSpeedDetect"},
        {"Use the left and right indicators.", "FlashLightDetect"},
        {"Switch on the hazard lights for 1 second.", "DoubleFlashDetect"},
        {"Run the wipers for 5 seconds.", "swperDetect"},
        {"Drive more than 100 metres.", "CarDistanceDetect"},
        {"Hold top speed for 5 seconds.", "KeepMaxSpeedDetect"},
        {"Drive in the cab view for 5 seconds.", "FirstCameraDetect"},
        {"Steer with the wheel for 5 seconds.", "CtrlDetect"},
        {"Drive a fully upgraded car.", "CarNeedDetect"},
    };
    std::map<int, std::pair<std::string, engine::Json>> detectors;  // missionId -> type, settings
    for (const auto& child : level["children"])
        if (child.value("name", "") == "Tasks")
            for (const auto& entry : child["components"][0]["nodeList"]) {
                std::string type = entry["template"];
                // Keeps only templates whose path starts with this prefix. The prefix is 18
                // characters long, so substr(18) turns "Level/Parts/Tasks/CarHitDetect" into
                // "CarHitDetect"; change both together.
                if (type.rfind("Level/Parts/Tasks/", 0) != 0) continue;
                for (const auto& value : entry["exData"])
                    if (value["Name"] == "missionId")
                        detectors[std::stoi(value["value"].get<std::string>())] = {type.substr(18),
                                                                                   entry["exData"]};
            }
    for (int task : {2, 3}) {
        SCOPED_TRACE("task " + std::to_string(task));
        const std::string text = record["mission" + std::to_string(task)];
        // Must come before the indexing below, which would quietly insert an empty entry for a
        // task without a detector.
        ASSERT_TRUE(detectors.count(task)) << text;
        const auto& [type, settings] = detectors[task];
        // The number in the text is compared as a string with the detector's maxTime: a maxTime of
        // "90" needs exactly "Finish within 90 seconds.", and "90.0" would fail.
        if (text.rfind("Finish within ", 0) == 0) {
            EXPECT_EQ(type, "InGameTimeDetect");
            for (const auto& value : settings) {
                if (value["Name"] != "maxTime") continue;
                EXPECT_EQ(text, "Finish within " + value["value"].get<std::string>() + " seconds.");
            }
            continue;
        }
        ASSERT_TRUE(detectorOf.count(text)) << text;
        EXPECT_EQ(type, detectorOf.at(text));
        if (type == "CarNeedDetect") {  // the car task asks for the upgrades and nothing else
            // A setting the detector lacks reads back as an empty string, so it fails the
            // comparisons below just as a wrong value does.
            std::map<std::string, std::string> asks;
            for (const auto& value : settings)
                asks[value["Name"].get<std::string>()] = value["value"].get<std::string>();
            EXPECT_EQ(asks["needFullLevel"], "True");
            // Joining the three flags checks them at once: each must be the text "False", so one
            // that is "True" or absent changes the result.
            EXPECT_EQ(asks["needCar"] + asks["needPaint"] + asks["needWheel"], "FalseFalseFalse");
        }
    }
    // Star 1 is not matched with a detector here; its text only has to exist.
    EXPECT_FALSE(record["mission1"].get<std::string>().empty());
}

INSTANTIATE_TEST_SUITE_P(Career, LevelTemplates, ::testing::ValuesIn(career_test::ShippedCareerLevels()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Names each instance after its level, so level 7 runs as Level7 and
                             // can be picked with a test filter.
                             return "Level" + std::to_string(info.param);
                         });

}  // namespace
