// The page around the editor: the canvas, the keyboard and mouse, the bar
// (open, download, sound), the editor's folder in the browser's storage, and
// the audio. The module (zirpen.js) runs the program on a worker of its own;
// this script runs on the page's main thread and talks to it only through
// the module's exported web_* functions and the shared sound ring.
'use strict';

var Module = (function () {
  const WIDTH = 640;
  const HEIGHT = 480;
  const FOLDER = '/data/zirpen';     // the editor's folder (launch/: $XDG_DATA_HOME/zirpen)
  const SETTINGS = 'zirpen.ini';

  const canvas = document.getElementById('screen');
  const stage = document.getElementById('stage');
  const context = canvas.getContext('2d', { alpha: false });
  const image = context.createImageData(WIDTH, HEIGHT);
  const note = document.getElementById('note');
  const fileInput = document.getElementById('file');
  const fileList = document.getElementById('files');
  const soundButton = document.getElementById('sound');
  const params = new URLSearchParams(location.search);

  let running = false;
  let ended = false;
  let lastSaved = null;
  let started = false;    // the program has shown its first frame
  // For the browser tests: how many frames were drawn; the microphone's
  // frames, the rate of the last capture and the reading sessions; whether
  // a write of the folder to the storage is under way.
  const test = { frames: 0, captured: 0, captureRate: 0, captureSessions: 0, storing: false };

  const M = {
    noInitialRun: false,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    preRun: [prepareStorage],
    onRuntimeInitialized: () => {
      running = true;
      say('Eine Taste oder ein Klick schaltet den Ton ein.');
      watchSaves();
      refreshFiles();
      requestAnimationFrame(draw);
      canvas.focus();
    },
    zirpenEnded: (code) => {
      ended = true;
      syncStorage();
      say('Der Editor wurde beendet (' + code + '). Neu laden startet ihn wieder; der Ordner bleibt.');
    },
    zirpenTest: test,
  };

  function say(text) { note.textContent = text; }

  // ---- storage: the editor's folder in IndexedDB -------------------------
  // Loaded before main runs (launch/ then finds or makes the folder); the
  // URL's ZIRPEN_* parameters become environment variables.
  function prepareStorage() {
    for (const [name, value] of params) {
      if (name.startsWith('ZIRPEN_')) M.ENV[name] = value;
    }
    M.ENV.XDG_DATA_HOME = '/data';
    M.FS.mkdir('/data');
    M.FS.mount(M.IDBFS, {}, '/data');
    M.addRunDependency('storage');
    M.FS.syncfs(true, (error) => {
      if (error) console.error('storage: cannot load the folder', error);
      M.removeRunDependency('storage');
    });
  }

  // A sync lists the folder first and reads the files after: a file that
  // goes away in between (the temporary file of a save, renamed into place)
  // fails that sync, so a failed sync is tried again a moment later, and
  // only one that keeps failing is reported.
  let syncing = false;
  let syncAgain = false;
  function syncStorage(failures = 0) {
    if (syncing) { syncAgain = true; return; }
    syncing = test.storing = true;
    M.FS.syncfs(false, (error) => {
      syncing = false;
      test.storing = !!error || syncAgain;
      if (error && failures >= 3) say('Der Ordner konnte nicht gesichert werden: ' + error);
      if (error && failures < 3) {
        setTimeout(() => syncStorage(failures + 1), 200);
      } else if (syncAgain) {
        syncAgain = false;
        syncStorage();
      }
    });
  }

  // Every file the program writes and closes lands in the storage at once;
  // a saved file (anything but the settings) is offered for download.
  function watchSaves() {
    const close = M.FS.close;
    M.FS.close = function (stream) {
      const result = close.apply(this, arguments);
      const writing = (stream.flags & 3) !== 0;
      if (writing && stream.path && stream.path.startsWith(FOLDER + '/')) saved(stream.path);
      return result;
    };
    // A file written whole under a passing name and renamed into place. The
    // program's rename passes its names as it wrote them, relative to its
    // folder: the renamed file's own path says where it is.
    const rename = M.FS.rename;
    M.FS.rename = function (from, to) {
      const result = rename.apply(this, arguments);
      const path = M.FS.lookupPath(to).path;
      if (path.startsWith(FOLDER + '/')) saved(path);
      return result;
    };
  }

  // A file is offered once it stands under its name a moment after it was
  // closed: a file written under a passing name and then renamed (as the
  // folder's defaults are copied in) is offered under its last name, if at
  // all. The settings and the files the editor writes for itself at start
  // are not offered.
  const offers = new Map();
  let copying = false;
  function saved(path) {
    syncStorage();
    refreshFiles();
    const name = path.slice(FOLDER.length + 1);
    if (!started || copying || name === SETTINGS) return;
    clearTimeout(offers.get(name));
    offers.set(name, setTimeout(() => {
      offers.delete(name);
      try { M.FS.stat(path); } catch (e) { return; }
      lastSaved = name;
      fileList.value = name;
      say('Gespeichert: ' + name + ' (wird heruntergeladen)');
      download(name);
    }, 300));
  }

  function folderFiles(dir, prefix, out) {
    for (const name of M.FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir + '/' + name;
      const stat = M.FS.stat(path);
      if (M.FS.isDir(stat.mode)) folderFiles(path, prefix + name + '/', out);
      else out.push(prefix + name);
    }
    return out;
  }

  function refreshFiles() {
    let names = [];
    try { names = folderFiles(FOLDER, '', []).sort(); } catch (e) { /* not made yet */ }
    const keep = fileList.value || lastSaved;
    fileList.textContent = '';
    for (const name of names) {
      const option = document.createElement('option');
      option.value = option.textContent = name;
      fileList.appendChild(option);
    }
    if (keep && names.includes(keep)) fileList.value = keep;
  }

  function download(name) {
    const bytes = M.FS.readFile(FOLDER + '/' + name);
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name.split('/').pop();
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
  }

  // Files from the chooser or dropped on the page go into the folder. The
  // list is taken before the first wait: the chooser's list empties when its
  // value is reset, which its handler does at once.
  async function copyIn(chosen) {
    const files = Array.from(chosen);
    const names = [];
    for (const file of files) {
      const bytes = new Uint8Array(await file.arrayBuffer());
      copying = true;   // a file the user brings is not offered back
      try {
        M.FS.writeFile(FOLDER + '/' + file.name, bytes);
      } finally {
        copying = false;
      }
      names.push(file.name);
    }
    if (!names.length) return;
    syncStorage();
    refreshFiles();
    fileList.value = names[names.length - 1];
    say('Im Ordner: ' + names.join(', '));
    canvas.focus();
  }

  document.getElementById('open').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', () => { copyIn(fileInput.files); fileInput.value = ''; });
  document.getElementById('download').addEventListener('click', () => {
    if (fileList.value) download(fileList.value);
  });
  fileList.addEventListener('focus', refreshFiles);
  stage.addEventListener('dragover', (e) => { e.preventDefault(); stage.classList.add('dropping'); });
  stage.addEventListener('dragleave', () => stage.classList.remove('dropping'));
  stage.addEventListener('drop', (e) => {
    e.preventDefault();
    stage.classList.remove('dropping');
    if (running) copyIn(e.dataTransfer.files);
  });

  // ---- the screen -----------------------------------------------------------
  function draw() {
    const at = M._web_take_frame();
    if (at) {
      image.data.set(HEAPU8.subarray(at, at + WIDTH * HEIGHT * 4));
      context.putImageData(image, 0, 0);
      test.frames++;
      started = true;
    }
    requestAnimationFrame(draw);
  }

  // Whole-number steps where the screen fits the tab, smaller otherwise.
  function fit() {
    const width = stage.clientWidth;
    const height = stage.clientHeight;
    let scale = Math.floor(Math.min(width / WIDTH, height / HEIGHT));
    if (scale < 1) scale = Math.min(width / WIDTH, height / HEIGHT);
    canvas.style.width = WIDTH * scale + 'px';
    canvas.style.height = HEIGHT * scale + 'px';
  }
  window.addEventListener('resize', fit);
  fit();

  // ---- keys and mouse ---------------------------------------------------------
  function inBar(target) { return target && target.closest && target.closest('#bar'); }

  window.addEventListener('keydown', (e) => {
    if (!running || ended || inBar(e.target)) return;
    startSound();
    const altGr = e.getModifierState && e.getModifierState('AltGraph');
    const mods = (e.shiftKey ? 1 : 0) | (e.ctrlKey && !altGr ? 2 : 0) | (e.altKey && !altGr ? 4 : 0);
    if (M.ccall('web_key_down', 'number', ['string', 'string', 'number'], [e.key, e.code, mods])) {
      e.preventDefault();
    }
  });
  window.addEventListener('keyup', (e) => {
    if (!running) return;
    M.ccall('web_key_up', null, ['string'], [e.code]);
  });
  window.addEventListener('blur', () => { if (running) M._web_blur(); });

  function mouseAt(e) {
    const box = canvas.getBoundingClientRect();
    const x = Math.floor((e.clientX - box.left) * WIDTH / box.width);
    const y = Math.floor((e.clientY - box.top) * HEIGHT / box.height);
    M._web_mouse_move(x, y);
  }
  canvas.addEventListener('mousemove', (e) => { if (running) mouseAt(e); });
  // Buttons as the browser counts them (left 1, right 2, middle 4) are the
  // mouse driver's.
  function buttons(e) {
    if (!running || ended) return;
    if (e.type === 'mousedown') {
      if (e.target !== canvas) return;
      canvas.focus();
      startSound();
      e.preventDefault();
    }
    mouseAt(e);
    M._web_mouse_buttons(e.buttons & 7);
  }
  canvas.addEventListener('mousedown', buttons);
  window.addEventListener('mouseup', buttons);
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());

  // ---- sound out: an AudioWorklet reading the shared ring -------------------
  let audio = null;
  let soundOn = false;
  let soundWords = null;

  async function startSound() {
    if (audio || params.get('sound') === 'off') return;
    audio = new AudioContext({ sampleRate: M._web_sound_rate(), latencyHint: 'interactive' });
    try {
      await audio.audioWorklet.addModule('sound_worklet.js');
      const node = new AudioWorkletNode(audio, 'zirpen-sound', {
        numberOfInputs: 0,
        outputChannelCount: [2],
        processorOptions: { memory: HEAPU8.buffer, ring: M._web_sound_ring(), wake: M._web_wakeup_word() },
      });
      node.port.onmessage = (e) => { if (M.zirpenSoundTap) M.zirpenSoundTap(e.data); };
      M.zirpenSoundNode = node;
      node.connect(audio.destination);
      soundWords = new Int32Array(HEAPU8.buffer, M._web_sound_ring(), 4);
      setSound(true);
    } catch (error) {
      say('Kein Ton: ' + error);
      audio = null;
    }
  }

  function setSound(on) {
    soundOn = on;
    if (audio) (on ? audio.resume() : audio.suspend());
    // The program paces itself by the loudspeaker only while it plays.
    if (soundWords) Atomics.store(soundWords, 2, on ? 1 : 0);
    soundButton.textContent = on ? 'Ton: an' : 'Ton: aus';
    if (on) say('');
  }

  // ---- sound in: the microphone while the program reads the input ---------
  // Asked for at the first read (a recording or the oscilloscope), never at
  // load; let go when the program stops reading. The capture has an
  // AudioContext of its own at the rate the microphone's track reports, so
  // the browser hands its frames over as the device made them (the
  // loudspeaker's context runs at the machine's 48000 Hz and would resample
  // them); the program reads the session at that rate, which comes with the
  // session's first block.
  let capture = null;         // { stream, context, source, node } while open
  let captureWanted = false;
  let captureSession = 0;
  let captureFresh = false;   // the session's first block is still to come

  M.zirpenCapture = (active, session) => {
    captureWanted = !!active;
    if (!active) { stopCapture(); return; }
    captureSession = session;
    captureFresh = true;
    test.captureSessions++;
    if (capture) return;
    if (!audio) {
      M._web_capture_failed(session);
      say('Für die Aufnahme erst den Ton einschalten (eine Taste oder ein Klick).');
      return;
    }
    openCapture(session);
  };

  async function openCapture(session) {
    // While the browser asks the user, the program's reads wait for the
    // answer instead of timing out.
    M._web_capture_asking(session, 1);
    let stream;
    try {
      stream = await navigator.mediaDevices.getUserMedia({ audio: {
        echoCancellation: false, noiseSuppression: false, autoGainControl: false, channelCount: 1 } });
    } catch (error) {
      M._web_capture_asking(session, 0);
      M._web_capture_failed(session);
      say('Kein Mikrofon: ' + error.message);
      return;
    }
    M._web_capture_asking(session, 0);
    if (!captureWanted || capture) { stream.getTracks().forEach((track) => track.stop()); return; }
    const opening = { stream, context: null, source: null, node: null };
    capture = opening;
    try {
      const track = stream.getAudioTracks()[0];
      opening.context = captureContext(track && track.getSettings().sampleRate);
      await opening.context.audioWorklet.addModule('capture_worklet.js');
      if (capture !== opening) return;   // let go meanwhile
      opening.source = opening.context.createMediaStreamSource(stream);
      opening.node = new AudioWorkletNode(opening.context, 'zirpen-capture', {
        numberOfInputs: 1, numberOfOutputs: 0, channelCount: 1, channelCountMode: 'explicit' });
      const contextRate = opening.context.sampleRate;
      opening.node.port.onmessage = (e) => {
        if (!captureWanted || capture !== opening) return;
        if (captureFresh) { M._web_capture_restart(captureSession, contextRate); captureFresh = false; }
        const block = e.data;
        const at = M._web_capture_block(block.length);
        HEAPF32.set(block, at >> 2);
        M._web_capture_push(block.length);
        test.captured += block.length;
      };
      opening.source.connect(opening.node);
      test.captureRate = contextRate;
      await opening.context.resume();
    } catch (error) {
      if (capture !== opening) return;
      stopCapture();
      M._web_capture_failed(captureSession);
      say('Kein Mikrofon: ' + error.message);
    }
  }

  // A context at the track's rate; one the browser cannot make at that rate
  // (or a track that tells none) runs at the browser's own, which resamples.
  function captureContext(rate) {
    if (rate) {
      try { return new AudioContext({ sampleRate: rate }); } catch (error) { /* below */ }
    }
    return new AudioContext();
  }

  function stopCapture() {
    if (!capture) return;
    const { stream, context, source, node } = capture;
    capture = null;
    if (source) source.disconnect();
    if (node) { node.port.onmessage = null; node.disconnect(); }
    stream.getTracks().forEach((track) => track.stop());
    if (context) context.close();
  }

  soundButton.addEventListener('click', () => {
    if (!audio) startSound(); else setSound(!soundOn);
    canvas.focus();
  });

  return M;
})();
