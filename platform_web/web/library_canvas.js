// The 2D canvas side of WebCanvas: every call draws straight onto the page's canvas in its
// real pixels. Text uses the page's sans-serif font, emoji the system's colour emoji font.
mergeInto(LibraryManager.library, {
  $OrvikCanvas: {
    TEXT_FONT: '"DejaVu Sans", Verdana, sans-serif',
    EMOJI_FONT: '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif',
    // Emoji pictures drawn once at each size they are shown at, as the desktop does.
    MAX_GLYPHS: 512,
    MAX_MEASURES: 4096,
    canvas: null,
    ctx: null,
    fill: -1,
    font: 0,
    // Caches, made in attach(): the library's objects are written out as source text.
    styles: null,
    metrics: null,
    measures: null,
    glyphs: null,
    shapes: null,

    attach: function(canvas) {
      OrvikCanvas.canvas = canvas;
      OrvikCanvas.ctx = canvas.getContext('2d', {alpha: false});
      OrvikCanvas.styles = new Map();
      OrvikCanvas.metrics = new Map();
      OrvikCanvas.measures = new Map();
      OrvikCanvas.glyphs = new Map();
      OrvikCanvas.shapes = new Map();
      OrvikCanvas.reset();
    },
    // Setting a canvas's size clears its state: forget what was set.
    reset: function() {
      OrvikCanvas.fill = -1;
      OrvikCanvas.font = 0;
      const ctx = OrvikCanvas.ctx;
      ctx.textBaseline = 'alphabetic';
      ctx.textAlign = 'left';
      ctx.lineCap = 'butt';
      ctx.imageSmoothingQuality = 'high';
    },
    style: function(rgba) {
      let s = OrvikCanvas.styles.get(rgba);
      if (s === undefined) {
        s = 'rgba(' + (rgba >>> 24) + ',' + ((rgba >>> 16) & 255) + ',' + ((rgba >>> 8) & 255) + ',' +
            ((rgba & 255) / 255) + ')';
        if (OrvikCanvas.styles.size > 1024) OrvikCanvas.styles.clear();
        OrvikCanvas.styles.set(rgba, s);
      }
      return s;
    },
    setFill: function(rgba) {
      if (OrvikCanvas.fill === rgba) return;
      OrvikCanvas.fill = rgba;
      const s = OrvikCanvas.style(rgba);
      OrvikCanvas.ctx.fillStyle = s;
      OrvikCanvas.ctx.strokeStyle = s;
    },
    setFont: function(px) {
      if (OrvikCanvas.font === px) return;
      OrvikCanvas.font = px;
      OrvikCanvas.ctx.font = px + 'px ' + OrvikCanvas.TEXT_FONT;
    },
    // The font's ascent and line height at a pixel size: a line box as tall as the desktop's.
    lineMetrics: function(px) {
      let m = OrvikCanvas.metrics.get(px);
      if (m === undefined) {
        OrvikCanvas.setFont(px);
        const t = OrvikCanvas.ctx.measureText('Hg');
        const ascent = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent : px * 0.93;
        const descent = t.fontBoundingBoxDescent !== undefined ? t.fontBoundingBoxDescent : px * 0.24;
        m = {ascent: ascent, height: ascent + descent};
        OrvikCanvas.metrics.set(px, m);
      }
      return m;
    },
    width: function(line, px) {
      const key = px + '|' + line;
      let w = OrvikCanvas.measures.get(key);
      if (w === undefined) {
        OrvikCanvas.setFont(px);
        w = OrvikCanvas.ctx.measureText(line).width;
        if (OrvikCanvas.measures.size >= OrvikCanvas.MAX_MEASURES) OrvikCanvas.measures.clear();
        OrvikCanvas.measures.set(key, w);
      }
      return w;
    },
    // An emoji's box per pixel of font size, measured once.
    shape: function(emoji) {
      let s = OrvikCanvas.shapes.get(emoji);
      if (s === undefined) {
        const ctx = OrvikCanvas.ctx;
        ctx.font = '100px ' + OrvikCanvas.EMOJI_FONT;
        OrvikCanvas.font = 0;
        const t = ctx.measureText(emoji);
        const ascent = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent : 95;
        const descent = t.fontBoundingBoxDescent !== undefined ? t.fontBoundingBoxDescent : 25;
        s = {w: Math.max(t.width, 1) / 100, h: (ascent + descent) / 100, ascent: ascent / 100};
        OrvikCanvas.shapes.set(emoji, s);
      }
      return s;
    },
    picture: function(emoji, w, h, px, shape) {
      const key = emoji + '|' + w + 'x' + h;
      let p = OrvikCanvas.glyphs.get(key);
      if (p === undefined) {
        p = document.createElement('canvas');
        p.width = w;
        p.height = h;
        const c = p.getContext('2d');
        c.font = px + 'px ' + OrvikCanvas.EMOJI_FONT;
        c.textBaseline = 'alphabetic';
        c.fillText(emoji, (w - shape.w * px) / 2, (h - shape.h * px) / 2 + shape.ascent * px);
        if (OrvikCanvas.glyphs.size >= OrvikCanvas.MAX_GLYPHS) OrvikCanvas.glyphs.clear();
        OrvikCanvas.glyphs.set(key, p);
      }
      return p;
    },
  },

  orvik_js_begin_frame__deps: ['$OrvikCanvas'],
  orvik_js_begin_frame: function(bars, x, y, w, h) {
    const ctx = OrvikCanvas.ctx;
    if (bars) {
      OrvikCanvas.setFill(0x000000ff);
      ctx.fillRect(0, 0, OrvikCanvas.canvas.width, OrvikCanvas.canvas.height);
    }
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
  },
  orvik_js_end_frame__deps: ['$OrvikCanvas', '$OrvikPage'],
  orvik_js_end_frame: function() {
    const ctx = OrvikCanvas.ctx;
    ctx.restore();
    // The state before the frame is back: what was set during it is forgotten.
    OrvikCanvas.fill = -1;
    OrvikCanvas.font = 0;
    ctx.globalAlpha = 1;
    OrvikPage.framed();
  },
  orvik_js_fill_rect__deps: ['$OrvikCanvas'],
  orvik_js_fill_rect: function(x, y, w, h, rgba) {
    OrvikCanvas.setFill(rgba);
    OrvikCanvas.ctx.fillRect(x, y, w, h);
  },
  orvik_js_fill_rounded_rect__deps: ['$OrvikCanvas'],
  orvik_js_fill_rounded_rect: function(x, y, w, h, r, rgba) {
    const ctx = OrvikCanvas.ctx;
    OrvikCanvas.setFill(rgba);
    ctx.beginPath();
    ctx.moveTo(x + r, y);
    ctx.arcTo(x + w, y, x + w, y + h, r);
    ctx.arcTo(x + w, y + h, x, y + h, r);
    ctx.arcTo(x, y + h, x, y, r);
    ctx.arcTo(x, y, x + w, y, r);
    ctx.closePath();
    ctx.fill();
  },
  orvik_js_line__deps: ['$OrvikCanvas'],
  orvik_js_line: function(ax, ay, bx, by, width, rgba) {
    const ctx = OrvikCanvas.ctx;
    OrvikCanvas.setFill(rgba);
    ctx.lineWidth = width;
    ctx.beginPath();
    ctx.moveTo(ax, ay);
    ctx.lineTo(bx, by);
    ctx.stroke();
  },
  orvik_js_fill_circle__deps: ['$OrvikCanvas'],
  orvik_js_fill_circle: function(cx, cy, r, rgba) {
    const ctx = OrvikCanvas.ctx;
    OrvikCanvas.setFill(rgba);
    ctx.beginPath();
    ctx.arc(cx, cy, r, 0, 2 * Math.PI);
    ctx.fill();
  },
  orvik_js_text__deps: ['$OrvikCanvas'],
  orvik_js_text: function(ptr, length, x, y, w, h, px, rgba, halign, valign) {
    const lines = UTF8ToString(ptr, length).split('\n');
    const m = OrvikCanvas.lineMetrics(px);
    const widths = lines.map(function(l) { return OrvikCanvas.width(l, px); });
    const blockW = Math.max.apply(null, widths);
    const blockH = m.height * lines.length;
    // HAlign and VAlign: 0 left/top, 1 centre/middle, 2 right/bottom.
    const bx = halign === 1 ? x + (w - blockW) / 2 : halign === 2 ? x + w - blockW : x;
    const by = valign === 1 ? y + (h - blockH) / 2 : valign === 2 ? y + h - blockH : y;
    OrvikCanvas.setFont(px);
    OrvikCanvas.setFill(rgba);
    for (let i = 0; i < lines.length; i++) {
      const free = blockW - widths[i];
      const lx = bx + (halign === 1 ? free / 2 : halign === 2 ? free : 0);
      // Whole pixels, so the letters are not blurred across two.
      OrvikCanvas.ctx.fillText(lines[i], Math.round(lx), Math.round(by + i * m.height + m.ascent));
    }
  },
  orvik_js_glyph__deps: ['$OrvikCanvas'],
  orvik_js_glyph: function(ptr, length, x, y, w, h, alpha) {
    const emoji = UTF8ToString(ptr, length);
    const shape = OrvikCanvas.shape(emoji);
    const px = Math.min(w / shape.w, h / shape.h);
    const gw = Math.max(1, Math.round(shape.w * px));
    const gh = Math.max(1, Math.round(shape.h * px));
    const picture = OrvikCanvas.picture(emoji, gw, gh, px, shape);
    const ctx = OrvikCanvas.ctx;
    ctx.globalAlpha = alpha / 255;
    ctx.drawImage(picture, Math.round(x + (w - gw) / 2), Math.round(y + (h - gh) / 2));
    ctx.globalAlpha = 1;
  },
  orvik_js_measure_text__deps: ['$OrvikCanvas'],
  orvik_js_measure_text: function(ptr, length, px, out) {
    const lines = UTF8ToString(ptr, length).split('\n');
    let widest = 0;
    for (let i = 0; i < lines.length; i++) widest = Math.max(widest, OrvikCanvas.width(lines[i], px));
    HEAPF32[out >> 2] = widest;
    HEAPF32[(out >> 2) + 1] = OrvikCanvas.lineMetrics(px).height * lines.length;
  },
});
