"use strict";
// The page's import of models, off the page's own thread: 3dotool's import (tessaloom_import.js)
// with --fit, and --reduce when asked, of each model the page sends, one at a time. A model that
// module does not read goes again to the same import with the model library
// (tessaloom_import_library.js), fetched only then, since the library is most of the site's size.
// Each line the tool writes is sent on as it comes, for the page to show the work going on; then
// the object file's bytes, or the tool's lines that say why there is none.
//   in:  { id, name, bytes, reduce }
//   out: { id, line } while it works, then { id, status, bytes, lines }
importScripts("tessaloom_import.js");

let lines = [];
let current = null;
const toolLines = {
  print: () => {},
  printErr: (line) => {
    lines.push(line);
    if (current !== null) {
      postMessage({ id: current, line });
    }
  },
};
const tool = TessaloomImport(toolLines);
let libraryTool = null;
const folder = "/import";
const output = ".imported.3do";

// The import by the module given: its exit status, the object file's bytes, its lines.
async function runImport(module, { id, name, bytes, reduce }) {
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
  return { status, bytes: result, lines };
}

// Whether a glTF file (text or GLB) names Draco's compression, which is in plain text in both.
function usesDraco(bytes) {
  const name = "KHR_draco_mesh_compression";
  const text = new TextDecoder("latin1").decode(bytes.subarray(0, 1 << 20));
  return text.includes(name);
}

async function importOne(job) {
  let outcome = await runImport(await tool, job);
  const unread = outcome.lines.some((line) => /not a model this tool reads/.test(line));
  if (outcome.status !== 0 && unread) {
    try {
      if (libraryTool === null) {
        importScripts("tessaloom_import_library.js");
        libraryTool = TessaloomImportLibrary(toolLines);
      }
      outcome = await runImport(await libraryTool, job);
      if (outcome.status !== 0 && usesDraco(job.bytes)) {
        outcome.lines.push(
          "Its meshes are compressed with Draco, which the page's model library is built " +
            "without; the desktop tool reads them: 3dotool import MODEL OBJECT.3do --fit --reduce.",
        );
      }
    } catch (error) {
      libraryTool = null;
      outcome.lines.push(
        "The model library could not be fetched (" + (error.message || error) + ").",
      );
    }
  }
  postMessage({ id: job.id, ...outcome });
}

let queue = Promise.resolve();
onmessage = (event) => {
  queue = queue.then(() => importOne(event.data));
};
