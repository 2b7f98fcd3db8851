// The page side of the browser front end (linked before the program as --pre-js). It mounts the
// player's data on IndexedDB and loads it before main, letterboxes the canvas to 9 : 19.5 at the
// device's pixel density, turns touch and mouse into one pointer, maps the back button and Escape,
// opens the phone's keyboard for the name field, pauses when the page is hidden, plays the mixer
// through an AudioWorklet and writes the data back to IndexedDB every few seconds and on hiding.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  'use strict';
  const ASPECT = 9 / 19.5;
  const SYNC_SECONDS = 2;
  const canvas = document.getElementById('game');
  const nameField = document.getElementById('name');
  const status = document.getElementById('status');
  const ctx = canvas.getContext('2d', { alpha: false });
  let image = null;
  let started = false;

  // ---- options from the address: ?scene=Village&set-pref=money=5000 (repeatable)
  // ?density=N is the page's own: pixels per CSS pixel, held fixed (the frame benchmark uses it).
  const args = [];
  let fixedDensity = null;
  new URLSearchParams(location.search).forEach((value, key) => {
    if (key === 'density') { fixedDensity = Number(value) > 0 ? Number(value) : null; return; }
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  Module.arguments = args;
  Module.canvas = canvas;
  Module.print = (text) => console.log(text);
  Module.printErr = (text) => console.warn(text);

  // ---- data on IndexedDB
  let syncing = false, dirtyAgain = false;
  function syncOut(done) {
    if (!started) return;
    if (syncing) { dirtyAgain = true; return; }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) console.warn('hatchfield: cannot save to IndexedDB:', err);
      if (dirtyAgain) { dirtyAgain = false; syncOut(done); } else if (done) done();
    });
  }
  Module.hfSync = syncOut;
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    // The page's language is the device's: the game reads it from LANG, as on the desktop.
    const lang = (navigator.language || 'en').replace('-', '_');
    ENV.LANG = lang + '.UTF-8';
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('hatchfield-data');
    FS.syncfs(true, (err) => {
      if (err) console.warn('hatchfield: cannot read the saved game from IndexedDB:', err);
      removeRunDependency('hatchfield-data');
    });
  });

  // ---- the letterboxed canvas
  // The CPU draws every pixel: when frames take too long at the device's full density, the
  // canvas steps down (never back up, so it cannot swing) and the browser scales it to the screen.
  const SLOW_MS = 12, MIN_DENSITY = 1;
  let density = fixedDensity || window.devicePixelRatio || 1, slowSeconds = 0;
  function watchFrameTime() {
    if (fixedDensity || !started) return;
    slowSeconds = Module._hf_frame_ms() > SLOW_MS ? slowSeconds + 1 : 0;
    if (slowSeconds >= 2 && density > MIN_DENSITY) {
      density = Math.max(MIN_DENSITY, density * 0.75);
      slowSeconds = 0;
      console.log('hatchfield: drawing at ' + density.toFixed(2) + ' pixels per point to keep the frame rate');
      layout();
    }
  }
  function layout() {
    const dpr = density;
    const vw = window.innerWidth, vh = window.innerHeight;
    let cssW, cssH;
    if (vw / vh > ASPECT) { cssH = vh; cssW = vh * ASPECT; } else { cssW = vw; cssH = vw / ASPECT; }
    const w = Math.max(1, Math.round(cssW * dpr)), h = Math.max(1, Math.round(cssH * dpr));
    canvas.style.width = cssW + 'px';
    canvas.style.height = cssH + 'px';
    canvas.style.left = (vw - cssW) / 2 + 'px';
    canvas.style.top = (vh - cssH) / 2 + 'px';
    if (canvas.width !== w || canvas.height !== h) { canvas.width = w; canvas.height = h; }
    if (started) Module._hf_resize(w, h);
  }
  window.addEventListener('resize', layout);
  layout();

  Module.hfPresent = (ptr, w, h) => {
    if (canvas.width !== w || canvas.height !== h) return;  // a resize is under way
    if (!image || image.width !== w || image.height !== h) image = new ImageData(w, h);
    image.data.set(HEAPU8.subarray(ptr, ptr + w * h * 4));
    ctx.putImageData(image, 0, 0);
  };

  // ---- colour icons from the device's emoji font
  let iconCanvas = null, iconCtx = null;
  Module.hfIcon = (codepoint, side, ptr) => {
    if (!iconCanvas || iconCanvas.width < side) {
      iconCanvas = document.createElement('canvas');
      iconCanvas.width = iconCanvas.height = Math.max(side, 128);
      iconCtx = iconCanvas.getContext('2d', { willReadFrequently: true });
    }
    iconCtx.clearRect(0, 0, side, side);
    iconCtx.textAlign = 'center';
    iconCtx.textBaseline = 'middle';
    iconCtx.font = Math.round(side * 0.84) + 'px "Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif';
    iconCtx.fillText(String.fromCodePoint(codepoint), side / 2, side * 0.54);
    const data = iconCtx.getImageData(0, 0, side, side).data;
    let any = false;
    for (let i = 3; i < data.length; i += 4) if (data[i]) { any = true; break; }
    if (any) HEAPU8.set(data, ptr);
    return any;
  };

  // ---- one pointer from touch and mouse
  let pointerId = null;
  function toCanvas(e) {
    const r = canvas.getBoundingClientRect();
    return [(e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height];
  }
  canvas.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    startAudio();
    if (pointerId !== null || !started) return;  // one pointer: further fingers are ignored
    pointerId = e.pointerId;
    canvas.setPointerCapture(e.pointerId);
    const p = toCanvas(e);
    Module._hf_pointer(0, p[0], p[1]);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (!started || (pointerId !== null && e.pointerId !== pointerId)) return;
    if (pointerId === null && e.pointerType !== 'mouse') return;
    const p = toCanvas(e);
    Module._hf_pointer(1, p[0], p[1]);
  });
  function up(e) {
    if (e.pointerId !== pointerId) return;
    pointerId = null;
    const p = toCanvas(e);
    Module._hf_pointer(e.type === 'pointercancel' ? 3 : 2, p[0], p[1]);
    if (textWanted) nameField.focus();
  }
  canvas.addEventListener('pointerup', up);
  canvas.addEventListener('pointercancel', up);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- the back button: one history entry the game keeps taking back
  history.pushState({ hatchfield: true }, '');
  window.addEventListener('popstate', () => {
    if (started) Module._hf_back();
    history.pushState({ hatchfield: true }, '');
  });
  window.addEventListener('keydown', (e) => {
    if (e.key === 'Escape' && started) { e.preventDefault(); Module._hf_back(); }
  });

  // ---- the name field: a hidden input brings up the phone's keyboard
  let textWanted = false;
  Module.hfTextInput = (wanted) => {
    textWanted = wanted;
    if (wanted) { nameField.value = ''; nameField.focus(); } else { nameField.blur(); }
  };
  nameField.addEventListener('beforeinput', (e) => {
    e.preventDefault();
    if (!started) return;
    if (e.inputType === 'insertText' || e.inputType === 'insertReplacementText' || e.inputType === 'insertCompositionText') {
      if (e.data) Module.ccall('hf_type', null, ['string'], [e.data]);
    } else if (e.inputType === 'deleteContentBackward') {
      Module._hf_edit_key(0);
    } else if (e.inputType === 'insertLineBreak' || e.inputType === 'insertParagraph') {
      Module._hf_edit_key(1);
    }
  });
  nameField.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') { e.preventDefault(); Module._hf_edit_key(1); }
    e.stopPropagation();
  });
  nameField.addEventListener('blur', () => {
    // The keyboard closed by itself: the edit ends as with Enter.
    if (textWanted && started) Module._hf_edit_key(1);
  });

  // ---- sound: the worklet asks, the page mixes
  let audio = null, node = null, queued = 0, audioStarting = false;
  const AHEAD = 0.12;  // seconds of sound mixed ahead
  function startAudio() {
    if (audio) { if (audio.state === 'suspended' && !document.hidden) audio.resume(); return; }
    if (audioStarting || !started || !window.AudioWorkletNode) return;
    audioStarting = true;
    const rate = Module._hf_sample_rate();
    try { audio = new AudioContext({ sampleRate: rate, latencyHint: 'interactive' }); } catch (e) { return; }
    audio.audioWorklet.addModule('audio-worklet.js').then(() => {
      node = new AudioWorkletNode(audio, 'hatchfield-output', { outputChannelCount: [2] });
      node.port.onmessage = (e) => { queued = e.data; };
      node.connect(audio.destination);
    }).catch((err) => console.warn('hatchfield: no sound:', err));
  }
  function pumpAudio() {
    if (!node || audio.state !== 'running') return;
    const want = Math.ceil(AHEAD * audio.sampleRate) - queued;
    if (want < 256) return;
    const ptr = Module._hf_mix(want);
    if (!ptr) return;
    node.port.postMessage(HEAPF32.slice(ptr >> 2, (ptr >> 2) + want * 2));
    queued += want;
  }

  // ---- hidden page: pause, silence, save
  document.addEventListener('visibilitychange', () => {
    if (!started) return;
    Module._hf_set_paused(document.hidden ? 1 : 0);
    if (document.hidden) {
      if (audio) audio.suspend();
      syncOut();
    } else if (audio) {
      audio.resume();
    }
  });
  // Every write of the store is already in the files; only the copy to IndexedDB is left.
  window.addEventListener('pagehide', () => syncOut());

  Module.hfStarted = () => {
    started = true;
    status.remove();
    layout();
    setInterval(syncOut, SYNC_SECONDS * 1000);
    setInterval(watchFrameTime, 1000);
    (function audioLoop() { pumpAudio(); requestAnimationFrame(audioLoop); })();
  };
  Module.onAbort = (what) => { status.textContent = 'The game stopped: ' + what; };
})();
