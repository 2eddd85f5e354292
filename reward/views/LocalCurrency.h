#pragma once
// Amounts held in US dollars, shown in the currency of the SIM country: the table of supported
// countries, the row chosen for this device, money formatting and the payment-method pictures.
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
struct UiTexture;
}

namespace Reward {

struct CountryCurrency {
    std::string iso;
    std::vector<std::string> methods;
    std::string prefix;
    float rate = 1.f;
};

class LocalCurrency {
public:
    static constexpr std::size_t kRowCount = 20;
    // Rows whose currency has no minor unit in use: amounts show as whole numbers.
    static constexpr std::size_t kWholeNumberRowA = 5;
    static constexpr std::size_t kWholeNumberRowB = 8;
    // Decimals of the money labels.
    static constexpr int kMoneyDecimals = 2;

    inline static const std::string kResourceFolder = "PayMethods/";
    inline static const std::string kPathSeparator = "/";
    inline static const std::string kCacheSeparator = ":";
    inline static const std::string kDefaultName = "default";

    static const std::array<CountryCurrency, kRowCount>& Rows();
    static LocalCurrency& Instance();

    // The row whose code equals the device profile's SIM country, else row 0.
    void UpdateSimISO();
    const CountryCurrency& current() const { return *current_; }

    // The amount in the selected row's currency with `decimals` decimals; whole units for the
    // whole-number rows. A value that is not finite is written as 0.
    static std::string FormatMoney(double dollars, int decimals = kMoneyDecimals);

    // Pictures of the selected row's payment methods for a kind; each path is looked up once.
    const engine::UiTexture* GetFirstSprite(const std::string& kind);
    std::vector<const engine::UiTexture*> GetSprites(const std::string& kind);
    const engine::UiTexture* GetMainSprite(const std::string& kind);

    // Where pictures come from: the application's resources by path; none are shipped, so the
    // default finds nothing. Tests install a source of their own.
    using SpriteSource = std::function<const engine::UiTexture*(const std::string& path)>;
    static void SetSpriteSource(SpriteSource source);
    std::size_t spriteLookups() const { return lookups_; }

    // Back to row 0 with an empty cache and the default source (tests).
    static void Reset();

private:
    LocalCurrency();
    const engine::UiTexture* GetSprite(const std::string& kind, std::size_t index);
    const engine::UiTexture* Load(const std::string& path);

    const CountryCurrency* current_;
    std::unordered_map<std::string, const engine::UiTexture*> spriteCache_;
    std::size_t lookups_ = 0;
};

}  // namespace Reward
