// The page around the game: the runner's options from the address, the saves
// on the browser's storage, the sound after the first gesture, a hidden page
// pausing the game.
(function () {
  "use strict";
  var M = typeof Module !== "undefined" ? Module : {};

  // "?seed=3&autoplay&lang=en" -> ["--seed", "3", "--autoplay", "--lang", "en"];
  // "?autoplay=idle" -> ["--autoplay=idle"]. Options that name files have no
  // place on a page and are left out, saying so.
  var takes = {"seed": 1, "lang": 1, "autoplay-buys": 1, "games": 1, "until-seconds": 1, "size": 1};
  var flags = {"summary": 1, "fullscreen": 1};
  var args = [];
  var query = new URLSearchParams(window.location.search);
  query.forEach(function (value, key) {
    if (key === "autoplay") {
      args.push(value ? "--autoplay=" + value : "--autoplay");
    } else if (key === "fast") {
      args.push("--fast");
    } else if (key === "screenshot") {
      // Into the page's memory, for its tests to read: /shots/T.png
      args.push("--screenshot", value + ":/shots/" + value + ".png");
    } else if (key === "scene") {
      args.unshift(value);
    } else if (takes[key]) {
      args.push("--" + key, value);
    } else if (flags[key]) {
      args.push("--" + key);
    } else if (key !== "test") {
      console.warn("brindle: the page ignores the address option '" + key + "'");
    }
  });
  M["arguments"] = args;

  // The data folder lives on IndexedDB: read before the game starts, written
  // after every write of the settings store and when the page is hidden.
  var syncing = false;
  var again = false;
  M["brindleSyncs"] = 0;
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("brindle: the saves could not be written to the browser's storage: " + err);
      M["brindleSyncs"]++;
      if (again) {
        again = false;
        persist();
      }
    });
  }
  M["brindleStoreWritten"] = persist;
  M["brindleSaved"] = function () { return !syncing && !again; };
  M["preRun"] = [].concat(M["preRun"] || [], [function () {
    FS.mkdir("/shots");
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("brindle-saves");
    FS.syncfs(true, function (err) {
      if (err) console.warn("brindle: the saves could not be read from the browser's storage: " + err);
      removeRunDependency("brindle-saves");
    });
  }]);

  var started = false;
  M["onRuntimeInitialized"] = function () { started = true; };
  function hidden(yes) {
    if (started) M["_brindle_web_visibility"](yes ? 1 : 0);
    if (yes) persist();
  }
  document.addEventListener("visibilitychange", function () { hidden(document.visibilityState === "hidden"); });
  window.addEventListener("pagehide", function () { hidden(true); });

  // Browsers keep sound off until the player touches the page: the first tap,
  // click or key turns it on.
  function resumeAudio() {
    var sdl = M["SDL2"];
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state === "suspended") ctx.resume();
    if (!ctx || ctx.state !== "suspended") {
      ["pointerdown", "touchend", "keydown"].forEach(function (type) {
        window.removeEventListener(type, resumeAudio, true);
      });
    }
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    window.addEventListener(type, resumeAudio, true);
  });

  M["canvas"] = document.getElementById("canvas");
  M["print"] = function (text) { console.log(text); };
  M["printErr"] = function (text) { console.warn(text); };
  M["monitorRunDependencies"] = function (left) {
    var spin = document.getElementById("spinner");
    if (spin) spin.style.display = left ? "block" : "none";
  };
})();
