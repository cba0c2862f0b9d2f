/*
 * Keeps the process-wide choice of metrics, with the built-in ones answering while none are
 * installed.
 */
#include "platform/ui/TextMetrics.h"

#include "platform/ui/BuiltinTextMetrics.h"

namespace {

const BuiltinTextMetrics builtIn;
const TextMetrics* current = nullptr;

}  // namespace

const TextMetrics& TextMetrics::Current() {
    return current ? *current : builtIn;
}

void TextMetrics::SetCurrent(const TextMetrics* metrics) {
    current = metrics;
}
