"use strict";
// Models given to the page come in through 3dotool's import in a worker of its own
// (import_worker.js), so that the page stays live however long the work takes; the worker and its
// module are fetched at the first model, the module with the model library at the first model
// of its formats. While a model is imported, its line in the list of what became of the files
// shows the tool's last step.
//   tell(text, refused, changedFolder)  tells the user on the page
//   give(bytes, name)                   hands the object file made of the model named name to
//                                       the program, which stores it in the folder

function pageImport(tell, give) {
  let worker = null;
  let count = 0;
  const working = new Map(); // id -> { name, line }

  // The tool's words of a refusal, and what the page cannot do that the desktop tool can.
  function refusal(lines) {
    // The page's own way to what the tool advises.
    const text = lines
      .join("\n")
      .replace("--reduce simplifies the model until it fits.",
        "With \"Simplify large models\" it comes in as its best 30 polygons.");
    // Without the model library's module only the project's own readers are left.
    if (/The model library could not be fetched/.test(text)) {
      return (
        text +
        "\nWithout it the page reads OBJ, OFF, STL and PLY; glTF, 3DS, Collada, FBX and the " +
        "model library's other formats need the desktop tool: " +
        "3dotool import MODEL OBJECT.3do --fit --reduce."
      );
    }
    return text;
  }

  function finish(id, message) {
    const job = working.get(id);
    working.delete(id);
    job.line.remove();
    if (message.status === 0) {
      give(message.bytes, job.name);
    } else {
      tell(refusal(message.lines) || job.name + " could not be imported.", true);
    }
  }

  function stopped(error) {
    for (const [id, job] of working) {
      job.line.remove();
      working.delete(id);
      tell(job.name + ": the import stopped (" + (error.message || "the worker failed") +
        "); nothing was added.", true);
    }
    worker.terminate();
    worker = null;
  }

  function startWorker() {
    worker = new Worker("import_worker.js");
    worker.onmessage = ({ data }) => {
      if (!working.has(data.id)) {
        return;
      }
      if (data.line !== undefined) {
        working.get(data.id).line.textContent = working.get(data.id).name + ": " + data.line;
      } else {
        finish(data.id, data);
      }
    };
    worker.onerror = (event) => {
      event.preventDefault();
      stopped(event);
    };
  }

  // Shows the model's line while it is imported.
  function workingLine(name) {
    const line = document.createElement("li");
    line.className = "working";
    line.textContent = name + ": importing…";
    document.getElementById("told").appendChild(line);
    document.getElementById("told-box").hidden = false;
    return line;
  }

  return {
    // Imports the model's bytes, with --reduce when reduce is set.
    importModel(name, bytes, reduce) {
      if (worker === null) {
        startWorker();
      }
      const id = ++count;
      working.set(id, { name, line: workingLine(name) });
      worker.postMessage({ id, name, bytes, reduce }, [bytes.buffer]);
    },
    // Whether a model is being imported.
    get busy() {
      return working.size > 0;
    },
  };
}
