/*
 * Keeps one selected country row and uses it to format money and find payment pictures.
 * UpdateSimISO moves the selection; before that, and for an unknown country, it is row 0. Picture
 * lookups go through a cache in front of a replaceable source, and misses are cached as well as
 * hits.
 */
#include "reward/views/LocalCurrency.h"

#include <cmath>
#include <cstdio>

#include "reward/base/CommUtil.h"
#include "reward/base/DeviceProfile.h"

namespace Reward {
namespace {

// Payment methods that several countries share.
const std::string kWallet = "PayPal";
const std::string kGiftCard = "AmazonGift";
const std::string kStoreCard = "GooglePlay";
const std::string kVisa = "Visa";
const std::string kMastercard = "Mastercard";
const std::string kDollar = "$";

// An empty function means there is no source, and Load then returns null. The local static is
// built on first use, whatever the order of static initialisation.
LocalCurrency::SpriteSource& Source() {
    static LocalCurrency::SpriteSource source;
    return source;
}

// Negative decimals count as 0, and text longer than the buffer is cut by snprintf.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals < 0 ? 0 : decimals, value);
    return buffer;
}

}  // namespace

const std::array<CountryCurrency, LocalCurrency::kRowCount>& LocalCurrency::Rows() {
    // Order matters here. The whole-number constants are indexes into this table, 5 for ID and 8
    // for VN, so a row inserted above them must move them too. The first method of a row is the
    // one GetMainSprite uses. Rates are local units per dollar: 2 dollars at 31.43 give 62.86.
    // With fewer rows than kRowCount the array would still compile and end in blank rows.
    static const std::array<CountryCurrency, kRowCount> rows = {{
        {"US", {kWallet}, kDollar, 1.f},
        {"EC", {kWallet, kGiftCard}, kDollar, 1.f},
        {"SV", {kWallet, kGiftCard}, kDollar, 1.f},
        {"PA", {kWallet, kGiftCard}, kDollar, 1.f},
        {"IN", {"Paytm", "PhonePe", kWallet, "UPI", "MobiKwik", "Freecharge"}, "\u20B9", 74.8f},
        {"ID", {"DANA", "OVO", kStoreCard}, "Rp", 14560.f},
        {"TH", {"TrueMoney"}, "\u0E3F", 31.43f},
        {"BR", {kWallet, "Pix", kVisa, kStoreCard, kMastercard, "PicPay"}, "R$", 4.13f},
        {"VN", {kWallet, "MoMo", "ZaloPay", kStoreCard, kVisa, kMastercard}, "\u20AB", 23065.f},
        {"PH", {"GCash"}, "\u20B1", 48.54f},
        {"MY", {"TouchNGo", "Boost", "GrabPay"}, "RM", 5.56f},
        {"EG", {kWallet, "Fawry", "VodafoneCash"}, "E\u00A3", 15.66f},
        {"RU", {"Qiwi", "YooMoney"}, "\u20BD", 77.16f},
        {"ZA", {"SnapScan"}, "R", 14.6f},
        {"AE", {"Careem"}, "AED ", 3.67f},
        {"JP", {"PayPay", "LINEPay"}, "\u00A5", 141.78f},
        {"PK", {"JazzCash", "Easypaisa"}, "Rs", 225.f},
        {"NG", {kWallet, "Opay", "Paga"}, "\u20A6", 1500.f},
        {"CO", {kWallet, "Nequi"}, "COL$", 5000.f},
        {"MX", {kWallet, "OXXO"}, "MX$", 20.f},
    }};
    return rows;
}

LocalCurrency::LocalCurrency() : current_(&Rows()[0]) {}

LocalCurrency& LocalCurrency::Instance() {
    static LocalCurrency instance;
    return instance;
}

void LocalCurrency::Reset() {
    LocalCurrency& instance = Instance();
    instance.current_ = &Rows()[0];
    instance.spriteCache_.clear();
    instance.lookups_ = 0;
    Source() = nullptr;
}

// Cached results, nulls included, keep being returned after the source changes; Reset is what
// empties the cache.
void LocalCurrency::SetSpriteSource(SpriteSource source) {
    Source() = std::move(source);
}

// The pointer refers to the static table, so it stays valid. Cache keys carry the country code, so
// changing rows needs no clearing.
void LocalCurrency::UpdateSimISO() {
    const std::string country = DeviceProfile::SimCountry();
    current_ = &Rows()[0];
    for (const CountryCurrency& row : Rows()) {
        if (row.iso == country) {
            current_ = &row;
            break;
        }
    }
}

std::string LocalCurrency::FormatMoney(double dollars, int decimals) {
    const CountryCurrency& row = Instance().current();
    if (!std::isfinite(dollars)) {
        CommUtil::Log("LocalCurrency: an amount that is not a number shows as 0");
        dollars = 0;
    }
    const double amount = static_cast<double>(row.rate) * dollars;
    // These rows ignore the decimals argument. For ID, 0.69999999 dollars times 14560 is
    // 10191.99985; rounding to cents gives 10192.00 and the floor keeps 10192, where a bare floor
    // would show 10191.
    if (row.iso == Rows()[kWholeNumberRowA].iso || row.iso == Rows()[kWholeNumberRowB].iso) {
        // Rounded to cents first: a single-precision amount just under a whole unit (0.7 dollars
        // read back as 0.69999999) must not lose that unit.
        const double whole = std::floor(std::round(amount * 100.0) / 100.0);
        return row.prefix + Fixed(whole, 0);
    }
    return row.prefix + Fixed(amount, decimals);
}

// Counts the attempt even when no source is set.
const engine::UiTexture* LocalCurrency::Load(const std::string& path) {
    ++lookups_;
    return Source() ? Source()(path) : nullptr;
}

// The key joins country, kind and index, as in US:parachute:0. An index past the row's methods
// gives null without asking the source.
const engine::UiTexture* LocalCurrency::GetSprite(const std::string& kind, std::size_t index) {
    const std::string key = current_->iso + kCacheSeparator + kind + kCacheSeparator + std::to_string(index);
    if (const auto found = spriteCache_.find(key); found != spriteCache_.end()) return found->second;
    const engine::UiTexture* sprite =
        index < current_->methods.size()
            ? Load(kResourceFolder + kind + kPathSeparator + current_->methods[index])
            : nullptr;
    // A null is stored too, so a missing picture is not looked up again.
    spriteCache_.emplace(key, sprite);
    return sprite;
}

const engine::UiTexture* LocalCurrency::GetFirstSprite(const std::string& kind) {
    for (std::size_t i = 0; i < current_->methods.size(); ++i) {
        if (const engine::UiTexture* sprite = GetSprite(kind, i)) return sprite;
    }
    // This key has no country in it, so the default picture of a kind is looked up once and shared
    // by the rows.
    const std::string key = kind + kCacheSeparator + kDefaultName;
    if (const auto found = spriteCache_.find(key); found != spriteCache_.end()) return found->second;
    const engine::UiTexture* sprite = Load(kResourceFolder + kind + kPathSeparator + kDefaultName);
    spriteCache_.emplace(key, sprite);
    return sprite;
}

// Positions match the row's methods, so missing pictures stay in the list as nulls and the caller
// must handle them.
std::vector<const engine::UiTexture*> LocalCurrency::GetSprites(const std::string& kind) {
    std::vector<const engine::UiTexture*> sprites;
    sprites.reserve(current_->methods.size());
    for (std::size_t i = 0; i < current_->methods.size(); ++i) sprites.push_back(GetSprite(kind, i));
    return sprites;
}

const engine::UiTexture* LocalCurrency::GetMainSprite(const std::string& kind) {
    return GetSprite(kind, 0);
}

}  // namespace Reward
