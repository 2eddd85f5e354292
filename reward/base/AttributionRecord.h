#pragma once
// Where the install came from, as the attribution module learnt it. Kept in the preferences as JSON
// text under fixed member names, so a stored record reads back after any change of this type.
#include <optional>
#include <string>

#include "engine/platform/Json.h"

namespace Reward {

struct AttributionRecord {
    // The deep link's own id of the click that led to the install.
    std::string linkId;
    std::string advertisingId;
    std::string campaign;
    std::string adGroup;
    std::string creative;
    // The paid network, the organic marker, or empty when not known.
    std::string adNetwork;

    inline static const char* const kLinkIdMember = "linkId";
    inline static const char* const kAdvertisingIdMember = "advertisingId";
    inline static const char* const kCampaignMember = "campaign";
    inline static const char* const kAdGroupMember = "adGroup";
    inline static const char* const kCreativeMember = "creative";
    inline static const char* const kAdNetworkMember = "adNetwork";

    engine::Json ToJson() const {
        return engine::Json{{kLinkIdMember, linkId},     {kAdvertisingIdMember, advertisingId},
                            {kCampaignMember, campaign}, {kAdGroupMember, adGroup},
                            {kCreativeMember, creative}, {kAdNetworkMember, adNetwork}};
    }

    // Nullopt unless the text is a JSON object whose members present are all texts; a member that
    // is missing stays empty.
    static std::optional<AttributionRecord> FromJson(const std::string& text);

    bool operator==(const AttributionRecord&) const = default;
};

}  // namespace Reward
