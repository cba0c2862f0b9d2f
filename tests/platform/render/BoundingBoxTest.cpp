#include <gtest/gtest.h>

#include "platform/render/BoundingBox.h"

// A line meets a box when any stretch of it lies inside: through it, ending in it, grazing a
// face; a line that stops short, passes beside, or runs along a face's plane outside does not.
TEST(BoundingBox, ASegmentMeetsTheBoxOnlyWhereItPassesThroughIt) {
    const BoundingBox box = BoundingBox::FromMinMax({-1, 0, -1}, {1, 2, 1});
    struct Case {
        const char* name;
        Vector3 from, to;
        bool meets;
    };
    const Case cases[] = {
        {"straight through", {-5, 1, 0}, {5, 1, 0}, true},
        {"slanting down through", {0, 10, -8}, {0, 1, 0.5f}, true},
        {"ending inside", {0, 1, -5}, {0, 1, 0}, true},
        {"wholly inside", {-0.5f, 1, 0}, {0.5f, 1, 0}, true},
        {"touching a face", {-5, 2, 0}, {5, 2, 0}, true},
        {"stopping short", {-5, 1, 0}, {-1.5f, 1, 0}, false},
        {"passing above", {-5, 2.5f, 0}, {5, 2.5f, 0}, false},
        {"passing beside on a slant", {-5, 1, 3}, {5, 1, 1.5f}, false},
        {"over the top toward it", {0, 10, -8}, {0, 3, 0}, false},
        {"a point outside", {3, 1, 0}, {3, 1, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(box.IntersectsSegment(c.from, c.to), c.meets);
        EXPECT_EQ(box.IntersectsSegment(c.to, c.from), c.meets) << "either way along";
    }
}
