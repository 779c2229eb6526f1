// The game names resources, scenes, tags, layers and axes by literal text; the catalogue is the
// one list those literals must match. This scans the game's code and data for them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "catalogue/Catalogue.h"

namespace {
namespace fs = std::filesystem;

// Scene names the game asks for though they are not in the build: the scene change refuses them
// with a log line (the help and level-select screens were never part of the build).
const std::set<std::string> kScenesOutsideTheBuild = {"Help", "LevelSelect", "Shop", "1"};

// Names the game's code and data use for content it does not ship yet (the garage's show cars,
// paints and icons). Each is reported the day it ships, so this list only
// shrinks.
const std::set<std::string> kAwaited = {};

// One literal as written in the source, with the path of the file that holds it; `where` carries
// no line number.
struct Found {
    std::string literal;
    std::string where;
};

// One list per kind of name, duplicates kept. Entries of `folders` end in "/", which is how the
// test builds its folder set.
struct Literals {
    std::vector<Found> resources, folders, scenes, tags, layers, axes;
};

// A file that cannot be opened reads as empty text: code then yields no literals, while JSON fails
// to parse and is reported by Collect.
std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Extensions are compared with their dot and in exact case. A root that does not exist gives an
// empty list, and paths with a "/tests/" part are left out, so names made up for tests need no
// catalogue entry.
std::vector<fs::path> FilesUnder(const fs::path& root, const std::set<std::string>& extensions) {
    std::vector<fs::path> files;
    if (!fs::exists(root)) return files;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        if (!item.is_regular_file() || !extensions.count(item.path().extension().string())) continue;
        if (item.path().string().find("/tests/") != std::string::npos) continue;
        files.push_back(item.path());
    }
    return files;
}

// Takes capture group 1 of each match, so every pattern passed in must keep the literal in its
// first group and use (?:...) for other grouping.
void Scan(const std::string& text, const std::regex& pattern, std::vector<Found>& into, const std::string& where) {
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
        into.push_back({(*it)[1].str(), where});
}

// Finds a name only where a string literal directly follows the opening parenthesis:
// LoadScene("Help") is seen, LoadScene(name) is not. The patterns are static because building a
// regex is slow and this runs once per source file.
void ScanCode(const fs::path& file, Literals& out) {
    const std::string text = ReadText(file);
    const std::string where = file.string();
    static const std::regex scene(R"re(\bLoadScene(?:Async)?\(\s*"([^"]*)")re");
    static const std::regex tag(R"re(\b(?:CompareTag|FindWithTag|FindGameObjectsWithTag)\(\s*"([^"]*)")re");
    static const std::regex layer(R"re(\b(?:NameToLayer|GetMask)\(\s*"([^"]*)")re");
    static const std::regex axis(R"re(\b(?:GetAxis|GetAxisRaw|GetButton|GetButtonDown|GetButtonUp)\(\s*"([^"]*)")re");
    static const std::regex path(R"re(\b(?:InstantiatePath|Resources::Load<[^>]+>|Resources::Resolve)\(\s*"([^"]*)")re");
    // Matches a whole literal that starts with one of these folders and ends in "/", the fixed
    // part of a path completed at run time: "Icon/" matches, "Icon/x" does not.
    static const std::regex prefix(R"re(\"((?:Bus|ShowBus|Level|LoadBar|CarTex|Icon|UIPrefab|HUD|Textures|Audio)(?:/[A-Za-z0-9_ ]+)*/)\")re");
    Scan(text, scene, out.scenes, where);
    Scan(text, tag, out.tags, where);
    Scan(text, layer, out.layers, where);
    Scan(text, axis, out.axes, where);
    Scan(text, path, out.resources, where);
    Scan(text, prefix, out.folders, where);
}

// Template and scene data: references to other templates and assets, tags, layers, scene names.
void ScanJson(const nlohmann::json& j, const std::string& key, const std::string& where, const std::set<std::string>& topFolders,
              Literals& out) {
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it)
            if (it.key().rfind("_gdeSchema_", 0) != 0)  // game-data schemas hold type names, not values
                ScanJson(it.value(), it.key(), where, topFolders, out);
    } else if (j.is_array()) {
        // Elements inherit the key of their array, so each string in a "tag" array is still read
        // as a tag.
        for (const auto& v : j) ScanJson(v, key, where, topFolders, out);
    } else if (j.is_string()) {
        const std::string value = j.get<std::string>();
        // Must come before the tests below, since back() on an empty string is undefined.
        if (value.empty()) return;
        if (key == "tag") {
            out.tags.push_back({value, where});
        } else if (key == "layer") {
            out.layers.push_back({value, where});
        } else if (key == "template") {
            // The key alone decides here: a template reference is collected even if it has no "/"
            // or names an unknown top folder.
            out.resources.push_back({value, where});
        } else if ((key == "loadName" || key == "sceneName" || key == "firstStartUpScene") && value[0] != '@') {
            // (a map button's "sceneName" is a reference to its label, not a scene)
            out.scenes.push_back({value, where});
        } else if (value[0] != '@' && value.find('/') != std::string::npos && value.find(' ') == std::string::npos &&
                   topFolders.count(value.substr(0, value.find('/')))) {
            // Under other keys a string counts as a path only if its first segment is a known top
            // folder. With "Level" known, "Level/a" is a resource and "Level/" a folder, while
            // "and/or" is ignored.
            if (value.back() == '/')
                out.folders.push_back({value, where});
            else
                out.resources.push_back({value, where});
        }
    }
}

Literals Collect(const fs::path& repo, const std::set<std::string>& topFolders) {
    Literals out;
    for (const char* dir : {"game", "core", "ui", "vehicles", "levels", "economy", "services", "tools", "app"})
        for (const fs::path& file : FilesUnder(repo / dir, {".cpp", ".h"})) ScanCode(file, out);
    for (const fs::path& file : FilesUnder(repo / "resources", {".json"})) {
        // A file that fails to parse marks the test as failed without stopping it, so the
        // remaining files are still scanned.
        try {
            ScanJson(nlohmann::json::parse(ReadText(file)), "", file.string(), topFolders, out);
        } catch (const std::exception&) {
            ADD_FAILURE() << file << " does not parse";
        }
    }
    return out;
}

// Returns one line per unknown literal, or an empty string when all are known. The map sorts the
// report and, as emplace keeps the first entry, names just the first file for a repeated literal.
std::string Missing(const std::vector<Found>& found, const std::function<bool(const std::string&)>& known) {
    std::map<std::string, std::string> missing;
    for (const Found& f : found)
        if (!known(f.literal) && !kAwaited.count(f.literal)) missing.emplace(f.literal, f.where);
    std::string report;
    for (const auto& [literal, where] : missing) report += "  \"" + literal + "\" (" + where + ")\n";
    return report;
}

}  // namespace

TEST(CatalogueLiterals, EveryLiteralNameIsInTheCatalogue) {
    std::set<std::string> paths, folders, top;
    for (const kits::ResourceEntry* e : ResourceCatalog::GetContentsRecursive()) {
        // Catalogue paths are built from the file stem, so a literal must leave out the extension
        // to match.
        paths.insert(e->path());
        // Adds every parent folder with its trailing slash: "a/b/c" gives "a/" and "a/b/". A path
        // without a slash adds none.
        for (auto slash = e->path().find('/'); slash != std::string::npos; slash = e->path().find('/', slash + 1))
            folders.insert(e->path().substr(0, slash + 1));
        if (auto slash = e->path().find('/'); slash != std::string::npos) top.insert(e->path().substr(0, slash));
    }
    std::set<std::string> scenes, tags, layers, axes;
    for (const auto& s : SceneCatalog::All()) scenes.insert(s.name);
    for (const char* t : TagCatalog::All()) tags.insert(t);
    for (const auto& l : LayerCatalog::All()) layers.insert(l.name);
    // InputAxisCatalog has no All(), so the axes are listed by hand. An axis the game starts to
    // use must be added here too, or its literal is reported as missing.
    for (const auto& a : {InputAxisCatalog::Horizontal(), InputAxisCatalog::Vertical(), InputAxisCatalog::Fire1(),
                          InputAxisCatalog::Fire2(), InputAxisCatalog::Fire3(), InputAxisCatalog::Jump(),
                          InputAxisCatalog::Mouse_X(), InputAxisCatalog::Mouse_Y(), InputAxisCatalog::Mouse_ScrollWheel(),
                          InputAxisCatalog::Submit(), InputAxisCatalog::Cancel(), InputAxisCatalog::LeftVertical(),
                          InputAxisCatalog::LeftHorizontal(), InputAxisCatalog::TX(), InputAxisCatalog::TY()})
        axes.insert(a.name);

    // The working directory must be the repository root, because the scanned folders are resolved
    // against it.
    const Literals found = Collect(fs::current_path(), top);
    // Empty lists would pass every check below, so a scan that found nothing has to stop the test
    // here.
    ASSERT_FALSE(found.resources.empty());
    ASSERT_FALSE(found.tags.empty());

    // The returned predicate refers to the set rather than copying it, so the set must outlive the
    // call.
    auto in = [](const std::set<std::string>& set) { return [&set](const std::string& s) { return set.count(s) > 0; }; };
    EXPECT_EQ(Missing(found.resources, in(paths)), "") << "resource paths the catalogue lacks";
    EXPECT_EQ(Missing(found.folders, in(folders)), "") << "resource folders the catalogue lacks";
    EXPECT_EQ(Missing(found.scenes, [&](const std::string& s) { return scenes.count(s) || kScenesOutsideTheBuild.count(s); }), "")
        << "scene names the build list lacks";
    EXPECT_EQ(Missing(found.tags, in(tags)), "") << "tags the tag table lacks";
    EXPECT_EQ(Missing(found.layers, in(layers)), "") << "layers the layer table lacks";
    EXPECT_EQ(Missing(found.axes, in(axes)), "") << "axes the axis table lacks";

    // The reverse check: a name that Missing excuses through kAwaited must not be in the
    // catalogue, whether as a resource path or as a folder ending in "/".
    for (const std::string& awaited : kAwaited)
        EXPECT_FALSE(paths.count(awaited) || folders.count(awaited))
            << "\"" << awaited << "\" ships now: take it off kAwaited in " << __FILE__;
}
