#include "reward/base/ListToggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Reward {

std::map<std::string, int>& ListToggle::Values() {
    static std::map<std::string, int> values;
    return values;
}

void ListToggle::SetValue(const std::string& key, int value) {
    Values()[key] = value;
}

int ListToggle::ValueOf(const std::string& key) {
    const auto found = Values().find(key);
    return found == Values().end() ? 0 : found->second;
}

void ListToggle::Clear() {
    Values().clear();
}

bool ListToggle::Matches() const {
    return std::find(list.begin(), list.end(), std::to_string(ValueOf(checkKey))) != list.end();
}

void ListToggle::Refresh() {
    gameObject().SetActive(Matches());
}

}  // namespace Reward
