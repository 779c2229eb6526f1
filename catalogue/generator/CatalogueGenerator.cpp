#include "catalogue/generator/CatalogueGenerator.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace catalogue {
namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

const std::set<std::string> kKeywords = {
    "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
    "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export",
    "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
    "namespace", "new", "noexcept", "not", "nullptr", "operator", "or", "private", "protected", "public",
    "register", "return", "short", "signed", "sizeof", "static", "struct", "switch", "template", "this",
    "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual", "void",
    "volatile", "while", "xor"};

// Members every folder class has; an entry of the same name gets a trailing "_".
const std::set<std::string> kReserved = {"GetContents", "GetContentsRecursive", "UnloadAll", "Folder", "All",
                                         "_tsInternal", "None"};

Json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    return Json::parse(in);
}

struct Entry {
    std::string name;
    std::string path;
    std::string kind;  // kits::AssetKind enumerator
};

struct Folder {
    std::string name;  // folder name on disk; empty for the root
    std::string member;
    std::vector<Entry> entries;
    std::vector<Folder> nested;
};

// What a JSON file under the resource folder holds, from its top-level keys.
std::string JsonKind(const fs::path& file) {
    const std::string stem = file.stem().string();
    if (stem == "gde_data") return "Text";
    Json j;
    try {
        j = ReadJson(file);
    } catch (const std::exception&) {
        return "Text";  // not ours to judge here: the resources' own tests report bad JSON
    }
    if (!j.is_object()) return "Text";
    if (j.contains("material")) return "Material";
    if (j.contains("physicsMaterial")) return "PhysicsMaterial";
    if (j.contains("mesh")) return "Mesh";
    if (j.contains("database")) return "WidgetDatabase";
    if (j.contains("name") || j.contains("components") || j.contains("children")) return "ObjectTemplate";
    return "Text";  // other data: game data, audio set-up, tag and layer tables
}

std::string KindOf(const fs::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".json") return JsonKind(file);
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return "Texture";
    if (ext == ".wav" || ext == ".ogg") return "SoundClip";
    if (ext == ".txt" || ext == ".bytes") return "Text";
    if (ext == ".shader" || ext == ".glsl") return "Shader";
    return {};  // not an asset (notes, READMEs)
}

std::string UniqueMember(std::string member, std::set<std::string>& taken) {
    if (member.empty()) member = "_";
    if (kKeywords.count(member) || kReserved.count(member)) member += "_";
    std::string candidate = member;
    for (int n = 2; taken.count(candidate); ++n) candidate = member + "_" + std::to_string(n);
    taken.insert(candidate);
    return candidate;
}

// Folders and files in name order, so every build writes the same catalogue.
Folder ReadFolder(const fs::path& dir, const std::string& prefix, const std::string& name, bool root) {
    Folder folder;
    folder.name = name;
    std::vector<fs::directory_entry> items{fs::directory_iterator(dir), fs::directory_iterator()};
    std::sort(items.begin(), items.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path().filename() < b.path().filename(); });
    std::set<std::string> takenFolders;
    for (const auto& item : items) {
        const std::string file = item.path().filename().string();
        if (item.is_directory()) {
            if (root && file == "Scenes") continue;  // the build list: the scene catalogue
            Folder inner = ReadFolder(item.path(), prefix + file + "/", file, false);
            inner.member = UniqueMember(MemberName(file), takenFolders);
            folder.nested.push_back(std::move(inner));
        } else if (item.is_regular_file()) {
            std::string kind = KindOf(item.path());
            if (kind.empty()) continue;
            const std::string stem = item.path().stem().string();
            folder.entries.push_back({stem, prefix + stem, kind});
        }
    }
    return folder;
}

std::string Quote(std::string_view text) { return Json(std::string(text)).dump(); }

std::string Header(std::string_view what) {
    std::ostringstream out;
    out << "// Generated at build time from the resource folder by " << kGeneratorVersion << ": " << what
        << ". Do not edit.\n#pragma once\n#include <cstdint>\n#include <vector>\n\n#include \"kits/catalog/CatalogEntries.h\"\n\n";
    return out.str();
}

void WriteFolder(std::ostringstream& out, const Folder& folder, const std::string& indent, bool root) {
    const std::string cls = root ? "ResourceCatalog" : folder.member;
    out << indent << "class " << cls << " final {\n" << indent << "    " << cls << "() = delete;\n\n" << indent << "public:\n";
    const std::string in = indent + "    ";
    if (root) out << in << "static constexpr const char* _tsInternal = " << Quote(kGeneratorVersion) << ";\n\n";
    for (const Folder& nested : folder.nested) WriteFolder(out, nested, in, false);

    // Entry accessors share the class scope with the nested folder classes, which keep their names.
    std::set<std::string> taken;
    for (const Folder& nested : folder.nested) taken.insert(nested.member);
    for (std::size_t i = 0; i < folder.entries.size(); ++i) {
        const Entry& e = folder.entries[i];
        const std::string type = e.kind == "ObjectTemplate" ? "kits::ObjectTemplateEntry" : "kits::ResourceEntry";
        out << in << "static " << type << "& " << UniqueMember(MemberName(e.name), taken) << "() { return Folder().At<"
            << type << ">(" << i << "); }\n";
    }
    out << in << "static const kits::CatalogFolder::List& GetContents() { return Folder().GetContents(); }\n"
        << in << "static const kits::CatalogFolder::List& GetContentsRecursive() { return Folder().GetContentsRecursive(); }\n"
        << in << "static kits::CatalogFolder::List GetContents(kits::AssetKind kind) { return Folder().GetContents(kind); }\n"
        << in << "static kits::CatalogFolder::List GetContentsRecursive(kits::AssetKind kind) { return Folder().GetContentsRecursive(kind); }\n"
        << in << "static void UnloadAll() { Folder().UnloadAll(); }\n\n"
        << in << "static const kits::CatalogFolder& Folder() {\n"
        << in << "    static const kits::CatalogFolder folder = [] {\n"
        << in << "        std::vector<std::unique_ptr<kits::ResourceEntry>> entries;\n"
        << in << "        entries.reserve(" << folder.entries.size() << ");\n";
    for (const Entry& e : folder.entries) {
        if (e.kind == "ObjectTemplate")
            out << in << "        entries.push_back(std::make_unique<kits::ObjectTemplateEntry>(" << Quote(e.name) << ", "
                << Quote(e.path) << "));\n";
        else
            out << in << "        entries.push_back(std::make_unique<kits::ResourceEntry>(" << Quote(e.name) << ", "
                << Quote(e.path) << ", kits::AssetKind::" << e.kind << "));\n";
    }
    out << in << "        return kits::CatalogFolder(std::move(entries), {";
    for (std::size_t i = 0; i < folder.nested.size(); ++i) out << (i ? ", " : "") << "&" << folder.nested[i].member << "::Folder()";
    out << "});\n" << in << "    }();\n" << in << "    return folder;\n" << in << "}\n" << indent << "};\n\n";
}

std::string ResourceHeader(const Folder& root) {
    std::ostringstream out;
    out << Header("every asset of the resource folder, one class per folder") << "#include <memory>\n\n";
    WriteFolder(out, root, "", true);
    return out.str();
}

// A class of fixed entries with accessors by position and `All`.
template <class Row, class Describe>
std::string ListHeader(std::string_view cls, std::string_view entryType, const std::vector<Row>& rows, Describe describe,
                       std::string_view what) {
    std::ostringstream out;
    out << Header(what) << "class " << cls << " final {\n    " << cls << "() = delete;\n\npublic:\n"
        << "    static constexpr const char* _tsInternal = " << Quote(kGeneratorVersion) << ";\n\n"
        << "    static const std::vector<" << entryType << ">& All() {\n        static const std::vector<" << entryType
        << "> all = {\n";
    std::set<std::string> taken;
    std::vector<std::string> members;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto [name, init] = describe(rows[i], i);
        out << "            " << init << ",\n";
        members.push_back(UniqueMember(MemberName(name), taken));
    }
    out << "        };\n        return all;\n    }\n";
    for (std::size_t i = 0; i < members.size(); ++i)
        out << "    static const " << entryType << "& " << members[i] << "() { return All()[" << i << "]; }\n";
    out << "};\n";
    return out.str();
}

}  // namespace

std::string MemberName(std::string_view entryName) {
    std::string out;
    for (char c : entryName) {
        const auto u = static_cast<unsigned char>(c);
        if (c == ' ')
            out += '_';
        else if (std::isalnum(u) || c == '_')
            out += c;
    }
    if (!out.empty() && std::isdigit(static_cast<unsigned char>(out[0]))) out.insert(out.begin(), '_');
    return out;
}

Inputs ReadInputs(const fs::path& resources, std::vector<std::string> axes) {
    Inputs in;
    in.resources = resources;
    in.axes = std::move(axes);
    const Json build = ReadJson(resources / "Scenes" / "build.json");
    for (const auto& s : build.at("scenes")) in.scenes.push_back(s.get<std::string>());
    const Json table = ReadJson(resources / "TagsAndLayers.json");
    for (const auto& t : table.at("tags")) in.tags.push_back(t.get<std::string>());
    for (const auto& l : table.at("layers")) in.layers.push_back({l.at("name").get<std::string>(), l.at("index").get<int>()});
    for (const auto& l : table.at("sortingLayers"))
        in.sortingLayers.push_back({l.at("name").get<std::string>(), l.at("id").get<long long>()});
    return in;
}

std::map<std::string, std::string> Generate(const Inputs& in) {
    std::map<std::string, std::string> files;
    Folder root = ReadFolder(in.resources, "", "", true);
    files["ResourceCatalog.h"] = ResourceHeader(root);

    files["SceneCatalog.h"] = ListHeader(
        "SceneCatalog", "kits::SceneEntry", in.scenes,
        [](const std::string& s, std::size_t i) {
            return std::pair{s, "kits::SceneEntry{" + Quote(s) + ", " + std::to_string(i) + "}"};
        },
        "the scenes of the build list, at their build index");

    files["LayerCatalog.h"] = ListHeader(
        "LayerCatalog", "kits::LayerEntry", in.layers,
        [](const Layer& l, std::size_t) {
            return std::pair{l.name, "kits::LayerEntry{" + Quote(l.name) + ", " + std::to_string(l.index) + "}"};
        },
        "the named layers");

    files["SortingLayerCatalog.h"] = ListHeader(
        "SortingLayerCatalog", "kits::SortingLayerEntry", in.sortingLayers,
        [](const SortingLayer& l, std::size_t) {
            return std::pair{l.name, "kits::SortingLayerEntry{" + Quote(l.name) + ", " + std::to_string(l.id) + "}"};
        },
        "the sorting layers");

    {
        std::ostringstream out;
        out << Header("the tags") << "class TagCatalog final {\n    TagCatalog() = delete;\n\npublic:\n"
            << "    static constexpr const char* _tsInternal = " << Quote(kGeneratorVersion) << ";\n\n";
        std::set<std::string> taken;
        for (const std::string& t : in.tags)
            out << "    static constexpr const char* " << UniqueMember(MemberName(t), taken) << " = " << Quote(t) << ";\n";
        out << "\n    static const std::vector<const char*>& All() {\n        static const std::vector<const char*> all = {";
        for (std::size_t i = 0; i < in.tags.size(); ++i) out << (i ? ", " : "") << Quote(in.tags[i]);
        out << "};\n        return all;\n    }\n};\n";
        files["TagCatalog.h"] = out.str();
    }
    {
        std::ostringstream out;
        out << Header("one mask per layer") << "class LayerMaskCatalog final {\n    LayerMaskCatalog() = delete;\n\npublic:\n"
            << "    static constexpr const char* _tsInternal = " << Quote(kGeneratorVersion) << ";\n\n";
        std::set<std::string> taken;
        for (const Layer& l : in.layers)
            out << "    static constexpr std::int32_t " << UniqueMember(MemberName(l.name), taken) << " = "
                << static_cast<std::int32_t>(1u << (static_cast<unsigned>(l.index) % 32u)) << ";\n";
        out << "    static constexpr std::int32_t All = 2147483647;  // bits 0 to 30\n    static constexpr std::int32_t None = 0;\n};\n";
        files["LayerMaskCatalog.h"] = out.str();
    }
    {
        std::ostringstream out;
        out << Header("the input axes") << "class InputAxisCatalog final {\n    InputAxisCatalog() = delete;\n\npublic:\n"
            << "    static constexpr const char* _tsInternal = " << Quote(kGeneratorVersion) << ";\n\n";
        std::set<std::string> taken;
        for (const std::string& a : in.axes)
            out << "    static const kits::InputAxisEntry& " << UniqueMember(MemberName(a), taken)
                << "() {\n        static const kits::InputAxisEntry entry{" << Quote(a) << "};\n        return entry;\n    }\n";
        out << "};\n";
        files["InputAxisCatalog.h"] = out.str();
    }
    {
        std::ostringstream out;
        out << "// Generated by " << kGeneratorVersion << ". Do not edit.\n#pragma once\n";
        for (const auto& [file, text] : files) out << "#include \"catalogue/" << file << "\"\n";
        files["Catalogue.h"] = out.str();
    }
    return files;
}

}  // namespace catalogue
