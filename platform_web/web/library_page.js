// The page around the game: its size, taps, the back gesture, going out of sight, and the
// loop that steps the game (at the screen's frames while something moves, a few times a
// second while nothing does, and not at all while the page is hidden).
mergeInto(LibraryManager.library, {
  $OrvikPage__deps: ['$OrvikCanvas', '$OrvikAudio', '$OrvikSaves'],
  $OrvikPage: {
    canvas: null,
    frameTimer: 0,
    idleTimer: 0,
    running: false,
    armed: false,
    firstFrame: null,

    now: function() { return performance.now() / 1000; },

    start: function() {
      const canvas = OrvikCanvas.canvas;
      OrvikPage.canvas = canvas;
      OrvikPage.layout();
      window.addEventListener('resize', OrvikPage.relayout);
      if (window.visualViewport) window.visualViewport.addEventListener('resize', OrvikPage.relayout);
      canvas.addEventListener('pointerdown', OrvikPage.down);
      canvas.addEventListener('pointerup', OrvikPage.up);
      canvas.addEventListener('pointercancel', OrvikPage.cancel);
      // No scrolling, zooming, magnifier or menu: every touch is the game's.
      for (const type of ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'contextmenu', 'dblclick'])
        canvas.addEventListener(type, function(e) { e.preventDefault(); }, {passive: false});
      window.addEventListener('keydown', OrvikPage.key);
      window.addEventListener('popstate', OrvikPage.popstate);
      document.addEventListener('visibilitychange', OrvikPage.visibility);
      window.addEventListener('pagehide', OrvikPage.hide);
      document.addEventListener('freeze', OrvikPage.hide);
      document.addEventListener('resume', OrvikPage.visibility);
      window.addEventListener('pageshow', OrvikPage.visibility);
      window.orvik = OrvikPage.hook;
      if (!document.hidden) OrvikPage.show();
    },

    layout: function() {
      const canvas = OrvikPage.canvas;
      const box = canvas.getBoundingClientRect();
      const ratio = window.devicePixelRatio || 1;
      const w = Math.max(1, Math.round(box.width * ratio));
      const h = Math.max(1, Math.round(box.height * ratio));
      if (canvas.width !== w || canvas.height !== h) {
        canvas.width = w;
        canvas.height = h;
        OrvikCanvas.reset();
      }
      _orvik_resize(box.width, box.height, w, h);
    },
    relayout: function() {
      OrvikPage.layout();
      OrvikPage.wake();
    },

    // One step of the game, then what it asks for: the next screen frame or a wait.
    step: function() {
      OrvikPage.frameTimer = 0;
      OrvikPage.idleTimer = 0;
      if (!OrvikPage.running) return;
      const wait = _orvik_step(OrvikPage.now());
      OrvikSaves.flush(false);
      if (wait > 1 / 30) OrvikPage.idleTimer = setTimeout(OrvikPage.step, wait * 1000);
      else OrvikPage.frameTimer = requestAnimationFrame(OrvikPage.step);
    },
    // Something happened: step at the next screen frame instead of after the idle wait.
    wake: function() {
      if (!OrvikPage.running || OrvikPage.frameTimer) return;
      if (OrvikPage.idleTimer) clearTimeout(OrvikPage.idleTimer);
      OrvikPage.idleTimer = 0;
      OrvikPage.frameTimer = requestAnimationFrame(OrvikPage.step);
    },
    stop: function() {
      OrvikPage.running = false;
      if (OrvikPage.frameTimer) cancelAnimationFrame(OrvikPage.frameTimer);
      if (OrvikPage.idleTimer) clearTimeout(OrvikPage.idleTimer);
      OrvikPage.frameTimer = OrvikPage.idleTimer = 0;
    },
    framed: function() {
      if (OrvikPage.firstFrame === null) OrvikPage.firstFrame = performance.now();
    },

    show: function() {
      if (OrvikPage.running) return;
      _orvik_visible();
      OrvikAudio.resume();
      OrvikPage.running = true;
      OrvikPage.layout();
      OrvikPage.wake();
    },
    // A phone's going to the background, and perhaps the last thing the page hears.
    hide: function() {
      if (!OrvikPage.running) return;
      OrvikPage.stop();
      _orvik_hidden();
      OrvikSaves.flush(true);
      OrvikAudio.suspend();
    },
    visibility: function() {
      if (document.hidden) OrvikPage.hide();
      else OrvikPage.show();
    },

    at: function(e) {
      const box = OrvikPage.canvas.getBoundingClientRect();
      return [e.clientX - box.left, e.clientY - box.top];
    },
    // Sound and the back entry need the browser's leave, which a touch gives only when it is
    // lifted and a mouse when it is pressed: both ask on both.
    granted: function() {
      OrvikAudio.unlock();
      OrvikPage.arm();
    },
    down: function(e) {
      e.preventDefault();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      OrvikPage.granted();
      const p = OrvikPage.at(e);
      _orvik_pointer_down(e.pointerId, p[0], p[1]);
    },
    up: function(e) {
      e.preventDefault();
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      OrvikPage.granted();
      const p = OrvikPage.at(e);
      _orvik_pointer_up(e.pointerId, p[0], p[1]);
      OrvikSaves.flush(false);
      OrvikPage.wake();
    },
    cancel: function() {
      _orvik_pointer_cancel();
    },
    key: function(e) {
      if (e.key !== 'Escape' || e.repeat) return;
      e.preventDefault();
      OrvikPage.back();
    },
    back: function() {
      _orvik_back();
      OrvikSaves.flush(false);
      OrvikPage.wake();
    },
    // The system's back gesture goes back in the page's history: one entry of our own, put
    // there on a tap (browsers skip entries made without one), turns it into "close the top screen".
    arm: function() {
      if (OrvikPage.armed) return;
      OrvikPage.armed = true;
      history.pushState({orvik: 'back'}, '');
    },
    popstate: function() {
      if (!OrvikPage.armed) return;
      OrvikPage.armed = false;
      OrvikPage.back();
    },

    // Read-only views for tests and measurements.
    hook: {
      dump: function() { return JSON.parse(UTF8ToString(_orvik_dump())); },
      // Where the node at a path takes taps, in logical pixels; null when it takes none.
      tapPoint: function(path) {
        const bytes = lengthBytesUTF8(path) + 1;
        const at = stackSave();
        const p = stackAlloc(bytes);
        stringToUTF8(path, p, bytes);
        const answer = JSON.parse(UTF8ToString(_orvik_tap_point(p)));
        stackRestore(at);
        return answer;
      },
      firstFrame: function() { return OrvikPage.firstFrame; },
      // Milliseconds to draw the current frame and put it in pixels, over `times` frames.
      frameCost: function(times) {
        const ctx = OrvikCanvas.ctx;
        const start = performance.now();
        for (let i = 0; i < times; i++) {
          _orvik_redraw();
          ctx.getImageData(0, 0, 1, 1);
        }
        return (performance.now() - start) / times;
      },
    },
  },

  orvik_js_start__deps: ['$OrvikPage'],
  orvik_js_start: function() {
    OrvikPage.start();
  },
  orvik_js_open_url: function(url) {
    // With noopener the browser tells nothing back; a blocked window is its own to report.
    window.open(UTF8ToString(url), '_blank', 'noopener');
    return 1;
  },
});
