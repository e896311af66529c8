"use strict";
// The program's folder in the browser: a folder of emscripten's file system kept in the
// browser's storage (IDBFS, over IndexedDB), with the examples put in on a first visit, and the
// page's list of its objects, each a download. page.js makes it before the program starts; it
// uses Module (page.js) only once the runtime has its file system.
//   tellFile(text, refused)  tells the user on the page
//   onChosen()               after a download was chosen from the list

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

  function syncFolder(populate) {
    return new Promise((resolve) => {
      Module.FS.syncfs(populate, (error) => {
        if (error) {
          warnStorage(error);
        }
        resolve();
      });
    });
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
      for (const name of (await list.text()).split("\n").filter((line) => line !== "")) {
        const path = folder + "/" + name;
        const file = await fetch("examples/" + encodeURIComponent(name));
        if (file.ok && !FS.analyzePath(path).exists) {
          FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
        }
      }
      FS.writeFile(examplesMarker, "");
      await syncFolder(false);
    } catch (error) {
      tellFile("The examples could not be fetched (" + error + ").", true);
    }
  }

  // Mounts the folder and fills it from the storage (the examples on a first visit) before the
  // program starts in it.
  function openFolder() {
    const FS = Module.FS;
    FS.mkdir(folder);
    FS.mount(FS.filesystems.IDBFS, {}, folder);
    Module.addRunDependency("folder");
    syncFolder(true)
      .then(firstVisit)
      .then(() => {
        FS.chdir(folder);
        listFolder();
        Module.removeRunDependency("folder");
      });
  }

  return {
    open: openFolder,
    list: listFolder,
    store: () => syncFolder(false).then(listFolder),
  };
}
