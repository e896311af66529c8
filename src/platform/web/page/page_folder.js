"use strict";
// The program's folder in the browser: a folder of emscripten's file system kept in the
// browser's storage (IDBFS's store, over IndexedDB), with the examples put in on a first visit,
// and the page's list of its objects, each a download. page.js makes it before the program
// starts and opens it beside the program's start; it uses Module (page.js) only once the runtime
// has its file system.
//   tellFile(text, refused)  tells the user on the page
//   onChosen()               after a download was chosen from the list
//
// Every tab of a profile has its own copy of the folder and shares one store. A tab meets the
// store, under one lock for all of them, whenever its program has written a file and whenever
// another tab says it has met it: what this tab changed since it last met the store goes in,
// what others changed comes out, and nothing that either side changed is removed.

// What a meeting of a tab's copy with the store does, for every path of either: known is what
// both held when they last met, local what the copy holds now and remote what the store holds,
// each a Map of path to the time it was last written (milliseconds). A side that changed a path
// since the last meeting wins: the copy, when both did (its write is the one being kept now).
// A path is removed from a side only when the other removed it and this side left it as it was.
// Gives the paths to put into the store, to take from it, to remove from each, and what both
// then hold.
function planMeeting(known, local, remote) {
  const plan = { put: [], take: [], removeRemote: [], removeLocal: [], known: new Map() };
  const paths = new Set([...known.keys(), ...local.keys(), ...remote.keys()]);
  for (const path of paths) {
    const was = known.get(path);
    const here = local.get(path);
    const there = remote.get(path);
    const changedHere = here !== was;
    const changedThere = there !== was;
    if (changedHere && here !== undefined) {
      if (here !== there) {
        plan.put.push(path);
      }
      plan.known.set(path, here);
    } else if (changedThere && there !== undefined) {
      plan.take.push(path);
      plan.known.set(path, there);
    } else if (changedHere && there !== undefined) {
      plan.removeRemote.push(path);
    } else if (changedThere && here !== undefined) {
      plan.removeLocal.push(path);
    } else if (here !== undefined) {
      plan.known.set(path, here);
    }
  }
  // Folders before what they hold, and what they hold removed before them.
  plan.put.sort();
  plan.take.sort();
  plan.removeRemote.sort().reverse();
  plan.removeLocal.sort().reverse();
  return plan;
}

function pageFolder(tellFile, onChosen) {
  const folder = "/tessaloom";
  const examplesMarker = folder + "/.tessaloom-examples";

  function warnStorage(error) {
    tellFile(
      "This browser does not keep the folder (" + error + "): saved objects last only " +
        "until the page is closed; download them from Objects.",
      true,
    );
  }

  function objectNames() {
    let names = [];
    try {
      names = Module.FS.readdir(folder);
    } catch (error) {
      return [];
    }
    return names
      .filter((name) => !name.startsWith(".") && /\.3do/i.test(name))
      .sort((a, b) => a.toLowerCase().localeCompare(b.toLowerCase()));
  }

  function download(name) {
    let bytes;
    try {
      bytes = Module.FS.readFile(folder + "/" + name);
    } catch (error) {
      tellFile(name + " cannot be read for a download (" + error + ").", true);
      return;
    }
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  function listFolder() {
    const list = document.getElementById("folder");
    list.replaceChildren();
    for (const name of objectNames()) {
      const item = document.createElement("li");
      const link = document.createElement("a");
      link.href = "#";
      link.textContent = name;
      link.addEventListener("click", (event) => {
        event.preventDefault();
        download(name);
        onChosen();
      });
      item.appendChild(link);
      addShareButton(item, name, () => Module.FS.readFile(folder + "/" + name), tellFile);
      list.appendChild(item);
    }
  }

  // What this tab's copy and the store held when they last met.
  let known = new Map();
  // The meetings of this tab, one after another.
  let meetings = Promise.resolve();
  const news = typeof BroadcastChannel === "function" ? new BroadcastChannel(folder) : null;

  const call = (method, ...args) =>
    new Promise((resolve, reject) =>
      method(...args, (error, result) => (error ? reject(error) : resolve(result))),
    );

  function timesOf(set) {
    return new Map(Object.entries(set.entries).map(([path, e]) => [path, e.timestamp.getTime()]));
  }

  // Carries out the plan in one transaction of the store.
  async function carryOut(plan, db) {
    const IDBFS = Module.FS.filesystems.IDBFS;
    const transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
    const store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    const done = new Promise((resolve, reject) => {
      transaction.oncomplete = resolve;
      transaction.onerror = () => reject(transaction.error);
      transaction.onabort = () => reject(transaction.error);
    });
    done.catch(() => {});  // awaited below, unless a step fails first and is told instead
    for (const path of plan.put) {
      const entry = await call(IDBFS.loadLocalEntry, path);
      await call(IDBFS.storeRemoteEntry, store, path, entry);
    }
    for (const path of plan.take) {
      const entry = await call(IDBFS.loadRemoteEntry, store, path);
      await call(IDBFS.storeLocalEntry, path, entry);
    }
    for (const path of plan.removeRemote) {
      await call(IDBFS.removeRemoteEntry, store, path);
    }
    for (const path of plan.removeLocal) {
      await call(IDBFS.removeLocalEntry, path);
    }
    await done;
  }

  async function meetStore() {
    const IDBFS = Module.FS.filesystems.IDBFS;
    const mount = Module.FS.lookupPath(folder).node.mount;
    const local = await call(IDBFS.getLocalSet, mount);
    const remote = await call(IDBFS.getRemoteSet, mount);
    const plan = planMeeting(known, timesOf(local), timesOf(remote));
    await carryOut(plan, remote.db);
    known = plan.known;
    return plan.put.length + plan.removeRemote.length > 0;
  }

  // Meets the store under the lock every tab of the profile takes for it (where the browser has
  // one), after this tab's meetings before; tells the other tabs when the store changed.
  function syncFolder() {
    const meeting = meetings.then(async () => {
      try {
        const locked = navigator.locks
          ? navigator.locks.request(folder, meetStore)
          : meetStore();
        if ((await locked) && news) {
          news.postMessage("changed");
        }
      } catch (error) {
        warnStorage(error);
      }
    });
    meetings = meeting;
    return meeting;
  }

  if (news) {
    news.onmessage = () => syncFolder().then(listFolder);
  }

  // The examples come into the folder on the first visit only, so that the user's own changes
  // stay as they are.
  async function firstVisit() {
    const FS = Module.FS;
    if (FS.analyzePath(examplesMarker).exists) {
      return;
    }
    try {
      const list = await fetch("examples/index.txt");
      if (!list.ok) {
        throw new Error(list.statusText);
      }
      const names = (await list.text()).split("\n").filter((line) => line !== "");
      // Asked for all at once, one round trip in place of one each; written in the list's order
      // as before, the first failure among them ending it where it did.
      const bodies = names.map((name) =>
        fetch("examples/" + encodeURIComponent(name)).then((file) =>
          file.ok ? file.arrayBuffer() : null));
      bodies.forEach((body) => body.catch(() => {}));
      for (let i = 0; i < names.length; ++i) {
        const path = folder + "/" + names[i];
        const body = await bodies[i];
        if (body && !FS.analyzePath(path).exists) {
          FS.writeFile(path, new Uint8Array(body));
        }
      }
      FS.writeFile(examplesMarker, "");
      await syncFolder();
    } catch (error) {
      tellFile("The examples could not be fetched (" + error + ").", true);
    }
  }

  // Mounts the folder and fills it from the storage (the examples on a first visit); resolves
  // once it is the current folder, filled.
  function openFolder() {
    const FS = Module.FS;
    // A file's fsync would have IDBFS push this tab's whole copy over the store, removing what
    // other tabs put there. The folder meets the store instead once the program has written a
    // file (store, after the rename), and the fsync asks nothing of it.
    FS.filesystems.IDBFS.syncfs = (mount, populate, callback) => callback(null);
    FS.mkdir(folder);
    FS.mount(FS.filesystems.IDBFS, {}, folder);
    return syncFolder()
      .then(firstVisit)
      .then(() => {
        FS.chdir(folder);
        listFolder();
      });
  }

  return {
    open: openFolder,
    list: listFolder,
    store: () => syncFolder().then(listFolder),
  };
}
