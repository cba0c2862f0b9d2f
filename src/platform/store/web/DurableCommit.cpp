#include "platform/store/detail/DurableCommit.h"

#include <emscripten/emscripten.h>

// The data folder is an IndexedDB-backed file system the page mounted and filled before
// the game started (web/shell.js). Its syncs are asynchronous: one runs at a time, and a
// commit made while one runs asks for another when it ends, so the last commit always
// reaches IndexedDB. `Module.velkarnStore` lets a page (or a test) see what is pending.
// clang-format off
EM_JS(void, VelkarnSyncDataFolder, (), {
    var state = Module.velkarnStore || (Module.velkarnStore = {syncs: 0, failures: 0, running: false, again: false});
    if (!state.run) state.run = function() {
        if (state.running) { state.again = true; return; }
        state.running = true;
        FS.syncfs(false, function(error) {
            state.running = false;
            if (error) { state.failures++; console.error("velkarn: the data folder could not be saved: " + error); }
            else state.syncs++;
            if (state.again) { state.again = false; state.run(); }
        });
    };
    state.run();
});
// clang-format on

namespace detail {

void DurableCommit() {
    VelkarnSyncDataFolder();
}

}  // namespace detail
