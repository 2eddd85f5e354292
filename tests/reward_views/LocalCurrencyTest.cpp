#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "ViewTestFixture.h"
#include "engine/ui/UiTexture.h"
#include "reward/views/LocalCurrency.h"

using Reward::LocalCurrency;

namespace {

class LocalCurrencyTest : public ViewTest {
protected:
    static void SelectCountry(const std::string& country) {
        Reward::DeviceProfile::ResetMemory();
        Device().simCountry = country;
        Reward::DeviceProfile::ReadDevice();
        LocalCurrency::Instance().UpdateSimISO();
    }
};

TEST_F(LocalCurrencyTest, TheTableHasItsRatesMethodCountsAndUniqueCodes) {
    const float rates[] = {1,     1,      1,      1,     74.8f, 14560,   31.43f, 4.13f, 23065, 48.54f,
                           5.56f, 15.66f, 77.16f, 14.6f, 3.67f, 141.78f, 225,    1500,  5000,  20};
    const std::size_t methods[] = {1, 2, 2, 2, 6, 3, 1, 6, 6, 1, 3, 3, 2, 1, 1, 2, 2, 3, 2, 2};
    std::set<std::string> codes;
    for (std::size_t i = 0; i < LocalCurrency::kRowCount; ++i) {
        const Reward::CountryCurrency& row = LocalCurrency::Rows()[i];
        EXPECT_EQ(row.rate, rates[i]) << "row " << i;
        EXPECT_EQ(row.methods.size(), methods[i]) << "row " << i;
        codes.insert(row.iso);
    }
    EXPECT_EQ(codes.size(), LocalCurrency::kRowCount);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_EQ(LocalCurrency::Rows()[i].prefix, LocalCurrency::Rows()[0].prefix);
    // Shared methods: the same names in the places the table fixes.
    const auto& rows = LocalCurrency::Rows();
    EXPECT_EQ(rows[4].methods[2], rows[0].methods[0]);
    EXPECT_EQ(rows[5].methods[2], rows[7].methods[3]);
    EXPECT_EQ(rows[8].methods[3], rows[7].methods[3]);
    EXPECT_EQ(rows[7].methods[2], rows[8].methods[4]);
    EXPECT_EQ(rows[7].methods[4], rows[8].methods[5]);
}

TEST_F(LocalCurrencyTest, SimCountrySelectsTheRowAndAnythingElseRowZero) {
    const auto& rows = LocalCurrency::Rows();
    struct Case {
        std::string country;
        std::size_t row;
    } cases[] = {{rows[5].iso, 5}, {rows[8].iso, 8}, {rows[19].iso, 19}, {"GB", 0}, {"", 0}, {"  ", 0}};
    for (const Case& c : cases) {
        SelectCountry(c.country);
        EXPECT_EQ(&LocalCurrency::Instance().current(), &rows[c.row]) << "country '" << c.country << "'";
    }
}

TEST_F(LocalCurrencyTest, FormatsAmountsInTheSelectedCurrency) {
    const auto& rows = LocalCurrency::Rows();
    struct Case {
        std::size_t row;
        double dollars;
        int decimals;
        std::string expected;
    } cases[] = {
        {0, 1.5, 2, rows[0].prefix + "1.50"},
        {0, 0.1234, 3, rows[0].prefix + "0.123"},
        {5, 0.1234, 2, rows[5].prefix + "1796"},
        {8, 0.1234, 2, rows[8].prefix + "2846"},
        // 0.7 held in single precision is 0.69999999: still a whole 10192 units.
        {5, static_cast<double>(0.7f), 2, rows[5].prefix + "10192"},
        {8, static_cast<double>(0.3f), 2, rows[8].prefix + "6919"},
        {4, 2.0, 2, rows[4].prefix + "149.60"},
        {0, std::numeric_limits<double>::quiet_NaN(), 2, rows[0].prefix + "0.00"},
        {5, std::numeric_limits<double>::infinity(), 2, rows[5].prefix + "0"},
    };
    for (const Case& c : cases) {
        SelectCountry(rows[c.row].iso);
        EXPECT_EQ(LocalCurrency::FormatMoney(c.dollars, c.decimals), c.expected)
            << "row " << c.row << ", " << c.dollars << " dollars";
    }
}

TEST_F(LocalCurrencyTest, PicturesAreLookedUpOncePerPathMissesIncluded) {
    static engine::UiTexture found(2, 2);
    std::vector<std::string> paths;
    LocalCurrency::SetSpriteSource([&paths](const std::string& path) -> const engine::UiTexture* {
        paths.push_back(path);
        // Only the second method of any row has a picture.
        return path.find("Pix") != std::string::npos ? &found : nullptr;
    });
    const auto& rows = LocalCurrency::Rows();
    SelectCountry(rows[7].iso);
    LocalCurrency& currency = LocalCurrency::Instance();
    const auto sprites = currency.GetSprites("icon");
    ASSERT_EQ(sprites.size(), rows[7].methods.size());
    EXPECT_EQ(sprites[1], &found);
    EXPECT_EQ(sprites[0], nullptr) << "a missing picture stays in the list as none";
    EXPECT_EQ(currency.GetFirstSprite("icon"), &found);
    EXPECT_EQ(currency.GetMainSprite("icon"), nullptr);
    currency.GetSprites("icon");
    EXPECT_EQ(paths.size(), rows[7].methods.size()) << "every path loaded once, misses included";

    SelectCountry(rows[6].iso);
    EXPECT_EQ(currency.GetFirstSprite("icon"), nullptr) << "no method picture and no default picture";
    const std::size_t afterFirst = paths.size();
    currency.GetFirstSprite("icon");
    EXPECT_EQ(paths.size(), afterFirst);
}

}  // namespace
