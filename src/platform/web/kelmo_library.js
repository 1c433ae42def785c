// The page's side of the browser backend: the visible canvas and its scale,
// the text engine, Web Audio, the lines under the canvas, and the waits that
// hand control back to the page. Declared for C++ in page.h.

var KelmoLibrary = {
  $Kelmo: {
    canvas: null,
    context: null,
    // What a test or a curious player can read of the page's state.
    page: {presents: 0, idle: false, ended: false, cuesStarted: 0, gestured: false},
    waiter: null,
    textContext: null,
    audio: null, // made at the player's first gesture
    cue: null,   // {channels: [Float32Array], frames, rate, buffer}
    source: null,
    maxMessages: 50,

    element: function(id) {
      return document.getElementById(id);
    },

    // Shows the canvas as large as the window allows: whole multiples of its
    // pixels in the screen's own pixels, so they stay crisp, and smaller
    // than life only when the window is smaller than the canvas.
    fit: function() {
      var canvas = Kelmo.canvas;
      var ratio = window.devicePixelRatio || 1;
      var messages = Kelmo.element('kelmo-lines');
      var reserved = 24 + (messages ? Math.min(messages.offsetHeight, 120) : 0);
      var width = document.documentElement.clientWidth;
      var height = window.innerHeight - reserved;
      var fit = Math.min(width / canvas.width, height / canvas.height) * ratio;
      var scale = fit >= 1 ? Math.floor(fit) / ratio : Math.max(fit, 0.1) / ratio;
      canvas.style.width = (canvas.width * scale) + 'px';
      canvas.style.height = (canvas.height * scale) + 'px';
      canvas.style.imageRendering = fit >= 1 ? 'pixelated' : 'auto';
    },

    line: function(text, kind) {
      var list = Kelmo.element('kelmo-lines');
      if (!list)
        return;
      var item = document.createElement('li');
      item.className = kind;
      item.textContent = text;
      list.appendChild(item);
      while (list.childElementCount > Kelmo.maxMessages)
        list.removeChild(list.firstElementChild);
    },

    status: function(text) {
      var status = Kelmo.element('kelmo-status');
      if (status)
        status.textContent = text;
    },

    // Browsers let a page sound only after a key or a click on it: the
    // player's own, not one a script makes up.
    unlockAudio: function(event) {
      if (!event.isTrusted || Kelmo.page.gestured)
        return;
      Kelmo.page.gestured = true;
      var AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext)
        return;
      try {
        Kelmo.audio = new AudioContext();
      } catch (error) {
        console.warn('kelmo: no sound: ' + error);
        return;
      }
      // Made in the gesture, it runs; until a cue plays it may rest.
      Kelmo.audio.suspend().catch(function() {});
    },

    stopCue: function() {
      if (!Kelmo.source)
        return;
      try {
        Kelmo.source.stop();
      } catch (error) {
      }
      Kelmo.source.disconnect();
      Kelmo.source = null;
    },

    fontText: function(family, pixelSize, bold) {
      var name = UTF8ToString(family).replace(/["\\]/g, '');
      return (bold ? 'bold ' : '') + pixelSize + 'px "' + name + '", "Liberation Mono", monospace';
    },

    textCanvas: function() {
      if (!Kelmo.textContext) {
        var canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(1, 1)
                                                             : document.createElement('canvas');
        Kelmo.textContext = canvas.getContext('2d', {willReadFrequently: true});
      }
      return Kelmo.textContext;
    },
  },

  kelmo_page_attach__deps: ['$Kelmo'],
  kelmo_page_attach: function() {
    Kelmo.canvas = Kelmo.element('kelmo');
    Kelmo.context = Kelmo.canvas.getContext('2d', {alpha: false});
    window.kelmoPage = Kelmo.page;
    Kelmo.canvas.addEventListener('contextmenu', function(event) {
      event.preventDefault();
    });
    ['keydown', 'mousedown', 'pointerdown', 'touchend'].forEach(function(type) {
      window.addEventListener(type, Kelmo.unlockAudio, true);
    });
    window.addEventListener('resize', Kelmo.fit);
    Kelmo.fit();
    Kelmo.status('');
    Kelmo.canvas.focus();
  },

  kelmo_present__deps: ['$Kelmo'],
  kelmo_present: function(rgba, width, height) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    Kelmo.context.putImageData(new ImageData(bytes, width, height), 0, 0);
    Kelmo.page.presents++;
  },

  kelmo_set_icon: function(argb, width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var image = context.createImageData(width, height);
    for (var i = 0; i < width * height; i++) {
      var pixel = HEAPU32[(argb >> 2) + i];
      image.data[4 * i] = (pixel >>> 16) & 0xFF;
      image.data[4 * i + 1] = (pixel >>> 8) & 0xFF;
      image.data[4 * i + 2] = pixel & 0xFF;
      image.data[4 * i + 3] = (pixel >>> 24) & 0xFF;
    }
    context.putImageData(image, 0, 0);
    var link = document.createElement('link');
    link.rel = 'icon';
    link.href = canvas.toDataURL('image/png');
    document.head.appendChild(link);
  },

  kelmo_wait_for_input__deps: ['$Kelmo'],
  kelmo_wait_for_input: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      Kelmo.page.idle = true;
      Kelmo.waiter = wakeUp;
    });
  },

  // Called from inside an input callback: the program resumes only after
  // the browser has finished with the event.
  kelmo_wake__deps: ['$Kelmo'],
  kelmo_wake: function() {
    var waiter = Kelmo.waiter;
    if (!waiter)
      return;
    Kelmo.waiter = null;
    Kelmo.page.idle = false;
    setTimeout(waiter, 0);
  },

  kelmo_wait_forever: function() {
    return Asyncify.handleSleep(function() {});
  },

  kelmo_report_error__deps: ['$Kelmo'],
  kelmo_report_error: function(message) {
    var text = UTF8ToString(message);
    console.error('kelmo: ' + text);
    Kelmo.line(text, 'error');
    Kelmo.fit();
  },

  kelmo_page_ended__deps: ['$Kelmo'],
  kelmo_page_ended: function() {
    if (Kelmo.page.ended)
      return;
    Kelmo.page.ended = true;
    Kelmo.page.idle = true;
    Kelmo.stopCue();
    Kelmo.status('The game has ended. Reload the page to start a new one.');
  },

  kelmo_text_measure__deps: ['$Kelmo'],
  kelmo_text_measure: function(family, pixelSize, bold, text, width, height, baseline) {
    var context = Kelmo.textCanvas();
    context.font = Kelmo.fontText(family, pixelSize, bold);
    var metrics = context.measureText(UTF8ToString(text));
    var ascent = metrics.fontBoundingBoxAscent;
    var descent = metrics.fontBoundingBoxDescent;
    if (!(ascent >= 0) || !(descent >= 0)) { // older engines
      ascent = pixelSize * 0.9;
      descent = pixelSize * 0.25;
    }
    HEAP32[width >> 2] = Math.ceil(metrics.width);
    HEAP32[height >> 2] = Math.ceil(ascent) + Math.ceil(descent);
    HEAP32[baseline >> 2] = Math.ceil(ascent);
  },

  kelmo_text_render__deps: ['$Kelmo'],
  kelmo_text_render: function(family, pixelSize, bold, text, baseline, width, height, coverage) {
    var context = Kelmo.textCanvas();
    var canvas = context.canvas;
    if (canvas.width < width || canvas.height < height) {
      canvas.width = Math.max(canvas.width, width);
      canvas.height = Math.max(canvas.height, height);
    }
    context.clearRect(0, 0, width, height);
    context.font = Kelmo.fontText(family, pixelSize, bold);
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    context.fillText(UTF8ToString(text), 0, baseline);
    var pixels = context.getImageData(0, 0, width, height).data;
    for (var i = 0; i < width * height; i++)
      HEAPU8[coverage + i] = pixels[4 * i + 3];
  },

  kelmo_audio_load__deps: ['$Kelmo'],
  kelmo_audio_load: function(samples, frames, channels, rate) {
    Kelmo.stopCue();
    Kelmo.cue = null;
    if (!(window.AudioContext || window.webkitAudioContext))
      return 0;
    var interleaved = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
    var split = [];
    for (var c = 0; c < channels; c++) {
      var channel = new Float32Array(frames);
      for (var i = 0; i < frames; i++)
        channel[i] = interleaved[i * channels + c];
      split.push(channel);
    }
    Kelmo.cue = {channels: split, frames: frames, rate: rate, buffer: null};
    return 1;
  },

  kelmo_audio_play__deps: ['$Kelmo'],
  kelmo_audio_play: function() {
    var cue = Kelmo.cue, audio = Kelmo.audio;
    Kelmo.stopCue();
    if (!cue || !audio) // before the first gesture: silence
      return;
    try {
      if (!cue.buffer) {
        cue.buffer = audio.createBuffer(cue.channels.length, cue.frames, cue.rate);
        for (var c = 0; c < cue.channels.length; c++)
          cue.buffer.copyToChannel(cue.channels[c], c);
      }
      var source = audio.createBufferSource();
      source.buffer = cue.buffer;
      source.connect(audio.destination);
      // Between cues the sound device rests, so an idle page takes no CPU.
      source.onended = function() {
        if (Kelmo.source === source) {
          Kelmo.source = null;
          audio.suspend().catch(function() {});
        }
      };
      if (audio.state !== 'running')
        audio.resume().catch(function() {});
      source.start();
      Kelmo.source = source;
      Kelmo.page.cuesStarted++;
    } catch (error) {
      // A rate this browser cannot play, say: the cue was checked and stays silent.
      console.warn('kelmo: cue not played: ' + error);
    }
  },

  kelmo_audio_close__deps: ['$Kelmo'],
  kelmo_audio_close: function() {
    Kelmo.stopCue();
    Kelmo.cue = null;
  },
};

autoAddDeps(KelmoLibrary, '$Kelmo');
mergeInto(LibraryManager.library, KelmoLibrary);
