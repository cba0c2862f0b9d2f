/*
 * Checks that the standard library in use behaves as the standard says in number parsing and
 * printing, type_index ordering and coroutines. The parsing and printing tests run tables of exact
 * cases, and the printing test then sends random doubles through both directions. The coroutine
 * test drives a minimal coroutine type by hand, one resume at a time.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <compare>
#include <coroutine>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <string_view>
#include <system_error>
#include <typeindex>

namespace {

struct ReadCase {
    const char* text;
    std::errc error;
    size_t used;   // characters read
    double value;  // what it reads (for errors: the value is left as it was, -7)
};

}  // namespace

// from_chars as the standard has it, which the C library's strtod is not: no leading
// space, no '+', no hexadecimal unasked; out of range leaves the value alone.
TEST(StandardLibrary, FloatingFromCharsReadsAsTheStandardSays) {
    const double untouched = -7;
    // Parsing stops at the first character that cannot continue the number, so "0x1p3" reads just
    // the "0". An out of range number is still consumed whole: "1e999" uses 5 characters though no
    // value is stored.
    const ReadCase cases[] = {
        {"1.5", std::errc(), 3, 1.5},
        {"-0.25e2", std::errc(), 7, -25},
        {".5", std::errc(), 2, 0.5},
        {"12abc", std::errc(), 2, 12},
        {"0x1p3", std::errc(), 1, 0},
        {"5e-324", std::errc(), 6, 5e-324},
        {" 1", std::errc::invalid_argument, 0, untouched},
        {"+1", std::errc::invalid_argument, 0, untouched},
        {"", std::errc::invalid_argument, 0, untouched},
        {"-", std::errc::invalid_argument, 0, untouched},
        {"abc", std::errc::invalid_argument, 0, untouched},
        {"1e999", std::errc::result_out_of_range, 5, untouched},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.text);
        double value = untouched;
        auto [end, error] = std::from_chars(c.text, c.text + std::strlen(c.text), value);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(size_t(end - c.text), c.used);
        EXPECT_EQ(value, c.value);
    }
    // A range that ends before the text's NUL is read only up to its end.
    const char* longer = "2.75";
    double part = 0;
    EXPECT_EQ(std::from_chars(longer, longer + 3, part).ptr, longer + 3);
    EXPECT_EQ(part, 2.7);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, so the range must be judged
    // by the type being read.
    float tooBig = 1;
    const char* huge = "1e39";
    EXPECT_EQ(std::from_chars(huge, huge + 4, tooBig).ec, std::errc::result_out_of_range);
    EXPECT_EQ(tooBig, 1);
}

namespace {

template <typename T>
std::string Written(T value) {
    // The longest shortest-form double takes 24 characters, so 64 leaves ample room. to_chars
    // writes no NUL, hence the string is built from the returned end.
    char text[64];
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    EXPECT_EQ(error, std::errc());
    return std::string(text, end);
}

}  // namespace

// to_chars without a format: the fewest digits that read back to the value, fixed or
// scientific whichever is shorter (fixed on a tie).
TEST(StandardLibrary, FloatingToCharsWritesTheShortestTextThatReadsBack) {
    // 100000 takes 6 characters fixed and 5 as 1e+05, so scientific wins; 0.001 and 1e-03 both
    // take 5, so fixed wins the tie.
    const std::pair<double, const char*> doubles[] = {{0.1, "0.1"},      {1e20, "1e+20"},
                                                      {100000, "1e+05"}, {123456789, "123456789"},
                                                      {0.0001, "1e-04"}, {0.001, "0.001"},
                                                      {-2.5, "-2.5"},    {3, "3"},
                                                      {-0.0, "-0"},      {1.0 / 3, "0.3333333333333333"}};
    for (const auto& [value, text] : doubles) EXPECT_EQ(Written(value), text) << text;
    EXPECT_EQ(Written(0.1f), "0.1");
    EXPECT_EQ(Written(16777216.0f), "16777216");
    // "0.125" needs 5 characters, so a buffer of 3 must be refused.
    char small[3];
    EXPECT_EQ(std::to_chars(small, small + sizeof small, 0.125).ec, std::errc::value_too_large);
    std::mt19937_64 random(7);
    for (int i = 0; i < 2000; ++i) {
        // Random bit patterns reach every exponent, tiny subnormals included, and the fixed seed
        // repeats the same values each run. Infinities and NaNs are skipped: a NaN never equals
        // itself.
        uint64_t bits = random();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        std::string text = Written(value);
        double back = 0;
        std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(back, value) << text;
    }
}

TEST(StandardLibrary, TypeIndexComparesThreeWays) {
    std::type_index a(typeid(int)), b(typeid(double));
    EXPECT_EQ(a <=> a, std::strong_ordering::equal);
    // Which type sorts first is up to the implementation, so <=> is only held to agree with <.
    EXPECT_EQ((a <=> b) < 0, a < b);
    EXPECT_EQ((b <=> a) < 0, b < a);
}

namespace {

// The handle is not owned: there is no destructor, so whoever holds a Counted must destroy the
// frame once.
struct Counted {
    struct promise_type {
        int* steps;
        // A promise constructor that accepts the coroutine's own parameters is chosen over a
        // default one, so CountTwice's counter arrives here.
        promise_type(int& counter) : steps(&counter) {}
        Counted get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        // Suspending at the end keeps the frame alive, which done() and destroy() need; without it
        // the frame would free itself.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

// The frame keeps a reference, so the counter must outlive the coroutine.
Counted CountTwice(int& counter) {
    ++counter;
    co_await std::suspend_always{};
    ++counter;
}

}  // namespace

TEST(StandardLibrary, CoroutinesRunUnderTheStandardNames) {
    int counter = 0;
    Counted routine = CountTwice(counter);
    // The initial suspend holds the body back until the first resume.
    EXPECT_EQ(counter, 0);
    routine.handle.resume();
    EXPECT_EQ(counter, 1);
    routine.handle.resume();
    EXPECT_EQ(counter, 2);
    EXPECT_TRUE(routine.handle.done());
    routine.handle.destroy();
}
