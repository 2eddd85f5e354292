#pragma once
// The ad manager facade. Ad loading is not wired in this build: the first-load request does nothing.
namespace Kestrune {

class AdsManager {
public:
    static void TryToLoadFirstAds() {}
};

}  // namespace Kestrune
