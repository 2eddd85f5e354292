#include "core/PoolCache.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

namespace {

TEST(PoolCache, KeepsARunningMeanOfReportedSizes) {
    Kestrune::PoolCache cache("cubes", 10);
    EXPECT_EQ(cache.updatesCount, 1);
    engine::Debug::Capture capture;
    cache.UpdateSize(20);
    EXPECT_EQ(cache.poolSize, 15);
    EXPECT_EQ(cache.updatesCount, 2);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "cubes"));
    cache.UpdateSize(0);
    EXPECT_EQ(cache.poolSize, 10);
    EXPECT_EQ(cache.updatesCount, 3);
}

TEST(PoolCache, ManagerCacheStartsEmpty) {
    EXPECT_TRUE(Kestrune::PoolManagerCache().poolsCache.empty());
}

}  // namespace
