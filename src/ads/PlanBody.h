#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The remote plan's text: integers joined by '-', read into the caps table in order.
// Each field is a decimal integer of 32 bits with an optional sign and white space
// around it. The first field that is not one (an empty field included) ends the reading:
// it and every later entry keep their values. Fields beyond the table are not read.
class PlanBody {
public:
    struct Outcome {
        int stored = 0;     // entries written, from the first
        int fields = 0;     // fields in the body
        std::string fault;  // why reading stopped early, in words; empty when it did not
    };

    static Outcome Apply(std::string_view body, std::vector<int>& caps);
    // The field as C# reads an int: nothing when it is not a whole 32-bit number.
    static std::optional<int> ParseField(std::string_view field);
    // The body as a log line may show it: bytes outside printable ASCII escaped (the log
    // stays valid UTF-8 whatever came), at most `limit` bytes.
    static std::string Printable(std::string_view body, size_t limit = 200);
};
