#pragma once
// Data of a pool-size cache: a running mean of the sizes reported for each pool. Nothing creates or
// stores one yet; the types are kept for a cache that may come.
#include <map>
#include <string>
#include <vector>

namespace Kestrune {

class PoolCache {
public:
    PoolCache() = default;
    PoolCache(std::string poolName, int poolSize)
        : poolName(std::move(poolName)), poolSize(poolSize), updatesCount(1) {}

    std::string poolName;
    bool ignoreCache = false;
    int poolSize = 0;
    int updatesCount = 0;

    void UpdateSize(int newSizeValue);
};

class PoolManagerCache {
public:
    std::map<std::string, std::vector<PoolCache>> poolsCache;
};

}  // namespace Kestrune
