// Web Audio side of WebAudio. Browsers allow sound only from a tap: the page calls unlock()
// on each press until the context runs, and the game's sounds are made then.
mergeInto(LibraryManager.library, {
  $OrvikAudio: {
    MUSIC_GAIN: 1 / 3,
    context: null,
    buffers: null,
    playing: null,
    music: null,
    musicOn: false,
    told: false,

    unlock: function() {
      if (!OrvikAudio.context) {
        const Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        try {
          OrvikAudio.context = new Context();
        } catch (e) {
          console.warn('audio: no sound in this browser: ' + e);
          return;
        }
        OrvikAudio.buffers = new Map();
        OrvikAudio.playing = new Map();
      }
      const ctx = OrvikAudio.context;
      if (ctx.state !== 'running') ctx.resume();
      if (!OrvikAudio.told) {
        OrvikAudio.told = true;
        _orvik_audio_ready(ctx.sampleRate);
      }
    },
    // The page went out of sight: nothing sounds from a phone's background.
    suspend: function() {
      if (OrvikAudio.context && OrvikAudio.context.state === 'running') OrvikAudio.context.suspend();
    },
    resume: function() {
      if (OrvikAudio.context && OrvikAudio.context.state !== 'running') OrvikAudio.context.resume();
    },
    start: function(name, loop, gain) {
      const ctx = OrvikAudio.context;
      const buffer = OrvikAudio.buffers.get(name);
      if (!ctx || !buffer) return null;
      const source = ctx.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      if (gain !== 1) {
        const g = ctx.createGain();
        g.gain.value = gain;
        source.connect(g);
        g.connect(ctx.destination);
      } else {
        source.connect(ctx.destination);
      }
      source.start();
      return source;
    },
  },

  orvik_js_audio_add__deps: ['$OrvikAudio'],
  orvik_js_audio_add: function(name, length, samples, count, rate) {
    const ctx = OrvikAudio.context;
    if (!ctx || count <= 0) return;
    const buffer = ctx.createBuffer(1, count, rate);
    buffer.getChannelData(0).set(HEAPF32.subarray(samples >> 2, (samples >> 2) + count));
    OrvikAudio.buffers.set(UTF8ToString(name, length), buffer);
  },
  orvik_js_audio_play__deps: ['$OrvikAudio'],
  orvik_js_audio_play: function(name, length) {
    const key = UTF8ToString(name, length);
    // An effect never overlaps itself: asking again starts it from the beginning.
    const old = OrvikAudio.playing.get(key);
    if (old) old.stop();
    const source = OrvikAudio.start(key, false, 1);
    if (!source) return;
    OrvikAudio.playing.set(key, source);
    source.onended = function() {
      if (OrvikAudio.playing.get(key) === source) OrvikAudio.playing.delete(key);
    };
  },
  orvik_js_audio_music__deps: ['$OrvikAudio'],
  orvik_js_audio_music: function(on) {
    if (OrvikAudio.music) {
      OrvikAudio.music.stop();
      OrvikAudio.music = null;
    }
    // Playing starts the music from its beginning.
    if (on) OrvikAudio.music = OrvikAudio.start('music', true, OrvikAudio.MUSIC_GAIN);
  },
});
