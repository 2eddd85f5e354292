#include "reward/core/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string_view>

namespace Reward {
namespace {

using engine::Json;
using K = RemoteConfigKeys;

// Thrown inside the parse only; Parse turns it into nullopt.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& where, const char* what) {
    throw ParseError(where + ": " + what);
}

const Json* Member(const Json& object, const std::string& key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return nullptr;
    return &*found;
}

const Json& Required(const Json& object, const std::string& key, const std::string& where) {
    const Json* value = Member(object, key);
    if (!value) Fail(where + "." + key, "missing");
    return *value;
}

std::string ReadString(const Json& value, const std::string& where) {
    if (!value.is_string()) Fail(where, "not a string");
    return value.get<std::string>();
}

// JSON integers, 64-bit ones narrowed.
int ReadInt(const Json& value, const std::string& where) {
    if (value.is_number_unsigned())
        return static_cast<int>(static_cast<std::int64_t>(value.get<std::uint64_t>()));
    if (value.is_number_integer()) return static_cast<int>(value.get<std::int64_t>());
    Fail(where, "not an integer");
}

// Integers, doubles or numeric strings; the whole string must be the number, and it must be finite.
double ReadDouble(const Json& value, const std::string& where) {
    double number = 0;
    if (value.is_number()) {
        number = value.get<double>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const char* first = text.data();
        const char* last = first + text.size();
        const auto [end, error] = std::from_chars(first, last, number);
        if (text.empty() || error != std::errc() || end != last) Fail(where, "not a number");
    } else {
        Fail(where, "not a number");
    }
    if (!std::isfinite(number) || !std::isfinite(static_cast<float>(number))) Fail(where, "not finite");
    return number;
}

float ReadFloat(const Json& value, const std::string& where) {
    return static_cast<float>(ReadDouble(value, where));
}

std::array<float, 2> ReadPair(const Json& value, const std::string& where) {
    if (!value.is_array() || value.size() < 2) Fail(where, "not a pair");
    return {ReadFloat(value[0], where + "[0]"), ReadFloat(value[1], where + "[1]")};
}

const Json& ReadObject(const Json& value, const std::string& where) {
    if (!value.is_object()) Fail(where, "not an object");
    return value;
}

template <class Row, class ReadRow>
std::vector<Row> ReadList(const Json& data, const std::string& key, ReadRow readRow) {
    std::vector<Row> rows;
    const Json* list = Member(data, key);
    if (!list) return rows;
    if (!list->is_array()) Fail(key, "not an array");
    rows.reserve(list->size());
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string where = key + "[" + std::to_string(i) + "]";
        rows.push_back(readRow(ReadObject((*list)[i], where), where));
    }
    return rows;
}

AdCapCfg ReadCap(const Json& value, const std::string& where) {
    const Json& object = ReadObject(value, where);
    AdCapCfg cap;
    cap.showInterval = ReadInt(Required(object, K::ShowInterval, where), where + "." + K::ShowInterval);
    cap.hourLimit = ReadInt(Required(object, K::HourLimit, where), where + "." + K::HourLimit);
    cap.dailyLimit = ReadInt(Required(object, K::DailyLimit, where), where + "." + K::DailyLimit);
    return cap;
}

void ReadStringMember(const Json& data, const std::string& key, std::string& field) {
    if (const Json* value = Member(data, key)) field = ReadString(*value, key);
}

RemoteConfig ParseOrThrow(const Json& data) {
    if (!data.is_object()) Fail("data", "not an object");
    RemoteConfig config;
    ReadStringMember(data, K::WhiteList, config.whiteList);
    ReadStringMember(data, K::InviteFlag, config.inviteFlag);
    ReadStringMember(data, K::OfferWallCountries, config.offerWallCountries);
    ReadStringMember(data, K::PartnerWallCountries, config.partnerWallCountries);
    ReadStringMember(data, K::RateCountries, config.rateCountries);
    if (const Json* value = Member(data, K::InterInterval))
        config.interInterval = ReadInt(*value, K::InterInterval);

    config.cashOuts = ReadList<CashOutCfg>(data, K::CashOuts, [](const Json& row, const std::string& where) {
        CashOutCfg cashOut;
        cashOut.extra1 = ReadInt(Required(row, K::Extra1, where), where + "." + K::Extra1);
        cashOut.amount = ReadInt(Required(row, K::Amount, where), where + "." + K::Amount);
        cashOut.extra2 = ReadInt(Required(row, K::Extra2, where), where + "." + K::Extra2);
        return cashOut;
    });
    if (const Json* cashOuts = Member(data, K::CashOuts)) config.cashOutsJson = cashOuts->dump();

    config.levelBands =
        ReadList<LevelBandCfg>(data, K::LevelBands, [](const Json& row, const std::string& where) {
            LevelBandCfg band;
            band.bandId = ReadInt(Required(row, K::BandId, where), where + "." + K::BandId);
            band.levels = ReadPair(Required(row, K::Levels, where), where + "." + K::Levels);
            band.levelReward = ReadPair(Required(row, K::LevelReward, where), where + "." + K::LevelReward);
            band.ringReward = ReadPair(Required(row, K::RingReward, where), where + "." + K::RingReward);
            return band;
        });

    config.popTypes = ReadList<PopTypeCfg>(data, K::PopTypes, [](const Json& row, const std::string& where) {
        PopTypeCfg pop;
        pop.countries = ReadString(Required(row, K::Countries, where), where + "." + K::Countries);
        pop.popTypeList = ReadString(Required(row, K::PopTypeList, where), where + "." + K::PopTypeList);
        pop.mode = ReadString(Required(row, K::Mode, where), where + "." + K::Mode);
        return pop;
    });

    config.bubbleCoins =
        ReadList<BubbleCoinCfg>(data, K::BubbleCoins, [](const Json& row, const std::string& where) {
            BubbleCoinCfg coin;
            coin.countries = ReadString(Required(row, K::Countries, where), where + "." + K::Countries);
            coin.coinValue = ReadInt(Required(row, K::CoinValue, where), where + "." + K::CoinValue);
            coin.styles = ReadString(Required(row, K::Styles, where), where + "." + K::Styles);
            coin.passThreshold =
                ReadFloat(Required(row, K::PassThreshold, where), where + "." + K::PassThreshold);
            if (const Json* value = Member(row, K::AdThreshold))
                coin.adThreshold = ReadFloat(*value, where + "." + K::AdThreshold);
            return coin;
        });

    if (const Json* value = Member(data, K::RewardCap)) config.rewardCap = ReadCap(*value, K::RewardCap);
    if (const Json* value = Member(data, K::InterCap)) config.interCap = ReadCap(*value, K::InterCap);
    return config;
}

}  // namespace

std::optional<RemoteConfig> RemoteConfigParser::Parse(const engine::Json& data, std::string* error) {
    try {
        return ParseOrThrow(data);
    } catch (const ParseError& failure) {
        if (error) *error = failure.what();
        return std::nullopt;
    }
}

}  // namespace Reward
