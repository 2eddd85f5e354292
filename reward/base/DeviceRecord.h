#pragma once
// What the bridge learnt about the device at start-up, held by the device profile. A value the
// device would not give stays empty.
#include <string>

#include "engine/platform/Json.h"

namespace Reward {

struct DeviceRecord {
    std::string advertisingId;
    std::string deviceId;
    std::string simCountry;
    std::string simOperator;
    std::string deviceModel;
    std::string helperText;
    float screenWidth = 0;
    float screenHeight = 0;
    float helperNumber = 0;
    std::string systemTextA;
    std::string systemTextB;
    int helperInt = 0;
    std::string serviceText;
    // How the device reaches the network: "wifi", "mobile" or "none".
    std::string network;

    engine::Json ToJson() const {
        return engine::Json{{"advertisingId", advertisingId}, {"deviceId", deviceId},
                            {"simCountry", simCountry},       {"simOperator", simOperator},
                            {"deviceModel", deviceModel},     {"helperText", helperText},
                            {"screenWidth", screenWidth},     {"screenHeight", screenHeight},
                            {"helperNumber", helperNumber},   {"systemTextA", systemTextA},
                            {"systemTextB", systemTextB},     {"helperInt", helperInt},
                            {"serviceText", serviceText},     {"network", network}};
    }
};

}  // namespace Reward
