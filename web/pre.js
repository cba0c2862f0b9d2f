// The page around the game, run before it starts:
// - the URL's parameters are the command line the desktop binary takes: `?autoplay&lang=zh`
//   is `--autoplay --lang zh` (a parameter without a value is a switch);
// - `script=URL` fetches an automation script (relative to the page) and runs it as
//   --script; `script-text=...` gives one inline;
// - the data folder (`data-dir`, default /velkarn/data) is IndexedDB-backed and read back
//   before the game starts, so progress survives a reload (the store saves its files after
//   every commit; the log and statistics stay in memory);
// - relative output files (`--dump d.json`, `screenshot s.png`) go to /velkarn/out;
// - `window.velkarn` lets a test read what the game wrote and how the run ended.
(function () {
  var params = new URLSearchParams(location.search);
  var args = [];
  var dataDir = "/velkarn/data";
  var scriptUrl = null;
  var scriptText = null;
  var scriptPath = "/velkarn/run/script.txt";
  params.forEach(function (value, key) {
    if (key === "script") scriptUrl = value;
    else if (key === "script-text") scriptText = value;
    else if (key === "data-dir") dataDir = value;
    else {
      args.push("--" + key);
      if (value !== "") args.push(value);
    }
  });
  args.push("--data-dir", dataDir);
  if (scriptUrl !== null || scriptText !== null) args.push("--script", scriptPath);
  Module.arguments = args;

  var output = [];
  var page = (window.velkarn = {
    arguments: args,
    output: output,       // every line the game printed, stdout and stderr
    exitCode: null,       // set when the run ends
    error: null,          // why the page could not start the game
    started: false,       // main has run (the browser owns the frames from then on)
    startedAt: null,      // when, in ms of performance.now() from the page's start
    persistent: true,     // false when the saved progress could not be read (nothing is saved then)
    readText: function (path) { return FS.readFile(path, { encoding: "utf8" }); },
    readBase64: function (path) {
      var bytes = FS.readFile(path), text = "";
      for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
    exists: function (path) { try { FS.stat(path); return true; } catch (e) { return false; } },
    list: function (path) { return FS.readdir(path).filter(function (n) { return n !== "." && n !== ".."; }); },
    // How the saving of the progress stands: {asked, syncs, failures, running, again}.
    store: function () {
      var state = Module.velkarnStore || {};
      return { asked: state.asked || 0, syncs: state.syncs || 0, failures: state.failures || 0,
               running: !!state.running, again: !!state.again };
    },
  });
  Module.print = function (text) { output.push(text); console.log(text); };
  Module.printErr = function (text) { output.push(text); console.error(text); };
  Module.onVelkarnExit = function (code) { page.exitCode = code; };
  Module.onRuntimeInitialized = function () { Module.setStatus(""); };
  // The data file's loader has its own preRun already: these are added beside it.
  Module.preRun = Module.preRun || [];
  Module.postRun = Module.postRun || [];
  Module.postRun.push(function () {
    page.started = true;
    page.startedAt = performance.now();
    // A run that ended in main (a bad option, --help, a start-up that failed) set no loop
    // going: main's return is its exit code.
    if (!Browser.mainLoop.func && page.exitCode === null) page.exitCode = EXITSTATUS;
  });

  function fail(why) {
    page.error = why;
    page.exitCode = 2;
    console.error("velkarn: " + why);
    Module.setStatus(why);
  }

  function makeFolders(path) {
    var sofar = "";
    path.split("/").forEach(function (part) {
      if (!part) return;
      sofar += "/" + part;
      try { FS.mkdir(sofar); } catch (e) { /* there already */ }
    });
  }

  Module.preRun.push(function () {
    makeFolders(dataDir);
    makeFolders("/velkarn/run");
    makeFolders("/velkarn/out");
    FS.chdir("/velkarn/out");
    // Progress that cannot be read must not be written over: without IndexedDB, or when
    // reading it fails, the visit plays in memory and saves nothing (the folder is a plain
    // one), as the desktop plays a store it cannot read.
    var inMemory = function (why) {
      console.error("velkarn: the saved progress cannot be read (" + why + "); this visit keeps its progress in memory only");
      page.persistent = false;
    };
    if (typeof indexedDB === "undefined" || !indexedDB) {
      inMemory("this browser gives the page no IndexedDB");
    } else {
      FS.mount(IDBFS, {}, dataDir);
      addRunDependency("velkarn-data");
      FS.syncfs(true, function (error) {
        if (error) {
          inMemory(error);
          try { FS.unmount(dataDir); } catch (e) { console.error("velkarn: " + e); }
        }
        removeRunDependency("velkarn-data");
      });
    }
    if (scriptText !== null) FS.writeFile(scriptPath, scriptText);
    if (scriptUrl !== null) {
      addRunDependency("velkarn-script");
      fetch(scriptUrl, { cache: "no-store" })
        .then(function (response) {
          if (!response.ok) throw new Error("HTTP " + response.status);
          return response.text();
        })
        .then(function (text) {
          FS.writeFile(scriptPath, text);
          removeRunDependency("velkarn-script");
        })
        .catch(function (error) { fail("the script " + scriptUrl + " could not be fetched: " + error.message); });
    }
  });
})();
