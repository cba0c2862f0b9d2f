/*
 * An empty body, so callers need not ask which platform runs.
 */
#include "platform/store/detail/DurableCommit.h"

namespace detail {

void DurableCommit() {}

}  // namespace detail
