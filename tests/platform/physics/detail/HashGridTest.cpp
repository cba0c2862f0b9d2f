/*
 * Checks the grid's pair search and box query against a plain comparison of all boxes, first on
 * random crowds and then on items far outside the usual range. Items are filled in, handed to
 * Build, and then reported back by ForEachPair and Query as indices into the same list. Results go
 * into multisets, so a pair or item reported twice fails just as a missing one does.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "platform/math/Random.h"
#include "platform/physics/detail/HashGrid.h"

TEST(HashGrid, ReportsEachOverlappingPairOnce) {
    // A fixed seed repeats the same boxes on each run, so a failing round can be reproduced.
    Random random(11);
    for (int round = 0; round < 20; ++round) {
        std::vector<detail::GridItem> items(300);
        for (auto& item : items) {
            Vector3 centre(random.Range(-20.0f, 20.0f), random.Range(-3.0f, 3.0f),
                           random.Range(-20.0f, 20.0f));
            // Mostly small, some spanning several cells, a few spanning too many to hash.
            float size = random.Chance(0.05f) ? random.Range(20.0f, 60.0f) : random.Range(0.05f, 5.0f);
            Vector3 extents(random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f), random.Range(0.1f, 1.0f));
            item.box = Bounds::FromCenterExtents(centre, extents * size * 0.5f);
            int layer = random.Range(0, 3);
            item.layerBit = 1u << layer;
            // Layers 1 and 2 ignore each other in both directions (masks ~2 and ~4), which is why
            // the expected pairs need to test only one item's mask.
            item.layerMask = layer == 2 ? ~(1u << 1) : (layer == 1 ? ~(1u << 2) : ~0u);
            item.active = random.Chance(0.4f);
        }
        detail::HashGrid grid(2.0f);
        grid.Build(items);
        std::multiset<std::pair<uint32_t, uint32_t>> reported;
        // The grid may name a pair in either order; sorting the two indices makes it comparable
        // with the i < j pairs below.
        grid.ForEachPair([&](uint32_t i, uint32_t j) { reported.insert({std::min(i, j), std::max(i, j)}); });
        std::multiset<std::pair<uint32_t, uint32_t>> expected;
        for (uint32_t i = 0; i < items.size(); ++i)
            for (uint32_t j = i + 1; j < items.size(); ++j) {
                const auto& a = items[i];
                const auto& b = items[j];
                if ((a.active || b.active) && (a.layerMask & b.layerBit) && a.box.Intersects(b.box))
                    expected.insert({i, j});
            }
        EXPECT_EQ(reported, expected) << "round " << round;
        // Guards the test itself: without a box too large to hash, that path would go unchecked.
        EXPECT_GT(grid.OversizeCount(), 0u);

        Bounds query = Bounds::FromCenterExtents({0, 0, 0}, {6, 2, 6});
        std::multiset<uint32_t> found, overlapping;
        grid.Query(query, [&](uint32_t i) { found.insert(i); });
        // The query is expected to ignore layers and the active flag; overlap alone decides.
        for (uint32_t i = 0; i < items.size(); ++i)
            if (items[i].box.Intersects(query)) overlapping.insert(i);
        EXPECT_EQ(found, overlapping) << "round " << round;
    }
}

// Coordinates beyond the grid's reach (and a broken box) share its outermost cells: pairs
// out there still come out once, and nothing meets what it does not touch.
TEST(HashGrid, FarOffItemsPairInTheOutermostCells) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        Vector3 centre;
        float half;
    };
    // Floats near 5e8 are 32 apart, so adding a half size of 1 or 8 rounds back to the centre. The
    // fifth box is therefore kept apart by z alone: it begins at 39, while the first two end at 8
    // or less.
    const Case cases[] = {
        {{5e8f, 0, 0}, 1},      {{5e8f, 0, 0}, 8},          // nested, far along +x
        {{-5e8f, 0, -5e8f}, 1}, {{-5e8f, 0, -5e8f}, 0.5f},  // nested, far along -x and -z
        {{5e8f, 0, 40}, 1},                                 // far, but apart from the first two
        {{nan, 0, 0}, 1},
    };
    std::vector<detail::GridItem> items;
    for (const Case& c : cases) {
        detail::GridItem item;
        item.box = Bounds::FromCenterExtents(c.centre, Vector3(c.half));
        item.active = true;
        items.push_back(item);
    }
    detail::HashGrid grid(2.0f);
    grid.Build(items);
    std::multiset<std::pair<uint32_t, uint32_t>> reported;
    grid.ForEachPair([&](uint32_t i, uint32_t j) { reported.insert({std::min(i, j), std::max(i, j)}); });
    // The item with the NaN centre must appear in no pair. Comparisons with NaN are false, so a
    // test that only looks for separation would let it meet everything.
    std::multiset<std::pair<uint32_t, uint32_t>> expected{{0, 1}, {2, 3}};
    EXPECT_EQ(reported, expected);
}
