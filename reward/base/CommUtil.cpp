#include "reward/base/CommUtil.h"

#include <cxxabi.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/platform/Crypto.h"
#include "reward/base/AppFacade.h"
#include "reward/base/BaseEventNames.h"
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
