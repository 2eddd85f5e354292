/*
 * Checks Rect edges, point containment and overlap on small hand-worked rectangles. Both queries
 * treat touching the far edge as outside, so adjacent rectangles neither share points nor overlap.
 */
#include <gtest/gtest.h>

#include "engine/core/Rect.h"
#include "tests/engine_math/MathPrinters.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector3;

TEST(Rect, EdgesAndContainment) {
    const Rect r(1, 2, 4, 3);
    EXPECT_EQ(r.xMin(), 1.0f);
    EXPECT_EQ(r.yMax(), 5.0f);
    EXPECT_EQ(r.center(), Vector2(3, 3.5f));
    EXPECT_EQ(r.max(), Vector2(5, 5));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), r);
    struct Case {
        Vector2 point;
        bool inside;
    };
    // The rectangle covers x from 1 to 1 + 4 = 5 and y from 2 to 5. The minimum edges count as
    // inside and the maximum edges do not.
    for (const Case& k : {Case{{1, 2}, true}, Case{{3, 3}, true}, Case{{5, 3}, false}, Case{{3, 5}, false},
                          Case{{0.99f, 3}, false}, Case{{4.99f, 4.99f}, true}}) {
        EXPECT_EQ(r.Contains(k.point), k.inside) << "(" << k.point.x << ", " << k.point.y << ")";
        EXPECT_EQ(r.Contains(Vector3(k.point.x, k.point.y, 42)), k.inside) << "z is ignored";
    }
    // From (5, 5) the size (-4, -3) reaches back to (1, 2), so (3, 3) is inside.
    EXPECT_TRUE(Rect(5, 5, -4, -3).Contains(Vector2(3, 3))) << "negative size spans backwards";
}

TEST(Rect, Overlaps) {
    const Rect r(0, 0, 10, 10);
    struct Case {
        Rect other;
        bool overlaps;
    };
    // The second row starts at x = 10, just where r ends, and the third ends at its corner (0, 0);
    // sharing an edge or corner is not an overlap.
    for (const Case& k :
         {Case{{5, 5, 10, 10}, true}, Case{{10, 0, 5, 5}, false}, Case{{-5, -5, 5, 5}, false},
          Case{{2, 2, 1, 1}, true}, Case{{-1, -1, 20, 20}, true}, Case{{0, 11, 1, 1}, false}}) {
        EXPECT_EQ(r.Overlaps(k.other), k.overlaps) << k.other.x << "," << k.other.y << " " << k.other.width;
        EXPECT_EQ(k.other.Overlaps(r), k.overlaps) << "symmetric";
    }
}
