#pragma once

namespace detail {

// Called after every write the file took (and after opening made or replaced it). On the
// desktop SQLite's own syncs already put the commit on disk and this does nothing; in the
// browser the file lives in memory over a persistent store of the page's, which is told
// to save the store's files (web/DurableCommit.cpp).
void DurableCommit();

}  // namespace detail
