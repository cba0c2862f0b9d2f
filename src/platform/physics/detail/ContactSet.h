#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/physics/detail/ShapeTests.h"

namespace detail {

enum class ContactKind : uint8_t { Trigger, Collision };

struct Contact {
    uint64_t key = 0;               // the older collider's serial, the newer one's, the kind: event order
    uint32_t slotA = 0, slotB = 0;  // A is the older collider
    ContactKind kind = ContactKind::Trigger;
    ContactInfo info;  // normal from B towards A
    bool told = true;  // its enter event went out; a contact never told counts as new
};

// The touching pairs of this step and of the last, sorted by key, so that what began
// and what ended come out of one merge in a fixed order.
class ContactSet {
public:
    static uint64_t Key(uint32_t olderSerial, uint32_t newerSerial, ContactKind kind) {
        return (uint64_t(olderSerial) << 32) | (uint64_t(newerSerial) << 1) | uint64_t(kind);
    }

    void BeginStep() {
        _previous.swap(_current);
        _current.clear();
    }
    void Add(const Contact& contact) { _current.push_back(contact); }
    void EndStep() {
        std::sort(_current.begin(), _current.end(),
                  [](const Contact& a, const Contact& b) { return a.key < b.key; });
    }
    void Clear() {
        _current.clear();
        _previous.clear();
    }
    std::vector<Contact>& Current() { return _current; }
    const std::vector<Contact>& Previous() const { return _previous; }

    // began(index into Current()) for each contact that is new; ended(contact) for each
    // contact of the last step that is gone, in key order, the two interleaved.
    template <typename Began, typename Ended>
    void Diff(Began&& began, Ended&& ended) const {
        size_t i = 0, j = 0;
        while (i < _current.size() || j < _previous.size()) {
            if (j == _previous.size() || (i < _current.size() && _current[i].key < _previous[j].key)) {
                began(i++);
            } else if (i == _current.size() || _previous[j].key < _current[i].key) {
                if (_previous[j].told) ended(_previous[j]);
                ++j;
            } else {
                if (!_previous[j].told) began(i);
                ++i, ++j;
            }
        }
    }

private:
    std::vector<Contact> _current;
    std::vector<Contact> _previous;
};

}  // namespace detail
