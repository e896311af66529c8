"use strict";
// The page around Tessaloom: it shows the program's screen on the canvas, gives it the keys and
// the files the page gets, and keeps its folder in the browser's storage (page_folder.js). The
// program calls Module.page (the web display's page.cpp); everything here runs between its turns.
// The program's code comes compiled, or on its way, from programCode (index.html's head).
//
// window.tessaloom tells automation and curious users what the program does:
//   state        "loading", then at each of the program's turns "pausing" (a timed wait),
//                "polling" (between frames of its own, asking for keys), "waiting" (blocked on a
//                key read, the keyboard empty) or "storing" (the folder, after a file was
//                replaced); "running" from its wake-up until its next turn (the runtime's own
//                waits, such as a file's flush to the storage, come between); "ended" once it
//                has ended
//   keysWaiting  keys in the program's keyboard at its last turn; queuedKeys: key-downs the page
//                holds for it
//   turns        how many turns the program has given the browser
//   firstFrameAt the moment (performance.now()) the first picture was put on the canvas
//   folderReady  the folder is filled from the browser's storage and is the program's current
//                one (the Objects list shows it)
//   told         what became of each file given to the page: { text, refused }
//   lines        the lines the program wrote; exitStatus once it has ended

var Module = (function () {
  // What the page's memory holds at once beside the program; the import has its own limits.
  const largestFile = 512 << 20;
  const screen = document.getElementById("screen");
  // Kept in memory, not on the GPU: the page only ever puts whole pictures from the program's
  // memory on it, which such a canvas takes as a plain copy, the first one sooner.
  const context = screen.getContext("2d", { alpha: false, willReadFrequently: true });
  const hint = document.getElementById("hint");
  const told = document.getElementById("told");
  const toldBox = document.getElementById("told-box");
  const keys = [];
  const files = [];
  let wake = null;
  let asleep = false; // the program has given the browser its turn and not yet been woken
  let fileCount = 0;
  let markStarted;
  const started = new Promise((resolve) => {
    markStarted = resolve;
  });
  let markShown;
  const shown = new Promise((resolve) => {
    markShown = resolve;
  });
  // The folder opens while the program starts. Until it is open the program is given no key and
  // no file, so it stays on its title screen, which reads and writes none.
  let markFolderOpen;
  const folderOpen = new Promise((resolve) => {
    markFolderOpen = resolve;
  });

  const status = {
    state: "loading",
    keysWaiting: false,
    get queuedKeys() {
      return keys.length;
    },
    turns: 0,
    firstFrameAt: null,
    folderReady: false,
    told: [],
    lines: [],
    exitStatus: null,
  };
  window.tessaloom = status;

  const keyHint =
    "Keys go to Tessaloom while its screen has the focus; Shift+Tab or a click outside it " +
    "gives them back to the browser. F5, F11 and F12 stay the browser's.";
  const clickHint = "Click the screen to type to Tessaloom.";

  // The program's code as the page's head compiles it while the page loads (index.html), made an
  // instance at once when it is ready, so that main() runs in the runtime's own start. A server
  // that does not call it application/wasm defeats that compiling: then it is compiled from its
  // bytes.
  function instantiateProgram(imports, receive) {
    const start = (module) => receive(new WebAssembly.Instance(module, imports), module);
    if (programCode.module) {
      start(programCode.module);
      return {};
    }
    programCode.compiled
      .catch(() =>
        fetch(programCode.url, { credentials: "same-origin" })
          .then((response) => response.arrayBuffer())
          .then((bytes) => WebAssembly.compile(bytes)),
      )
      .then(start)
      .catch(stopped);
    return {};
  }

  // The program's wake-up, run the way emscripten runs its own: its end by exit() is no fault.
  function resume(wakeUp) {
    asleep = false;
    status.state = "running";
    try {
      wakeUp();
    } catch (error) {
      if (!(error && error.name === "ExitStatus")) {
        throw error;
      }
    }
  }

  function newsWaiting() {
    return status.folderReady && (keys.length > 0 || files.length > 0);
  }

  function wakeProgram() {
    if (!newsWaiting()) {
      return;
    }
    const wakeUp = wake;
    wake = null;
    if (wakeUp) {
      setTimeout(() => resume(wakeUp), 0);
    }
  }

  // The largest 4:3 box that fits the stage, in whole device pixels: the 640x350 screen is
  // shown in the same shape as the 640x480 ones, as on the monitors of its time.
  function fit() {
    const stage = screen.parentElement;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.floor(Math.min(stage.clientWidth, (stage.clientHeight * 4) / 3) * ratio);
    const height = Math.floor((width * 3) / 4);
    screen.style.width = width / ratio + "px";
    screen.style.height = height / ratio + "px";
  }

  function say(line, error) {
    status.lines.push(line);
    (error ? console.warn : console.log)(line);
  }

  // Each file's result a line of its own, kept until the user closes the list.
  function tellFile(text, refused, changedFolder = !refused) {
    status.told.push({ text, refused });
    const line = document.createElement("li");
    line.textContent = text;
    line.classList.toggle("refused", refused);
    told.appendChild(line);
    toldBox.hidden = false;
    line.scrollIntoView({ block: "nearest" });
    if (changedFolder) {
      folder.list();
    }
  }

  function ended(exitStatus) {
    status.state = "ended";
    status.exitStatus = exitStatus;
    wake = null;
    document.getElementById("last-lines").textContent = status.lines.slice(-6).join("\n");
    document.getElementById("ended-text").textContent =
      exitStatus === 0
        ? "Tessaloom has ended."
        : "Tessaloom has ended with exit status " + exitStatus + ".";
    document.getElementById("ended").hidden = false;
    hint.textContent = "Reload the page to start Tessaloom again; the folder stays.";
    document.getElementById("again").focus();
  }

  function stopped(what) {
    say("Tessaloom stopped: " + what, true);
    ended(1);
  }

  // Keys that stay the browser's: reload, full screen, its tools, leaving the screen, the
  // system's own shortcuts, and Ctrl with what is not a letter (zoom).
  function browserKeeps(event) {
    if (event.key === "F5" || event.key === "F11" || event.key === "F12") {
      return true;
    }
    if (event.key === "Tab" && event.shiftKey) {
      return true;
    }
    if (event.metaKey && event.key !== "Backspace") {
      return true;
    }
    const altGraph = event.getModifierState && event.getModifierState("AltGraph");
    return event.ctrlKey && !altGraph && [...event.key].length === 1 && !/^Key[A-Z]$/.test(event.code);
  }

  function onKeyDown(event) {
    if (status.state === "ended" || browserKeeps(event)) {
      return;
    }
    event.preventDefault();
    if (event.isComposing) {
      return;
    }
    giveKey({
      key: event.key,
      code: event.code,
      ctrl: event.ctrlKey,
      alt: event.altKey,
      meta: event.metaKey,
      altGraph: Boolean(event.getModifierState && event.getModifierState("AltGraph")),
    });
  }

  // A key-down for the program, from the keyboard or the on-screen keys.
  function giveKey(record) {
    if (status.state === "ended") {
      return;
    }
    keys.push(record);
    wakeProgram();
  }

  async function takeIn(given) {
    await started;
    for (const file of given) {
      if (status.state === "ended") {
        tellFile(file.name + ": Tessaloom has ended; reload the page to add files.", true);
        continue;
      }
      if (file.size > largestFile) {
        tellFile(file.name + ": larger than " + (largestFile >> 20) + " MiB, more than this page " +
          "takes in; the desktop tool imports it.", true);
        continue;
      }
      const bytes = new Uint8Array(await file.arrayBuffer());
      if (/\.3do$/i.test(file.name)) {
        giveFile(bytes, file.name, "file");
      } else {
        imports.importModel(file.name, bytes, document.getElementById("reduce").checked);
      }
    }
  }

  // A file for the program to take into its folder, given as "file" (an object file as it came),
  // "shared" (an object that came with a link, taken only when the editor loads it) or
  // "imported" (the object the page's import made of a model).
  function giveFile(bytes, name, given) {
    // The extension stays: the import tells OBJ from OFF by it.
    const extension = (/\.[A-Za-z0-9]{1,8}$/.exec(name) || [""])[0];
    const path = "/tmp/take-in-" + ++fileCount + extension;
    Module.FS.writeFile(path, bytes);
    files.push({ path, name, given });
    wakeProgram();
  }

  function watchPage() {
    // Focused before it is fitted: the focus lays the page out, and the fitting reads that layout
    // in place of making a second one. Nothing needs scrolling into view.
    screen.focus({ preventScroll: true });
    window.addEventListener("resize", fit);
    fit();
    screen.addEventListener("keydown", onKeyDown);
    const showHint = (text) => {
      if (status.state !== "ended") {
        hint.textContent = text;
      }
    };
    screen.addEventListener("focus", () => showHint(keyHint));
    screen.addEventListener("blur", () => showHint(clickHint));
    hint.textContent = document.activeElement === screen ? keyHint : clickHint;
    const input = document.getElementById("take-in");
    input.addEventListener("change", () => {
      takeIn([...input.files]).then(() => (input.value = ""));
      screen.focus();
    });
    const stage = document.getElementById("stage");
    document.addEventListener("dragover", (event) => {
      event.preventDefault();
      stage.classList.add("dropping");
    });
    document.addEventListener("dragleave", () => stage.classList.remove("dropping"));
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      stage.classList.remove("dropping");
      takeIn([...event.dataTransfer.files]);
      screen.focus();
    });
    // The keys go back to the screen once the list of objects is closed.
    const objects = document.getElementById("objects");
    objects.addEventListener("toggle", () => {
      if (!objects.open && status.state !== "ended") {
        screen.focus();
      }
    });
    document.getElementById("again").addEventListener("click", () => location.reload());
    document.getElementById("told-close").addEventListener("click", () => {
      toldBox.hidden = true;
      told.replaceChildren();
      screen.focus();
    });
    touchKeys(giveKey, fit);
  }

  const folder = pageFolder(tellFile, () => screen.focus());
  folderOpen.then(() => {
    status.folderReady = true;
    wakeProgram();
  });
  const imports = pageImport(tellFile, (bytes, name) => giveFile(bytes, name, "imported"));
  watchPage();
  if (location.protocol === "file:") {
    // The program's code cannot be fetched from a file: say how to serve it instead.
    document.getElementById("served-only").hidden = false;
    hint.textContent = "Not served: see above.";
  } else {
    // The service worker's caching of the whole site waits for the first picture and the folder:
    // it would share the network with the program's own files and the examples.
    Promise.all([shown, folderOpen]).then(keepOffline);
    sharedObjects(started, (bytes, name) => giveFile(bytes, name, "shared"), tellFile);
  }

  return {
    print: (line) => say(line, false),
    printErr: (line) => say(line, true),
    preRun: [() => folder.open().then(markFolderOpen)],
    instantiateWasm: instantiateProgram,
    onRuntimeInitialized: () => markStarted(),
    // Also called when main returns into the browser at the program's first turn, asleep.
    quit: (exitStatus, toThrow) => {
      if (!asleep) {
        ended(exitStatus);
      }
      throw toThrow;
    },
    onAbort: stopped,
    page: {
      show(rgba, width, height) {
        if (screen.width !== width || screen.height !== height) {
          screen.width = width;
          screen.height = height;
        }
        // The picture in the program's memory, as putImageData copies it at once.
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
        context.putImageData(new ImageData(pixels, width, height), 0, 0);
        if (status.firstFrameAt === null) {
          status.firstFrameAt = performance.now();
          markShown();
        }
      },
      status(state, keysWaiting) {
        status.state = ["", "pausing", "polling", "waiting", "storing"][state];
        status.keysWaiting = keysWaiting;
        status.turns += 1;
        asleep = true;
      },
      sleep(ms, wakeUp) {
        setTimeout(() => resume(wakeUp), ms);
      },
      waitForNews(wakeUp) {
        wake = wakeUp;
        wakeProgram();
      },
      nextKey: () => (status.folderReady && keys.shift()) || null,
      nextFile: () => (status.folderReady && files.shift()) || null,
      tellFile,
      storeFolder(wakeUp) {
        folder.store().then(() => resume(wakeUp));
      },
    },
  };
})();
