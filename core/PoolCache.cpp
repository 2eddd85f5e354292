#include "core/PoolCache.h"

#include "engine/core/Debug.h"

namespace Kestrune {

void PoolCache::UpdateSize(int newSizeValue) {
    engine::Debug::Log("PoolCache '", poolName, "': size ", poolSize, " updated with ", newSizeValue,
                       " (update ", updatesCount, ")");
    // Widened, so a long run of large sizes cannot overflow the sum.
    const long long sum = static_cast<long long>(updatesCount) * poolSize + newSizeValue;
    poolSize = static_cast<int>(sum / (updatesCount + 1));
    ++updatesCount;
}

}  // namespace Kestrune
