#include "engine/core/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {
std::string g_root;

std::string ExecutableDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}
}  // namespace

AssetError::AssetError(const std::string& file, const std::string& field, const std::string& problem)
    : std::runtime_error("asset " + file + (field.empty() ? "" : ", field " + field) + ": " + problem),
      file_(file),
      field_(field) {}

std::string Assets::Root() {
    if (const char* env = std::getenv("RINGFALL_ASSETS"); env && *env) return env;
    if (!g_root.empty()) return g_root;
    for (const std::string& candidate : {ExecutableDir() + "/assets", ExecutableDir() + "/../../assets",
                                         std::string("assets")}) {
        if (std::filesystem::is_directory(candidate)) return candidate;
    }
    return "assets";
}

void Assets::SetRoot(std::string root) { g_root = std::move(root); }

std::string Assets::PathOf(const std::string& relative) { return Root() + "/" + relative; }

bool Assets::Exists(const std::string& relative) { return std::filesystem::exists(PathOf(relative)); }

std::string Assets::ReadText(const std::string& relative) {
    std::ifstream in(PathOf(relative), std::ios::binary);
    if (!in) throw AssetError(relative, "", "cannot be read from " + PathOf(relative));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

nlohmann::json Assets::ReadJson(const std::string& relative) {
    const std::string text = ReadText(relative);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw AssetError(relative, "", std::string("is not valid JSON (") + e.what() + ")");
    }
}

}  // namespace engine
