#include "engine/serialize/Template.h"

#include <algorithm>
#include <mutex>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// nlohmann reports the byte it stopped at; people look for lines.
int LineOfByte(std::string_view text, size_t byte) {
    size_t end = std::min(byte, text.size());
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(end), '\n'));
}

std::shared_ptr<Template> LoadTemplateFile(std::string_view, const std::filesystem::path& file) {
    std::optional<std::string> text = files::ReadAllText(file);
    if (!text) return nullptr;
    return Template::Parse(*text, file.string());
}

}  // namespace

std::shared_ptr<Template> Template::Parse(std::string_view text, std::string file) {
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error& e) {
        // byte is one past the offending character; at the very end it points past the text.
        size_t at = e.byte > 0 ? e.byte - 1 : 0;
        std::string reason = e.what();
        if (size_t colon = reason.find(": "); colon != std::string::npos) reason = reason.substr(colon + 2);
        LogError(file + ":" + std::to_string(LineOfByte(text, at)) + ": not valid JSON (" + reason + ")");
        return nullptr;
    } catch (const Json::exception& e) {
        // Valid syntax the reader still refuses (a number too large for any type): found by fuzzing.
        LogError(file + ": not readable JSON (" + std::string(e.what()) + ")");
        return nullptr;
    }
    if (!root.is_object()) {
        LogError(file + ":1: a template must be a JSON object");
        return nullptr;
    }
    auto result = std::make_shared<Template>();
    result->root = std::move(root);
    result->file = std::move(file);
    return result;
}

std::shared_ptr<Template> Template::FromJson(Json root, std::string name) {
    auto result = std::make_shared<Template>();
    result->root = std::move(root);
    result->path = name;
    result->name = std::move(name);
    return result;
}

std::string Template::label() const {
    if (!file.empty()) return file;
    if (!path.empty()) return path;
    return name.empty() ? std::string("<template>") : name;
}

void RegisterSerializeTypes() {
    static std::once_flag once;
    std::call_once(once, [] { Resources::RegisterLoader<Template>({".json"}, LoadTemplateFile); });
}

}  // namespace engine
