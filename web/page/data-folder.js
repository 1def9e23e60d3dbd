// Runs inside game.js before the game: the data folder (save, preferences, analytics) is an
// IDBFS mount, read back from the page's IndexedDB before main starts. The game copies it
// back after each completed write (platform/storage/web/StoreSync.cpp).
Module['dataFolder'] = '/data';
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  const folder = Module['dataFolder'];
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('data-folder');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (a private window may refuse it) the game still plays, unsaved.
    if (error) err('data-folder -> Can\'t read the saved data from IndexedDB: ' + error);
    removeRunDependency('data-folder');
  });
});
