#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/HostCallRecord.h"

namespace {

// Call i is "m<i>" with the argument "<i>" in frame 10 + i.
void AddCalls(HostCallRecord& record, int from, int to) {
    for (int i = from; i < to; ++i) record.Add("m" + std::to_string(i), {std::to_string(i)}, 10 + i);
}

// The kept calls, oldest first, as the numbers of their calls.
std::vector<int> Kept(const HostCallRecord& record) {
    std::vector<int> numbers;
    for (const HostCall& call : record) {
        EXPECT_EQ(call.method, "m" + call.args.at(0));
        EXPECT_EQ(call.frame, 10 + std::stoll(call.args[0]));
        numbers.push_back(std::stoi(call.args[0]));
    }
    return numbers;
}

}  // namespace

TEST(HostCallRecord, KeepsTheLatestCallsInOrderAndCountsThemAll) {
    struct Case {
        int calls;
        std::vector<int> kept;
    } cases[] = {
        {0, {}},           {3, {0, 1, 2}},         {4, {0, 1, 2, 3}},
        {5, {1, 2, 3, 4}}, {14, {10, 11, 12, 13}},  // wrapped more than once
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls);
        HostCallRecord record(4);
        AddCalls(record, 0, c.calls);
        EXPECT_EQ(Kept(record), c.kept);
        EXPECT_EQ(record.size(), c.kept.size());
        EXPECT_EQ(record.empty(), c.kept.empty());
        EXPECT_EQ(record.Total(), uint64_t(c.calls));
        // Call n is numbered n here, so the first kept number is the first kept call's.
        EXPECT_EQ(record.FirstKept(), uint64_t(c.kept.empty() ? c.calls : c.kept.front()));
        for (size_t i = 0; i < record.size(); ++i) {
            EXPECT_EQ(record.Numbered(uint64_t(c.kept[i])).args[0], std::to_string(c.kept[i]));
            EXPECT_EQ(record[i].args[0], std::to_string(c.kept[i]));
        }
    }
}

TEST(HostCallRecord, ClearingForgetsTheCallsButTheNumberingGoesOn) {
    HostCallRecord record(4);
    AddCalls(record, 0, 6);
    record.Clear();
    EXPECT_TRUE(record.empty());
    EXPECT_EQ(record.begin(), record.end());
    EXPECT_EQ(record.Total(), 6u);
    EXPECT_EQ(record.FirstKept(), 6u);
    AddCalls(record, 6, 8);
    EXPECT_EQ(Kept(record), (std::vector<int>{6, 7}));
    EXPECT_EQ(record.Numbered(7).method, "m7");
}

// A slot keeps its old strings for reuse: a call with fewer or no arguments must not show
// what the slot held before.
TEST(HostCallRecord, AReusedSlotHoldsOnlyItsNewCall) {
    HostCallRecord record(2);
    record.Add("data_statistics", {"level_start_with_a_long_id", "1", "3"}, 1);
    record.Add("ShowVideo", {}, 2);
    record.Add("createVibrator", {"30"}, 3);  // into the first slot
    ASSERT_EQ(record.size(), 2u);
    EXPECT_EQ(record[0].method, "ShowVideo");
    EXPECT_TRUE(record[0].args.empty());
    EXPECT_EQ(record[1].method, "createVibrator");
    EXPECT_EQ(record[1].args, std::vector<std::string>{"30"});
    EXPECT_EQ(record[1].frame, 3);
}

TEST(HostCallRecord, AZeroCapacityStillKeepsTheLatestCall) {
    HostCallRecord record(0);
    AddCalls(record, 0, 3);
    EXPECT_EQ(record.Capacity(), 1u);
    EXPECT_EQ(Kept(record), std::vector<int>{2});
}
