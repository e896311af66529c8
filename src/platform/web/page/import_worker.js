"use strict";
// The page's import of models, off the page's own thread: 3dotool's import (tessaloom_import.js)
// with --fit, and --reduce when asked, of each model the page sends, one at a time. Each line the
// tool writes is sent on as it comes, for the page to show the work going on; then the object
// file's bytes, or the tool's lines that say why there is none.
//   in:  { id, name, bytes, reduce }
//   out: { id, line } while it works, then { id, status, bytes, lines }
importScripts("tessaloom_import.js");

let lines = [];
let current = null;
const tool = TessaloomImport({
  print: () => {},
  printErr: (line) => {
    lines.push(line);
    if (current !== null) {
      postMessage({ id: current, line });
    }
  },
});
const folder = "/import";
const output = ".imported.3do";

async function importOne({ id, name, bytes, reduce }) {
  const module = await tool;
  if (!module.FS.analyzePath(folder).exists) {
    module.FS.mkdir(folder);
  }
  module.FS.chdir(folder);
  // The tool names the file as the user gave it; a name that reads as an option is made a path.
  const input = name.startsWith("-") ? "./" + name : name;
  lines = [];
  current = id;
  let status = 1;
  let result = null;
  try {
    module.FS.writeFile(input, bytes);
    status = module.ccall("ImportForPage", "number", ["string", "string", "number"], [
      input,
      output,
      reduce ? 1 : 0,
    ]);
    if (status === 0) {
      result = module.FS.readFile(output);
    }
  } finally {
    current = null;
    for (const file of [input, output]) {
      if (module.FS.analyzePath(file).exists) {
        module.FS.unlink(file);
      }
    }
  }
  postMessage({ id, status, bytes: result, lines });
}

let queue = Promise.resolve();
onmessage = (event) => {
  queue = queue.then(() => importOne(event.data));
};
