#pragma once
// One stored value as it lies in the file, whatever kind it was written as, and its
// readings as the kinds the game asks for. A hand edit, a damaged phone or a hostile
// tool can leave any SQLite value under any kind; these say what can still be read.
//
//   if (std::optional<StoreValue> value = store->Read("Level")) {
//       std::optional<long long> level = value->ToWhole();   // 7, 7.0, 7.9 and "7" read 7
//       bool plain = value->Holds(StoreKind::Int);            // written by SetInt
//   }
#include <optional>
#include <string>

enum class StoreKind { Int, Float, String };

struct StoreValue {
    enum class Type { Integer, Real, Text, Null, Blob };

    std::string kind;  // the kind column as written: "int", "float", "string", or anything a hand put there
    Type type = Type::Null;
    long long integer = 0;  // when Integer
    double real = 0;        // when Real
    std::string bytes;      // when Text or Blob

    // True when the value is exactly what a set of that kind writes.
    bool Holds(StoreKind wanted) const;
    // A whole number: integers as they are; finite reals and numeric texts toward zero,
    // saturating at the ends of long long. NULL, blobs, other texts, NaN and infinities
    // have none.
    std::optional<long long> ToWhole() const;
    // A finite number: reals, integers and numeric texts.
    std::optional<double> ToReal() const;
    // Texts as they are, numbers in their shortest decimal form; NULL and blobs have none.
    std::optional<std::string> ToText() const;
    // For log lines: int 7, float 7.5, text "abc" (cut at 40 bytes), NULL, blob of 4 bytes.
    std::string Describe() const;
};
