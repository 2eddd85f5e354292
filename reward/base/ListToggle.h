#pragma once
// Shows or hides its object from a shared value table: the object is active while the value stored
// under its check key, written in decimal, is one of its list texts. A key never set reads 0.
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Reward {

class ListToggle final : public engine::Behaviour {
public:
    std::string checkKey;
    std::vector<std::string> list;

    static void SetValue(const std::string& key, int value);
    static int ValueOf(const std::string& key);
    static void Clear();

    bool Matches() const;
    // Applies the rule to the object now.
    void Refresh();

protected:
    void Start() override { Refresh(); }

private:
    static std::map<std::string, int>& Values();
};

}  // namespace Reward
