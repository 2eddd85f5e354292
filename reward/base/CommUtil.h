#pragma once
// Small shared helpers of the base library: the debug log, the ad-show requests, request signing
// helpers, stored date-times and a debug flag.
#include <chrono>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "reward/base/Args.h"

namespace Reward {

// Event parameters in the order they are given; one event record of the event recorder.
using EventParams = std::vector<std::pair<std::string, std::string>>;
using EventRecord = nlohmann::ordered_json;

class CommUtil {
public:
    // Keys of the ad-show request.
    inline static const std::string kPlacementKey = "placement";
    inline static const std::string kFlagKey = "flag";

    static void Log(const std::string& text);

    // Emit the ad-show command under the interstitial or rewarded name; the callback runs at most
    // once, with the command's result.
    static void ShowInterstitial(const std::string& placement, ArgsHandler callback, bool flag = false);
    static void ShowRewarded(const std::string& placement, ArgsHandler callback, bool flag = false);

    // "a=1&b=2", sorted by key (stable for equal keys).
    static std::string JoinParams(std::vector<std::pair<std::string, std::string>> params);
    // Lower-case hex MD5 of the UTF-8 text.
    static std::string Md5Hex(const std::string& text);

    using DateTime = std::chrono::system_clock::time_point;
    // Kept through the preference store as Unix seconds.
    static void SaveDateTime(const std::string& key, DateTime time);
    static DateTime LoadDateTime(const std::string& key, DateTime fallback);

    // A debug switch only: certificate checks of the HTTP client are never turned off.
    static bool ByPassCA();
    static void SetByPassCA(bool bypass);

    // The event record of a comma-separated event text: the first two parts name the event, the
    // rest are key and value pairs (a later key replaces an earlier one's value, a last part
    // without a partner is dropped). Nullopt for fewer than two parts.
    static std::optional<EventRecord> BuildEventRecord(const std::string& text);
    // The same record from the names and the parameters themselves.
    static EventRecord BuildEventRecord(const std::string& first, const std::string& second,
                                        const EventParams& parameters);
    // A random (version 4) UUID in its 36-character lower-case form.
    static std::string NewUuid();

    // A readable name of a type for log lines.
    static std::string TypeNameOf(const std::type_info& type);
};

}  // namespace Reward
