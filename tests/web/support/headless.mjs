// The native program run headless on a key script, in a folder holding the examples, for the
// shots the page must match.
import { execFileSync } from "node:child_process";
import {
  cpSync,
  existsSync,
  mkdtempSync,
  readdirSync,
  readFileSync,
  rmSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { top } from "./site.mjs";
import { pngPixels } from "./pixels.mjs";

// The native build's program: TESSALOOM_EXE, else where scripts/test.sh builds it.
function program() {
  if (process.env.TESSALOOM_EXE) {
    return process.env.TESSALOOM_EXE;
  }
  const built = ["build/tessaloom", "build/src/tessaloom"].map((file) => path.join(top, file));
  const found = built.find((file) => existsSync(file));
  if (!found) {
    throw new Error("no native build of tessaloom: build it with scripts/test.sh");
  }
  return found;
}

// The script's run: its shots by name, what it wrote to standard output, and its exit status
// (3 when the script ended first). The folder holds the examples and the files given (name to
// bytes).
export function runHeadless(keyFile, files = {}) {
  const folder = mkdtempSync(path.join(tmpdir(), "tessaloom-web-"));
  try {
    for (const [name, bytes] of Object.entries(files)) {
      writeFileSync(path.join(folder, name), bytes);
    }
    for (const name of readdirSync(path.join(top, "examples"))) {
      if (name.endsWith(".3do")) {
        cpSync(path.join(top, "examples", name), path.join(folder, name));
      }
    }
    let stdout = "";
    let status = 0;
    try {
      stdout = execFileSync(program(), ["--headless", "--keys", keyFile, "--shots", folder], {
        cwd: folder,
        encoding: "utf8",
        stdio: "pipe",
      });
    } catch (error) {
      if (error.status !== 3) {
        throw error;
      }
      stdout = error.stdout;
      status = error.status;
    }
    const shots = {};
    for (const name of readdirSync(folder)) {
      if (name.endsWith(".png")) {
        shots[name.slice(0, -4)] = pngPixels(path.join(folder, name));
      }
    }
    return { shots, stdout, status };
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export function headlessShots(keyFile, files = {}) {
  return runHeadless(keyFile, files).shots;
}

// The same for a script given as text.
export function runHeadlessOf(text, files = {}) {
  const folder = mkdtempSync(path.join(tmpdir(), "tessaloom-keys-"));
  try {
    const keyFile = path.join(folder, "run.keys");
    writeFileSync(keyFile, text);
    return runHeadless(keyFile, files);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

export function headlessShotsOf(text, files = {}) {
  return runHeadlessOf(text, files).shots;
}

// 3dotool of the native build, as the page's import runs it: the object file's bytes.
export function nativeImport(meshFile, options = ["--fit"]) {
  const folder = mkdtempSync(path.join(tmpdir(), "tessaloom-import-"));
  try {
    const out = path.join(folder, "out.3do");
    const tool = process.env.THREEDOTOOL_EXE || path.join(top, "build/3dotool");
    execFileSync(tool, ["import", meshFile, out, ...options], { stdio: "pipe" });
    return readFileSync(out);
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}
