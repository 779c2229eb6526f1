// Writes the catalogue headers into a folder: catalogue_gen <resources> <out-dir>. A header whose
// text did not change is left alone, so a build after a change to one asset recompiles little.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "catalogue/generator/CatalogueGenerator.h"
#include "engine/input/InputAxisSettings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: catalogue_gen <resources> <out-dir>\n");
        return 2;
    }
    try {
        std::vector<std::string> axes;
        for (const auto& axis : engine::DefaultInputAxes())
            if (std::find(axes.begin(), axes.end(), axis.name) == axes.end()) axes.push_back(axis.name);
        const auto files = catalogue::Generate(catalogue::ReadInputs(argv[1], axes));
        const std::filesystem::path out = argv[2];
        std::filesystem::create_directories(out);
        for (const auto& [name, text] : files) {
            std::ifstream old(out / name);
            std::stringstream was;
            was << old.rdbuf();
            if (old && was.str() == text) continue;
            std::ofstream(out / name, std::ios::trunc) << text;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "catalogue_gen: %s\n", e.what());
        return 1;
    }
    return 0;
}
