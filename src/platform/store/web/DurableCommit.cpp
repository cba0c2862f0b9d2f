#include "platform/store/detail/DurableCommit.h"

#include <emscripten/emscripten.h>

// The data folder is an IndexedDB-backed file system the page mounted and filled before
// the game started (web/pre.js). Only the store's files (progress.db and its companions,
// moved-aside copies included) are saved: the log and the statistics grow all session,
// and saving the whole folder would write them again on every commit. Saves are
// asynchronous: one runs at a time, and a commit made while one runs asks for another
// when it ends, so the last commit always reaches IndexedDB. `Module.velkarnStore` says
// how it stands (asked, syncs, failures, running).
// clang-format off
EM_JS(void, VelkarnSaveStore, (), {
    var state = Module.velkarnStore ||
        (Module.velkarnStore = {asked: 0, syncs: 0, failures: 0, running: false, again: false});
    state.asked++;
    if (typeof IDBFS === "undefined") return;  // no persistent folder in this runtime
    var mount = FS.getMounts(FS.root.mount).filter(function(m) { return m.type === IDBFS; })[0];
    if (!mount) return;
    var storeFiles = function(set) {
        var entries = {};
        Object.keys(set.entries).forEach(function(path) {
            var name = path.substr(path.lastIndexOf("/") + 1);
            if (path === mount.mountpoint || name.indexOf("progress.db") === 0) entries[path] = set.entries[path];
        });
        return {type: set.type, db: set.db, entries: entries};
    };
    var ended = function(error) {
        state.running = false;
        if (error) { state.failures++; console.error("velkarn: the progress could not be saved: " + error); }
        else state.syncs++;
        if (state.again) { state.again = false; save(); }
    };
    var save = function() {
        if (state.running) { state.again = true; return; }
        state.running = true;
        IDBFS.getLocalSet(mount, function(error, local) {
            if (error) return ended(error);
            IDBFS.getRemoteSet(mount, function(error, remote) {
                if (error) return ended(error);
                IDBFS.reconcile(storeFiles(local), storeFiles(remote), ended);
            });
        });
    };
    save();
});
// clang-format on

namespace detail {

void DurableCommit() {
    VelkarnSaveStore();
}

}  // namespace detail
