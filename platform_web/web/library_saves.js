// The game's folder /save kept in IndexedDB. At start the stored files are put back into
// /save before the game runs; after every step that changed a file the whole folder is
// compared with what was stored and the differences go in one transaction, so what is
// stored is always a folder as it was between two steps, never half of a save.
mergeInto(LibraryManager.library, {
  $OrvikSaves: {
    DIR: '/save',
    DB: 'orvik',
    STORE: 'files',
    db: null,
    stored: null,
    dirty: false,
    rewrite: false,
    failed: false,

    // Run before main: opens the database and fills /save from it.
    load: function() {
      FS.mkdirTree(OrvikSaves.DIR);
      OrvikSaves.stored = new Map();
      if (!window.indexedDB) {
        console.warn('saves: no browser storage, this game will not be kept');
        return;
      }
      addRunDependency('orvik-saves');
      const done = function() { removeRunDependency('orvik-saves'); };
      const fail = function(what) {
        console.warn('saves: cannot open the browser storage, this game will not be kept: ' + what);
        OrvikSaves.db = null;
        done();
      };
      let open;
      try {
        open = indexedDB.open(OrvikSaves.DB, 1);
      } catch (e) {
        fail(e);
        return;
      }
      open.onupgradeneeded = function() { open.result.createObjectStore(OrvikSaves.STORE); };
      open.onerror = function() { fail(open.error); };
      open.onblocked = function() { fail('blocked by another tab'); };
      open.onsuccess = function() {
        const db = open.result;
        OrvikSaves.db = db;
        const store = db.transaction(OrvikSaves.STORE, 'readonly').objectStore(OrvikSaves.STORE);
        const keys = store.getAllKeys();
        const values = store.getAll();
        values.onsuccess = function() {
          for (let i = 0; i < keys.result.length; i++) {
            const name = String(keys.result[i]);
            const data = new Uint8Array(values.result[i]);
            FS.writeFile(OrvikSaves.DIR + '/' + name, data);
            OrvikSaves.stored.set(name, data);
          }
          done();
        };
        values.onerror = function() { fail(values.error); };
      };
    },

    same: function(a, b) {
      if (!a || a.length !== b.length) return false;
      for (let i = 0; i < a.length; i++)
        if (a[i] !== b[i]) return false;
      return true;
    },

    // `durable`: the page is going away; ask the browser to put it on the disk now.
    flush: function(durable) {
      if (!OrvikSaves.dirty && !durable) return;
      OrvikSaves.dirty = false;
      const db = OrvikSaves.db;
      if (!db) return;
      const now = new Map();
      for (const name of FS.readdir(OrvikSaves.DIR)) {
        const path = OrvikSaves.DIR + '/' + name;
        if (name === '.' || name === '..' || !FS.isFile(FS.stat(path).mode)) continue;
        now.set(name, FS.readFile(path));
      }
      const rewrite = OrvikSaves.rewrite;
      const puts = [];
      // (No destructuring here: emcc's minifier of this version garbles it.)
      now.forEach(function(data, name) {
        if (rewrite || !OrvikSaves.same(OrvikSaves.stored.get(name), data)) puts.push(name);
      });
      const gone = [];
      if (!rewrite)
        for (const name of OrvikSaves.stored.keys())
          if (!now.has(name)) gone.push(name);
      if (!rewrite && puts.length === 0 && gone.length === 0) return;
      let tx;
      try {
        tx = db.transaction(OrvikSaves.STORE, 'readwrite', {durability: durable ? 'strict' : 'relaxed'});
      } catch (e) {
        OrvikSaves.failedOnce(e);
        return;
      }
      const store = tx.objectStore(OrvikSaves.STORE);
      if (rewrite) store.clear();
      for (const name of puts) store.put(now.get(name), name);
      for (const name of gone) store.delete(name);
      OrvikSaves.stored = now;
      OrvikSaves.rewrite = false;
      tx.oncomplete = function() { OrvikSaves.failed = false; };
      tx.onabort = tx.onerror = function() { OrvikSaves.failedOnce(tx.error); };
      // Sent now, not when this task ends: the tab may be closing.
      if (tx.commit) tx.commit();
    },
    // A failed copy is made whole again by the next one, which writes everything.
    failedOnce: function(why) {
      OrvikSaves.rewrite = true;
      OrvikSaves.dirty = true;
      if (!OrvikSaves.failed) console.warn('saves: cannot write to the browser storage: ' + why);
      OrvikSaves.failed = true;
    },
  },

  orvik_js_files_changed__deps: ['$OrvikSaves'],
  orvik_js_files_changed: function() {
    OrvikSaves.dirty = true;
  },
});
