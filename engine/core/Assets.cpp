/*
 * Finds the assets folder, reads a file from it under a size cap and parses it as JSON under a
 * depth cap. ReadJson chains the two halves: ReadText turns a relative name into bytes, and
 * ParseJson turns bytes into a value while a FieldTrail follows the parser's events. Read and
 * parse failures surface as AssetError, with the trail supplying the field name for parse errors.
 * The shared state is the root override, which is consulted again on each path lookup, so SetRoot
 * affects only later calls.
 */
#include "engine/core/Assets.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace engine {
namespace {
// Empty means no override was set.
std::string g_root;

std::string ExecutableDir() {
    std::error_code error;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : exe.parent_path().string();
}
}  // namespace

// An empty field drops the ", field" part, as for errors about the file as a whole.
AssetError::AssetError(const std::string& file, const std::string& field, const std::string& problem)
    : std::runtime_error("asset " + file + (field.empty() ? "" : ", field " + field) + ": " + problem),
      file_(file),
      field_(field) {}

std::string Assets::Root() {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("RINGFALL_ASSETS"); env && *env) return env;
    if (!g_root.empty()) return g_root;
    for (const std::string& candidate : {ExecutableDir() + "/assets", ExecutableDir() + "/../../assets",
                                         std::string("assets")}) {
        if (std::filesystem::is_directory(candidate)) return candidate;
    }
    // Returned even when no such folder exists; the failure then shows up in ReadText, whose error
    // includes the path tried.
    return "assets";
}

void Assets::SetRoot(std::string root) { g_root = std::move(root); }

std::string Assets::PathOf(const std::string& relative) { return Root() + "/" + relative; }

bool Assets::Exists(const std::string& relative) { return std::filesystem::exists(PathOf(relative)); }

std::string Assets::ReadText(const std::string& relative) {
    const std::string path = PathOf(relative);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(relative, "", "cannot be read from " + path);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxAssetBytes) {
        throw AssetError(relative, "",
                         "is " + std::to_string(size) + " bytes, more than the " +
                             std::to_string(kMaxAssetBytes) + " an asset may have");
    }
    // Read through a bounded buffer too, for files whose size is not known in advance (pipes).
    std::string text;
    char buffer[16384];
    // The last, short read fails but still delivers bytes, so gcount must be tested too. A
    // 20000-byte file gives 16384, then 3616 with the stream failed, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMaxAssetBytes)
            throw AssetError(
                relative, "",
                "is more than the " + std::to_string(kMaxAssetBytes) + " bytes an asset may have");
    }
    return text;
}

namespace {
// Follows the parser through the document, so an error can name the field it stopped in.
class FieldTrail {
public:
    void Open(bool array) { frames_.push_back({array, 0, {}}); }
    void Close() {
        if (!frames_.empty()) frames_.pop_back();
        // The closed container was itself a value of its parent, so the parent advances, and only
        // after the pop. In [[1],2], closing the inner array moves the outer index from 0 to 1.
        Advance();
    }
    void Key(const std::string& key) {
        // The key stays until the next one replaces it, so an error just after a value still names
        // that value's field.
        if (!frames_.empty()) frames_.back().key = key;
    }
    // A value ended: the next one in an array has the next index.
    void Advance() {
        if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
    }
    int Depth() const { return static_cast<int>(frames_.size()); }

    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            // Frames with key "levels", index 3 and key "id" give "levels[3].id". An object whose
            // first key has not been read adds nothing.
            if (frame.array) {
                path += "[" + std::to_string(frame.index) + "]";
            } else if (!frame.key.empty()) {
                if (!path.empty()) path += ".";
                path += frame.key;
            }
        }
        return path;
    }

private:
    struct Frame {
        bool array;
        std::size_t index;
        std::string key;
    };
    std::vector<Frame> frames_;
};

// Thrown out of the parser callback and turned into an AssetError by ParseJson; it shares no base
// with the library's exceptions, so their handlers cannot take it.
struct TooDeep {};
}  // namespace

nlohmann::json Assets::ParseJson(std::string_view text, const std::string& file) {
    if (text.size() > kMaxAssetBytes)
        throw AssetError(file, "",
                         "is more than the " + std::to_string(kMaxAssetBytes) + " bytes an asset may have");
    // Declared outside the try block so that the handlers can still read where parsing stopped.
    FieldTrail trail;
    using Event = nlohmann::json::parse_event_t;
    // With 64 containers open, the start of a 65th throws before its frame is added, so the
    // reported path leads to the value that would have opened it.
    const auto follow = [&trail](int, Event event, nlohmann::json& parsed) {
        switch (event) {
            case Event::object_start:
            case Event::array_start:
                // Checked before the value is built, so nothing deep ever exists.
                if (trail.Depth() >= kMaxAssetDepth) throw TooDeep{};
                trail.Open(event == Event::array_start);
                break;
            case Event::object_end:
            case Event::array_end:
                trail.Close();
                break;
            case Event::key:
                trail.Key(parsed.get<std::string>());
                break;
            case Event::value:
                trail.Advance();
                break;
        }
        // Returning false would make the parser discard the value.
        return true;
    };
    try {
        return nlohmann::json::parse(text.begin(), text.end(), follow);
    } catch (const TooDeep&) {
        throw AssetError(
            file, trail.Path(),
            "nests arrays and objects deeper than " + std::to_string(kMaxAssetDepth) + " levels");
    } catch (const nlohmann::json::parse_error& e) {
        // The library's message quotes the text it last read, which may be a key: position only.
        throw AssetError(file, trail.Path(), "is not valid JSON at byte " + std::to_string(e.byte));
    } catch (const nlohmann::json::out_of_range& e) {
        // The more specific library exceptions are caught before their common base, which would
        // otherwise take them first.
        throw AssetError(file, trail.Path(),
                         e.id == 406 ? "holds a number too large for a double"
                                     : "cannot be read (JSON error " + std::to_string(e.id) + ")");
    } catch (const nlohmann::json::exception& e) {
        throw AssetError(file, trail.Path(), "cannot be read (JSON error " + std::to_string(e.id) + ")");
    }
}

nlohmann::json Assets::ReadJson(const std::string& relative) {
    return ParseJson(ReadText(relative), relative);
}

}  // namespace engine
