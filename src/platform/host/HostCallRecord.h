#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/HostCall.h"

// The latest calls a host kept, oldest first, in slots made up front and reused in place:
// a vibration on every hit for a whole session neither grows the record nor, once the
// slots have held calls like it, allocates. Every call gets a number counted from the
// host's start (clearing keeps counting), so a reader that remembers the number it saw
// last finds the calls after it while they are still kept.
class HostCallRecord {
public:
    static constexpr size_t DefaultCapacity = 512;

    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = HostCall;
        using difference_type = std::ptrdiff_t;
        using pointer = const HostCall*;
        using reference = const HostCall&;

        Iterator() = default;
        Iterator(const HostCallRecord* record, size_t index) : _record(record), _index(index) {}
        reference operator*() const { return (*_record)[_index]; }
        pointer operator->() const { return &(*_record)[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++_index;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        const HostCallRecord* _record = nullptr;
        size_t _index = 0;
    };

    explicit HostCallRecord(size_t capacity = DefaultCapacity);

    void Add(const std::string& method, const std::vector<std::string>& args, long long frame);
    // Forgets the kept calls; the numbering goes on.
    void Clear() { _first = _total; }

    // The kept calls.
    size_t size() const { return static_cast<size_t>(_total - _first); }
    bool empty() const { return _total == _first; }
    size_t Capacity() const { return _slots.size(); }
    // The i-th kept call, oldest first.
    const HostCall& operator[](size_t i) const { return Numbered(_first + i); }
    const HostCall& front() const { return Numbered(_first); }
    const HostCall& back() const { return Numbered(_total - 1); }
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, size()}; }

    // Calls made since the host started, kept or not; the next call gets this number.
    uint64_t Total() const { return _total; }
    // The number of the oldest call still kept.
    uint64_t FirstKept() const { return _first; }
    // The call numbered `number`; only for FirstKept() <= number < Total().
    const HostCall& Numbered(uint64_t number) const { return _slots[number % _slots.size()]; }

private:
    std::vector<HostCall> _slots;
    uint64_t _first = 0;
    uint64_t _total = 0;
};
