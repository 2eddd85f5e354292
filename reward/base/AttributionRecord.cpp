/*
 * Reads a stored record back by walking a table that pairs each member name with the field it
 * fills.
 */
#include "reward/base/AttributionRecord.h"

#include <utility>

namespace Reward {

std::optional<AttributionRecord> AttributionRecord::FromJson(const std::string& text) {
    const std::optional<engine::Json> parsed = engine::ParseJson(text, "stored attribution record");
    if (!parsed || !parsed->is_object()) return std::nullopt;
    AttributionRecord record;
    const std::pair<const char*, std::string*> fields[] = {
        {kLinkIdMember, &record.linkId},     {kAdvertisingIdMember, &record.advertisingId},
        {kCampaignMember, &record.campaign}, {kAdGroupMember, &record.adGroup},
        {kCreativeMember, &record.creative}, {kAdNetworkMember, &record.adNetwork}};
    for (const auto& [member, field] : fields) {
        const auto found = parsed->find(member);
        // Null counts as missing, so the field stays empty.
        if (found == parsed->end() || found->is_null()) continue;
        // One member of the wrong type rejects the whole record, so a caller never gets one that
        // is partly filled.
        if (!found->is_string()) return std::nullopt;
        *field = found->get<std::string>();
    }
    return record;
}

}  // namespace Reward
