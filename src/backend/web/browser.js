// What the web backend asks of the browser beyond emscripten's own APIs: text drawn by
// the browser's fonts into WebGL textures, sound through Web Audio, opening a web page,
// the page's address and the canvas's place on the page.

mergeInto(LibraryManager.library, {
  // Fonts the phone or desktop already has, Chinese first; the browser falls back per glyph.
  $dtText: {
    family: '"Noto Sans CJK SC", "Noto Sans SC", "Source Han Sans SC", "PingFang SC", ' +
            '"Hiragino Sans GB", "Microsoft YaHei", "WenQuanYi Micro Hei", sans-serif',
    canvas: null,
    context: function() {
      if (!dtText.canvas) {
        dtText.canvas = document.createElement('canvas');
      }
      return dtText.canvas.getContext('2d');
    },
  },

  // The width in pixels of UTF-8 `text` on one line at `pixelSize` (the engine breaks
  // wrapped texts into lines with it, by the rule the desktop shares).
  dt_text_width__deps: ['$dtText'],
  dt_text_width: function(text, pixelSize) {
    var ctx = dtText.context();
    ctx.font = pixelSize + 'px ' + dtText.family;
    return ctx.measureText(UTF8ToString(text)).width;
  },

  // Renders UTF-8 `text` in white at `pixelSize`, one line per newline, aligned 0 left,
  // 1 centre, 2 right, into a new texture of the current WebGL context. Writes width and
  // height to `size` and returns the texture's name (0: none).
  dt_text_texture__deps: ['$dtText', '$GL'],
  dt_text_texture: function(text, pixelSize, align, size) {
    var str = UTF8ToString(text);
    var ctx = dtText.context();
    var font = pixelSize + 'px ' + dtText.family;
    ctx.font = font;
    var lines = str.split('\n');
    var metrics = ctx.measureText('\u56fdAg');
    var ascent = Math.ceil(metrics.fontBoundingBoxAscent || pixelSize * 0.88);
    var descent = Math.ceil(metrics.fontBoundingBoxDescent || pixelSize * 0.24);
    var lineHeight = ascent + descent;
    var widths = lines.map(function(line) { return ctx.measureText(line).width; });
    var width = Math.max(1, Math.ceil(Math.max.apply(null, widths)));
    var height = Math.max(1, lineHeight * lines.length);
    var canvas = dtText.canvas;
    canvas.width = width;  // resets the context's state
    canvas.height = height;
    ctx.font = font;
    ctx.fillStyle = '#ffffff';
    ctx.textBaseline = 'alphabetic';
    for (var i = 0; i < lines.length; i++) {
      var x = align === 1 ? (width - widths[i]) / 2 : (align === 2 ? width - widths[i] : 0);
      ctx.fillText(lines[i], Math.round(x), i * lineHeight + ascent);
    }
    var texture = GLctx.createTexture();
    if (!texture) {
      return 0;
    }
    GLctx.bindTexture(GLctx.TEXTURE_2D, texture);
    GLctx.pixelStorei(GLctx.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    GLctx.texImage2D(GLctx.TEXTURE_2D, 0, GLctx.RGBA, GLctx.RGBA, GLctx.UNSIGNED_BYTE, canvas);
    GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_MIN_FILTER, GLctx.LINEAR);
    GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_MAG_FILTER, GLctx.LINEAR);
    GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_WRAP_S, GLctx.CLAMP_TO_EDGE);
    GLctx.texParameteri(GLctx.TEXTURE_2D, GLctx.TEXTURE_WRAP_T, GLctx.CLAMP_TO_EDGE);
    // Registered as glGenTextures would, so that glDeleteTextures frees it.
    var name = GL.getNewId(GL.textures);
    texture.name = name;
    GL.textures[name] = texture;
    HEAP32[size >> 2] = width;
    HEAP32[(size >> 2) + 1] = height;
    return name;
  },

  $dtAudio: {
    context: null,
    next: 0,
  },

  // Browsers start sound only from a touch, a click or a key: the audio context is made
  // (or resumed) on the first of them, and the listeners go once it runs.
  dt_audio_start__deps: ['$dtAudio'],
  dt_audio_start: function() {
    var events = ['touchstart', 'touchend', 'mousedown', 'pointerup', 'keydown', 'click'];
    var unlock = function() {
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) {
        return;
      }
      if (!dtAudio.context) {
        try {
          dtAudio.context = new Context();
        } catch (e) {
          return;
        }
      }
      var context = dtAudio.context;
      if (context.state === 'running') {
        events.forEach(function(e) { window.removeEventListener(e, unlock, true); });
        return;
      }
      // Some phones unlock only once a sound starts inside the gesture: a silent one.
      var silence = context.createBufferSource();
      silence.buffer = context.createBuffer(1, 1, context.sampleRate);
      silence.connect(context.destination);
      silence.start(0);
      context.resume().then(function() {
        events.forEach(function(e) { window.removeEventListener(e, unlock, true); });
      }, function() {});
    };
    events.forEach(function(e) { window.addEventListener(e, unlock, true); });
  },

  // The output's sample rate once sound runs; 0 before the first touch.
  dt_audio_sample_rate__deps: ['$dtAudio'],
  dt_audio_sample_rate: function() {
    var context = dtAudio.context;
    return context && context.state === 'running' ? context.sampleRate : 0;
  },

  // Seconds of sound scheduled ahead of what is playing now.
  dt_audio_queued_seconds__deps: ['$dtAudio'],
  dt_audio_queued_seconds: function() {
    var context = dtAudio.context;
    return context ? Math.max(0, dtAudio.next - context.currentTime) : 0;
  },

  // Plays `frames` interleaved stereo float frames at `samples` right after those queued.
  dt_audio_play__deps: ['$dtAudio'],
  dt_audio_play: function(samples, frames) {
    var context = dtAudio.context;
    if (!context || frames <= 0) {
      return;
    }
    var buffer = context.createBuffer(2, frames, context.sampleRate);
    var left = buffer.getChannelData(0);
    var right = buffer.getChannelData(1);
    var base = samples >> 2;
    for (var i = 0; i < frames; i++) {
      left[i] = HEAPF32[base + 2 * i];
      right[i] = HEAPF32[base + 2 * i + 1];
    }
    var source = context.createBufferSource();
    source.buffer = buffer;
    source.connect(context.destination);
    var now = context.currentTime;
    if (dtAudio.next < now + 0.005) {
      dtAudio.next = now + 0.02;  // ran dry: start again a little ahead
    }
    source.start(dtAudio.next);
    dtAudio.next += frames / context.sampleRate;
  },

  // Opens a checked web address in a new tab, with no way back to this page.
  dt_open_address: function(address) {
    try {
      window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
      return 1;
    } catch (e) {
      return 0;
    }
  },

  // The page address's query (after '?'), written to `buffer` when it fits; returns its
  // length in bytes.
  dt_query_string: function(buffer, capacity) {
    var query = window.location.search.replace(/^\?/, '');
    var length = lengthBytesUTF8(query);
    if (length < capacity) {
      stringToUTF8(query, buffer, capacity);
    }
    return length;
  },

  // Where the canvas sits on the page (CSS pixels from the viewport's top-left).
  dt_canvas_origin: function(target, out) {
    var canvas = document.querySelector(UTF8ToString(target));
    var rect = canvas ? canvas.getBoundingClientRect() : {left: 0, top: 0};
    HEAPF64[out >> 3] = rect.left;
    HEAPF64[(out >> 3) + 1] = rect.top;
  },
});
