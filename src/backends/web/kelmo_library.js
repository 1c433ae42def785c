// The page's side of the browser backend: the visible canvas and its scale,
// the text engine, Web Audio, the lines under the canvas, and the waits that
// hand control back to the page. Declared for C++ in page.h.
//
// Each part is a helper object of its own ($Name: Emscripten emits it as the
// global Name, and only for the functions whose __deps name it).

var KelmoLibrary = {
  // What the parts share: the visible canvas and the state a test or a
  // curious player can read of the page.
  $Kelmo: {
    canvas: null,
    context: null,
    page: {presents: 0, presses: 0, idle: false, ended: false, cuesStarted: 0, cuesSounded: 0,
           gestured: false, scale: 1, crisp: true, beside: false, fittedTo: ''},
    waiter: null,

    element: function(id) {
      return document.getElementById(id);
    },
  },

  // Where the canvas and the lines go, and how large the canvas is shown.
  $KelmoLayout__deps: ['$Kelmo'],
  $KelmoLayout: {
    // The column the lines take beside the canvas when that leaves the
    // canvas larger than lines under it, as on a phone held sideways.
    besideWidth: 200,
    // Scaling in whole device pixels keeps the canvas's pixels crisp; it is
    // worth it as long as it fills this much of the largest size that fits.
    crispShare: 0.85,

    // Shows the canvas as large as the page allows, with the status line and
    // the messages under it or, when that leaves it larger, beside it; the
    // page itself never scrolls.
    fit: function() {
      var canvas = Kelmo.canvas, main = Kelmo.element('kelmo-page'), info = Kelmo.element('kelmo-info');
      if (!canvas || !main || !info)
        return;
      var room = {width: window.innerWidth, height: window.innerHeight,
                  ratio: window.devicePixelRatio || 1};
      var size = KelmoLayout.size(canvas, room);
      KelmoLayout.place(canvas, main, info, room, size);
      Kelmo.page.scale = size.scale;
      Kelmo.page.crisp = size.crisp;
      Kelmo.page.beside = size.side;
      Kelmo.page.fittedTo = room.width + 'x' + room.height + '@' + room.ratio;
    },

    // The canvas's scale, and whether the lines go beside it. Its pixels
    // become whole device pixels (crisp) when that fills at least crispShare
    // of the largest size that fits; otherwise the canvas takes that largest
    // size, smoothly scaled, so a phone's width or height is used in full.
    size: function(canvas, room) {
      var status = Kelmo.element('kelmo-status'), lines = Kelmo.element('kelmo-lines');
      var statusHeight = status ? status.offsetHeight + 2 : 24;
      var under = statusHeight + (lines ? Math.min(lines.scrollHeight, 3 * statusHeight) : 0);
      var below = Math.min(room.width / canvas.width, (room.height - under) / canvas.height);
      var beside = Math.min((room.width - KelmoLayout.besideWidth) / canvas.width,
                            room.height / canvas.height);
      var side = beside > below;
      var largest = Math.max(side ? beside : below, 0.05);
      var whole = Math.floor(largest * room.ratio);
      var crisp = whole >= 1 && whole >= KelmoLayout.crispShare * largest * room.ratio;
      return {side: side, crisp: crisp, scale: crisp ? whole / room.ratio : largest};
    },

    // Gives the canvas and the lines their sizes and places.
    place: function(canvas, main, info, room, size) {
      var width = room.width, height = room.height, side = size.side;
      var shownWidth = canvas.width * size.scale, shownHeight = canvas.height * size.scale;
      canvas.style.width = shownWidth + 'px';
      canvas.style.height = shownHeight + 'px';
      canvas.style.imageRendering = size.crisp ? 'pixelated' : 'auto';
      main.className = side ? 'beside' : '';
      var infoWidth = side ? Math.min(width - shownWidth, 2 * KelmoLayout.besideWidth) : width;
      // In a wide window the canvas stands in the middle when the lines
      // beside it fit into the room on its right.
      var middle = (width - shownWidth) / 2;
      if (side && middle >= KelmoLayout.besideWidth)
        infoWidth = Math.min(middle, 2 * KelmoLayout.besideWidth);
      info.style.width = Math.max(infoWidth, 0) + 'px';
      info.style.maxHeight = Math.max(side ? height : height - shownHeight, 0) + 'px';
      // Centred, on a whole device pixel so that a crisp canvas stays crisp;
      // the lines under it begin where it begins.
      var left = side && middle >= KelmoLayout.besideWidth ? middle :
          Math.max(((side ? width - infoWidth : width) - shownWidth) / 2, 0);
      left = Math.floor(left * room.ratio) / room.ratio;
      canvas.style.marginLeft = left + 'px';
      info.style.paddingLeft = (side ? 8 : left + 8) + 'px';
    },

    // Fits the canvas now and whenever the window or its screen changes.
    watch: function() {
      window.addEventListener('resize', KelmoLayout.fit);
      if (window.visualViewport)
        window.visualViewport.addEventListener('resize', KelmoLayout.fit);
      KelmoLayout.watchPixelRatio();
      KelmoLayout.fit();
    },

    // Fits the canvas anew when the screen's pixels change size without the
    // window's size changing, as when the window moves to another screen.
    watchPixelRatio: function() {
      if (!window.matchMedia)
        return;
      var query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      var changed = function() {
        query.removeEventListener('change', changed);
        KelmoLayout.fit();
        KelmoLayout.watchPixelRatio();
      };
      query.addEventListener('change', changed);
    },
  },

  // Presses on the canvas.
  $KelmoInput__deps: ['$Kelmo'],
  $KelmoInput: {
    listen: function() {
      Kelmo.canvas.addEventListener('contextmenu', function(event) {
        event.preventDefault();
      });
      Kelmo.canvas.addEventListener('pointerdown', KelmoInput.press);
      Kelmo.canvas.addEventListener('pointermove', KelmoInput.chordedPress);
    },

    // A press of a mouse button, a pen or a finger on the canvas, handed to
    // the program at its exact, fractional place. Its default action is
    // cancelled: the browser then makes up no mouse events after it (a
    // second press), selects no text and starts no long-press menu.
    press: function(event) {
      event.preventDefault();
      if (document.activeElement !== Kelmo.canvas)
        Kelmo.canvas.focus({preventScroll: true});
      if (Kelmo.page.ended)
        return;
      var rect = Kelmo.canvas.getBoundingClientRect();
      if (!(rect.width > 0))
        return;
      Kelmo.page.presses++;
      Module['_kelmo_press'](event.button, event.clientX - rect.left, event.clientY - rect.top,
                             rect.width / Kelmo.canvas.width);
    },

    // A second mouse button pressed while another is held comes as a move
    // whose button is the one that changed: a press of its own.
    chordedPress: function(event) {
      if (event.button < 0)
        return;
      var bit = event.button === 1 ? 4 : event.button === 2 ? 2 : 1 << event.button;
      if (event.buttons & bit)
        KelmoInput.press(event);
    },
  },

  // The status line and the messages under the canvas.
  $KelmoLines__deps: ['$Kelmo', '$KelmoLayout'],
  $KelmoLines: {
    maxMessages: 50,

    line: function(text, kind) {
      var list = Kelmo.element('kelmo-lines');
      if (!list)
        return;
      var item = document.createElement('li');
      item.className = kind;
      item.textContent = text;
      list.appendChild(item);
      while (list.childElementCount > KelmoLines.maxMessages)
        list.removeChild(list.firstElementChild);
    },

    status: function(text) {
      var status = Kelmo.element('kelmo-status');
      if (status)
        status.textContent = text;
      KelmoLayout.fit();
    },
  },

  // Web Audio: the cue and the sound device's rests between cues.
  $KelmoSound__deps: ['$Kelmo'],
  $KelmoSound: {
    audio: null, // made at the player's first gesture
    cue: null,   // {channels: [Float32Array], frames, rate, buffer}
    source: null,
    audioSteps: null, // the audio context's resumes and suspends, one after another

    // Makes the audio context at the player's first gesture.
    listen: function() {
      ['keydown', 'mousedown', 'pointerdown', 'pointerup', 'touchend'].forEach(function(type) {
        window.addEventListener(type, KelmoSound.unlockAudio, true);
      });
      // 'none' before the player's first gesture, then 'running' or 'suspended'.
      Kelmo.page.soundState = function() {
        return KelmoSound.audio ? KelmoSound.audio.state : 'none';
      };
    },

    // Browsers let a page sound only after a key or a click on it: the
    // player's own, not one a script makes up.
    unlockAudio: function(event) {
      if (!event.isTrusted || Kelmo.page.gestured)
        return;
      // A finger's touch counts once it is lifted.
      if (event.type === 'pointerdown' && event.pointerType !== 'mouse')
        return;
      Kelmo.page.gestured = true;
      var AudioContext = window.AudioContext || window.webkitAudioContext;
      if (!AudioContext)
        return;
      try {
        KelmoSound.audio = new AudioContext();
      } catch (error) {
        console.warn('kelmo: no sound: ' + error);
        return;
      }
      // Made in the gesture, it runs; until a cue plays it may rest.
      KelmoSound.rest();
    },

    // Changes the audio context's state after every change asked before:
    // a cue's resume never overtakes the suspend that followed the last cue,
    // which would leave the cue silent.
    audioStep: function(step) {
      var before = KelmoSound.audioSteps || Promise.resolve();
      KelmoSound.audioSteps = before.then(step).catch(function(error) {
        console.warn('kelmo: sound: ' + error);
      });
    },

    // Between cues the sound device rests, so an idle page takes no CPU.
    rest: function() {
      var audio = KelmoSound.audio;
      if (!audio)
        return;
      KelmoSound.audioStep(function() {
        if (!KelmoSound.source && audio.state === 'running')
          return audio.suspend();
      });
    },

    // Ends the cue that sounds, if any, and lets the sound rest.
    stopCue: function() {
      var source = KelmoSound.source;
      if (!source)
        return;
      KelmoSound.source = null;
      try {
        source.stop();
      } catch (error) { // not started yet
      }
      source.disconnect();
      KelmoSound.rest();
    },

    // The cue's samples, one array per channel, from the program's
    // interleaved ones.
    split: function(samples, frames, channels) {
      var interleaved = HEAPF32.subarray(samples >> 2, (samples >> 2) + frames * channels);
      var split = [];
      for (var c = 0; c < channels; c++) {
        var channel = new Float32Array(frames);
        for (var i = 0; i < frames; i++)
          channel[i] = interleaved[i * channels + c];
        split.push(channel);
      }
      return split;
    },

    // The cue as the audio context plays it, made once.
    buffer: function(cue, audio) {
      if (!cue.buffer) {
        cue.buffer = audio.createBuffer(cue.channels.length, cue.frames, cue.rate);
        for (var c = 0; c < cue.channels.length; c++)
          cue.buffer.copyToChannel(cue.channels[c], c);
      }
      return cue.buffer;
    },

    // Starts `source` once the device has woken, after any rest still under
    // way, unless another cue has cut it off meanwhile.
    startWhenAwake: function(source, audio) {
      KelmoSound.audioStep(function() {
        if (KelmoSound.source !== source) // cut off before it began
          return;
        return audio.resume().then(function() {
          if (KelmoSound.source !== source)
            return;
          source.start();
          Kelmo.page.cuesSounded++;
        });
      });
    },
  },

  // The text engine, measured and drawn as the desktop's renderer does.
  $KelmoText: {
    textContext: null,
    fontBoxes: {}, // a font's ascent and descent in ems, by its CSS name

    // Text is drawn at whole pixel sizes, as the desktop's text renderer
    // rounds a size in points to whole pixels for its glyphs.
    fontText: function(family, pixelSize, bold) {
      var name = UTF8ToString(family).replace(/["\\]/g, '');
      return (bold ? 'bold ' : '') + Math.max(Math.round(pixelSize), 1) + 'px "' + name +
             '", "Liberation Mono", monospace';
    },

    // The characters of a line, each with its advance rounded to whole
    // pixels: the desktop's renderer places hinted glyphs, which advance by
    // whole pixels, so lines come out as wide there as here.
    glyphs: function(context, text) {
      return Array.from(text).map(function(character) {
        return {text: character, advance: Math.round(context.measureText(character).width)};
      });
    },

    // The font's ascent and descent in ems, measured once at a large size
    // where the engine's rounding does not matter.
    fontBox: function(family, bold) {
      var reference = 2048, font = KelmoText.fontText(family, reference, bold);
      var known = KelmoText.fontBoxes[font];
      if (known)
        return known;
      var context = KelmoText.textCanvas();
      context.font = font;
      var metrics = context.measureText('0');
      var ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
      var box = ascent >= 0 && descent >= 0 ? {ascent: ascent / reference, descent: descent / reference}
                                            : {ascent: 0.9, descent: 0.25}; // older engines
      KelmoText.fontBoxes[font] = box;
      return box;
    },

    textCanvas: function() {
      if (!KelmoText.textContext) {
        var canvas = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(1, 1)
                                                             : document.createElement('canvas');
        KelmoText.textContext = canvas.getContext('2d', {willReadFrequently: true});
      }
      return KelmoText.textContext;
    },
  },

  kelmo_page_attach__deps: ['$Kelmo', '$KelmoLayout', '$KelmoInput', '$KelmoLines', '$KelmoSound'],
  kelmo_page_attach: function() {
    Kelmo.canvas = Kelmo.element('kelmo');
    Kelmo.context = Kelmo.canvas.getContext('2d', {alpha: false});
    window.kelmoPage = Kelmo.page;
    KelmoSound.listen();
    KelmoInput.listen();
    KelmoLayout.watch();
    KelmoLines.status('');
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

  // What a pass of the game's busy loops costs: while the start-up
  // measurement counted, in all and quarter second by quarter second, and
  // in the pauses since (page_pace.h).
  kelmo_report_pace__deps: ['$Kelmo'],
  kelmo_report_pace: function(countingMsPerPass, countingPasses, slotMsPerPass, slots,
                              pauseMsPerPass, pausePasses) {
    Kelmo.page.pace = {
      countingMsPerPass: countingMsPerPass,
      countingPasses: countingPasses,
      countingSlotMsPerPass: Array.from(HEAPF64.subarray(slotMsPerPass >> 3, (slotMsPerPass >> 3) + slots)),
      pauseMsPerPass: pauseMsPerPass,
      pausePasses: pausePasses,
    };
  },

  kelmo_report_error__deps: ['$KelmoLines', '$KelmoLayout'],
  kelmo_report_error: function(message) {
    var text = UTF8ToString(message);
    console.error('kelmo: ' + text);
    KelmoLines.line(text, 'error');
    KelmoLayout.fit();
  },

  kelmo_page_ended__deps: ['$Kelmo', '$KelmoSound', '$KelmoLines'],
  kelmo_page_ended: function() {
    if (Kelmo.page.ended)
      return;
    Kelmo.page.ended = true;
    Kelmo.page.idle = true;
    KelmoSound.stopCue();
    KelmoLines.status('The game has ended. Reload the page to start a new one.');
  },

  kelmo_text_measure__deps: ['$KelmoText'],
  kelmo_text_measure: function(family, pixelSize, bold, text, width, height, baseline) {
    // The box as the desktop's renderer makes it: as high as the font's
    // ascent and descent at the size in points, rounded up to whole pixels,
    // with the baseline at the ascent rounded up.
    var box = KelmoText.fontBox(family, bold);
    var context = KelmoText.textCanvas();
    context.font = KelmoText.fontText(family, pixelSize, bold);
    var advance = 0;
    KelmoText.glyphs(context, UTF8ToString(text)).forEach(function(glyph) {
      advance += glyph.advance;
    });
    HEAP32[width >> 2] = advance;
    HEAP32[height >> 2] = Math.ceil((box.ascent + box.descent) * pixelSize);
    HEAP32[baseline >> 2] = Math.ceil(box.ascent * pixelSize);
  },

  kelmo_text_render__deps: ['$KelmoText'],
  kelmo_text_render: function(family, pixelSize, bold, text, baseline, width, height, coverage) {
    var context = KelmoText.textCanvas();
    var canvas = context.canvas;
    if (canvas.width < width || canvas.height < height) {
      canvas.width = Math.max(canvas.width, width);
      canvas.height = Math.max(canvas.height, height);
    }
    context.clearRect(0, 0, width, height);
    context.font = KelmoText.fontText(family, pixelSize, bold);
    context.fillStyle = '#fff';
    context.textBaseline = 'alphabetic';
    var x = 0;
    KelmoText.glyphs(context, UTF8ToString(text)).forEach(function(glyph) {
      context.fillText(glyph.text, x, baseline);
      x += glyph.advance;
    });
    var pixels = context.getImageData(0, 0, width, height).data;
    for (var i = 0; i < width * height; i++)
      HEAPU8[coverage + i] = pixels[4 * i + 3];
  },

  kelmo_audio_load__deps: ['$KelmoSound'],
  kelmo_audio_load: function(samples, frames, channels, rate) {
    KelmoSound.stopCue();
    KelmoSound.cue = null;
    if (!(window.AudioContext || window.webkitAudioContext))
      return 0;
    KelmoSound.cue = {channels: KelmoSound.split(samples, frames, channels), frames: frames,
                      rate: rate, buffer: null};
    return 1;
  },

  kelmo_audio_play__deps: ['$Kelmo', '$KelmoSound'],
  kelmo_audio_play: function() {
    var cue = KelmoSound.cue, audio = KelmoSound.audio;
    KelmoSound.stopCue();
    if (!cue || !audio) // before the first gesture: silence
      return;
    try {
      var buffer = KelmoSound.buffer(cue, audio);
      var source = audio.createBufferSource();
      source.buffer = buffer;
      source.connect(audio.destination);
      source.onended = function() {
        if (KelmoSound.source === source) {
          KelmoSound.source = null;
          KelmoSound.rest();
        }
      };
      KelmoSound.source = source;
      Kelmo.page.cuesStarted++;
      KelmoSound.startWhenAwake(source, audio);
    } catch (error) {
      // A rate this browser cannot play, say: the cue was checked and stays silent.
      console.warn('kelmo: cue not played: ' + error);
    }
  },

  kelmo_audio_close__deps: ['$KelmoSound'],
  kelmo_audio_close: function() {
    KelmoSound.stopCue();
    KelmoSound.cue = null;
  },
};

mergeInto(LibraryManager.library, KelmoLibrary);
