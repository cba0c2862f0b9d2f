#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/detail/TweenSlot.h"

namespace detail {

class TweenStore;

// Puts tweens, callbacks and gaps on a sequence's timeline while it is being built (the
// frame it is made, before it first plays). A tween that cannot go in is left to play on
// its own, with a line in the log saying why.
class SequenceBuilder {
public:
    enum class Placement { Append, Join, Insert };

    explicit SequenceBuilder(TweenStore& store) : _store(store) {}

    void Place(uint32_t sequence, uint32_t generation, uint32_t tween, uint32_t tweenGeneration,
               Placement placement, double at);
    void PlaceCallback(uint32_t sequence, uint32_t generation, std::function<void()> callback, double at,
                       bool append);
    void AppendInterval(uint32_t sequence, uint32_t generation, double seconds);

private:
    TweenSlot* Building(uint32_t sequence, uint32_t generation, const char* what);
    bool CanPlace(const TweenSlot& tween, const char* what) const;

    TweenStore& _store;
};

}  // namespace detail
