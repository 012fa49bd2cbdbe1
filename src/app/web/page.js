// Loads the browser edition: checks for WebGL 2, fetches the program and the game's data with a
// progress bar, then starts the program, which draws into the canvas. Problems are told in words.
"use strict";

(function () {
  var fill = document.getElementById("loading-fill");
  var words = document.getElementById("loading-words");
  var loading = document.getElementById("loading");
  var problem = document.getElementById("problem");
  var canvas = document.getElementById("canvas");
  var failed = false;

  window.tamselShowProblem = function (text) {
    if (failed) return;
    failed = true;
    problem.textContent = text;
    problem.hidden = false;
    loading.classList.add("gone");
  };

  // The program calls this once its first frame is drawn.
  window.tamselStarted = function () {
    window.tamselTitleTime = performance.now();
    loading.classList.add("gone");
    gameReady = true;
    tellPortalLoaded();
  };

  // The portal page calls this by name once its interface has loaded, perhaps before the game
  // has started; the game hears of it as soon as it can.
  var portalLoaded = false;
  var gameReady = false;
  function tellPortalLoaded() {
    if (portalLoaded && gameReady && window.Module && Module._OnZelvoraAPILoaded) {
      Module._OnZelvoraAPILoaded();
    }
  }
  window.OnZelvoraAPILoaded = function () {
    portalLoaded = true;
    tellPortalLoaded();
  };

  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });
  document.addEventListener("gesturestart", function (e) { e.preventDefault(); });

  function hasWebGL2() {
    try {
      return !!document.createElement("canvas").getContext("webgl2");
    } catch (e) {
      return false;
    }
  }

  var files = ["tamsel.wasm", "tamsel.pack"];
  var expected = {};
  var received = {};
  function showProgress() {
    var total = 0, done = 0, known = true;
    files.forEach(function (name) {
      if (!expected[name]) known = false;
      total += expected[name] || 0;
      done += received[name] || 0;
    });
    if (known && total > 0) fill.style.width = Math.min(100, (100 * done) / total).toFixed(1) + "%";
    words.textContent = "Loading " + (done / 1048576).toFixed(1) + " MB";
  }

  function fetchWithProgress(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error("Could not load " + name + ": the server answered " + response.status + ".");
      expected[name] = Number(response.headers.get("Content-Length")) || 0;
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function (buffer) {
          received[name] = buffer.byteLength;
          showProgress();
          return new Uint8Array(buffer);
        });
      }
      var reader = response.body.getReader();
      var parts = [];
      var size = 0;
      function next() {
        return reader.read().then(function (step) {
          if (step.done) {
            var bytes = new Uint8Array(size);
            var at = 0;
            parts.forEach(function (part) { bytes.set(part, at); at += part.length; });
            return bytes;
          }
          parts.push(step.value);
          size += step.value.length;
          received[name] = size;
          showProgress();
          return next();
        });
      }
      return next();
    }, function () {
      throw new Error("Could not load " + name + ": the server cannot be reached.");
    });
  }

  if (!hasWebGL2()) {
    tamselShowProblem("This browser cannot show the game: it has no WebGL 2. Try a current browser, or turn on hardware acceleration.");
    return;
  }

  Promise.all(files.map(fetchWithProgress)).then(function (loaded) {
    words.textContent = "Starting";
    window.Module = {
      canvas: canvas,
      wasmBinary: loaded[0],
      packBytes: loaded[1],
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); },
      onAbort: function (what) {
        tamselShowProblem("The game stopped because of a fault: " + what);
      },
    };
    var script = document.createElement("script");
    script.src = "tamsel.js";
    script.onerror = function () { tamselShowProblem("Could not load tamsel.js."); };
    document.body.appendChild(script);
  }).catch(function (error) {
    tamselShowProblem(error.message);
  });
})();
