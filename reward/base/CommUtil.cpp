#include "reward/base/CommUtil.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <random>

#include "engine/core/Debug.h"
#include "engine/platform/Crypto.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
#include "reward/base/ClockUtil.h"
#include "reward/base/EventRecorder.h"
#include "reward/base/PrefsStore.h"

namespace Reward {
namespace {

std::atomic<bool> g_byPassCA{false};

void ShowAd(const std::string& command, const std::string& placement, ArgsHandler callback, bool flag) {
    ArgsPtr args = Args::New();
    args->Set(CommUtil::kPlacementKey, placement);
    args->Set(CommUtil::kFlagKey, flag);
    if (callback) {
        auto called = std::make_shared<bool>(false);
        args->Callback = [called, callback = std::move(callback)](ArgsPtr result) {
            if (*called) return;
            *called = true;
            callback(std::move(result));
        };
    }
    AppFacade::Emit(command, args);
}

}  // namespace

void CommUtil::Log(const std::string& text) {
    engine::Debug::Log("[reward] ", text);
}

void CommUtil::ShowInterstitial(const std::string& placement, ArgsHandler callback, bool flag) {
    ShowAd(BaseEventNames::ShowInterstitial, placement, std::move(callback), flag);
}

void CommUtil::ShowRewarded(const std::string& placement, ArgsHandler callback, bool flag) {
    ShowAd(BaseEventNames::ShowRewarded, placement, std::move(callback), flag);
}

std::string CommUtil::JoinParams(std::vector<std::pair<std::string, std::string>> params) {
    std::stable_sort(params.begin(), params.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string joined;
    for (const auto& [key, value] : params) {
        if (!joined.empty()) joined += '&';
        joined += key;
        joined += '=';
        joined += value;
    }
    return joined;
}

std::string CommUtil::Md5Hex(const std::string& text) {
    return engine::Crypto::Md5Hex(text);
}

void CommUtil::SaveDateTime(const std::string& key, DateTime time) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
    PrefsStore::SetString(key, std::to_string(seconds));
}

CommUtil::DateTime CommUtil::LoadDateTime(const std::string& key, DateTime fallback) {
    const std::string text = PrefsStore::GetStringOrEmpty(key);
    long long seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        if (!text.empty())
            Log("CommUtil: stored date-time under " + key + " is unreadable, using the fallback");
        return fallback;
    }
    return DateTime(std::chrono::seconds(seconds));
}

bool CommUtil::ByPassCA() {
    return g_byPassCA;
}

void CommUtil::SetByPassCA(bool bypass) {
    g_byPassCA = bypass;
}

std::optional<EventRecord> CommUtil::BuildEventRecord(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(EventRecorder::kSeparator, start);
        if (comma == std::string::npos) {
            parts.push_back(text.substr(start));
            break;
        }
        parts.push_back(text.substr(start, comma - start));
        start = comma + EventRecorder::kSeparator.size();
    }
    if (parts.size() < 2) return std::nullopt;
    EventParams parameters;
    for (std::size_t i = 2; i + 1 < parts.size(); i += 2) parameters.emplace_back(parts[i], parts[i + 1]);
    return BuildEventRecord(parts[0], parts[1], parameters);
}

EventRecord CommUtil::BuildEventRecord(const std::string& first, const std::string& second,
                                       const EventParams& parameters) {
    // A later pair with the same key replaces the value in the earlier one's place.
    EventRecord map = EventRecord::object();
    for (const auto& [key, value] : parameters) map[key] = value;
    EventRecord record = EventRecord::object();
    record[EventRecorder::kIdKey] = NewUuid();
    record[EventRecorder::kFirstKey] = first;
    record[EventRecorder::kSecondKey] = second;
    record[EventRecorder::kParamsKey] = map.dump(-1, ' ', false, EventRecord::error_handler_t::replace);
    record[EventRecorder::kTimeKey] = ClockUtil::LocalText(ClockUtil::Now(), EventRecorder::kTimeFormat.c_str());
    return record;
}

std::string CommUtil::NewUuid() {
    engine::Bytes bytes = engine::Crypto::RandomBytes(16);
    if (bytes.size() != 16) {
        // The system's generator failed: fall back to the process's own source rather than no id.
        bytes.resize(16);
        std::random_device device;
        for (auto& byte : bytes) byte = static_cast<std::uint8_t>(device());
    }
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = engine::Crypto::HexEncode(bytes);
    return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
           hex.substr(20);
}

std::string CommUtil::TypeNameOf(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop namespaces: log lines name the class.
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Reward
