#include "platform/storage/StoreSync.h"

#include <emscripten.h>

namespace platform::storage {

namespace {

// The data folder is an IDBFS mount (the page's start-up mounts it and reads it back before
// the game starts). One FS.syncfs copies every changed file into IndexedDB within a single
// transaction, which the browser either commits whole or drops whole when the tab closes or
// reloads in the middle: IndexedDB keeps the last save or the new one, never a cut one.
// Syncs never overlap: one asked for while another runs starts when it ends, so the state
// that is copied is always the latest. (No backslash escapes in the script: emscripten
// carries it through JSON.)
// clang-format off
EM_JS(void, SyncDataFolder, (), {
  if (typeof FS === "undefined" || typeof IDBFS === "undefined") return;
  const sync = Module["storeSync"] || (Module["storeSync"] = {running: false, again: false, done: 0, failed: 0});
  const run = function() {
    sync.running = true;
    FS.syncfs(false, function(error) {
      sync.running = false;
      if (error) {
        sync.failed++;
        err("StoreSync -> Can't copy the data folder into IndexedDB: " + error);
      } else {
        sync.done++;
      }
      if (sync.again) {
        sync.again = false;
        run();
      }
    });
  };
  if (sync.running) sync.again = true;
  else run();
});
// clang-format on

}  // namespace

void StoreSync::AfterWrite() { SyncDataFolder(); }

}  // namespace platform::storage
