// The served site and the browser the tests drive: scripts/web.sh serve on a free port of
// 127.0.0.1, and Debian's chromium through playwright-core.
import { spawn, execFileSync } from "node:child_process";
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

export const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../../..");

// Chromium from TESSALOOM_CHROMIUM, else the first of its names on the PATH.
export function chromiumPath() {
  if (process.env.TESSALOOM_CHROMIUM) {
    return process.env.TESSALOOM_CHROMIUM;
  }
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // not this one
    }
  }
  throw new Error("no chromium on the PATH; install it or set TESSALOOM_CHROMIUM");
}

// Starts the server; resolves to { url, stop }.
export function serveSite() {
  if (!existsSync(path.join(top, "build-web/site/tessaloom.wasm"))) {
    throw new Error("no site in build-web/site: build it with scripts/web.sh");
  }
  const server = spawn("bash", [path.join(top, "scripts/web.sh"), "serve", "0"], {
    stdio: ["ignore", "pipe", "pipe"],
  });
  return new Promise((resolve, reject) => {
    let said = "";
    const timer = setTimeout(() => reject(new Error("the server did not start: " + said)), 10000);
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const port = / port (\d+)/.exec(said);
      if (port) {
        clearTimeout(timer);
        resolve({
          url: `http://127.0.0.1:${port[1]}/`,
          stop: () => server.kill(),
        });
      }
    });
    server.stderr.on("data", (chunk) => (said += chunk));
    server.on("exit", (code) => reject(new Error(`the server ended (${code}): ${said}`)));
  });
}

// Serves any folder on a free port of 127.0.0.1, as the benchmarks serve their pages; resolves to
// { url, stop }.
export function serveFolder(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1"], {
    cwd: folder,
    stdio: ["ignore", "pipe", "ignore"],
  });
  return new Promise((resolve) => {
    let said = "";
    server.stdout.on("data", (chunk) => {
      said += chunk;
      const port = / port (\d+)/.exec(said);
      if (port) {
        resolve({ url: `http://127.0.0.1:${port[1]}/`, stop: () => server.kill() });
      }
    });
  });
}

export function launchBrowser() {
  // As root, chromium runs only without its sandbox; playwright passes --no-sandbox for it.
  return chromium.launch({ executablePath: chromiumPath(), chromiumSandbox: false });
}

// A page of its own (a fresh browser storage, as on a first visit) at the site, the program
// started.
export async function openPage(browser, url, context) {
  const own = context || (await browser.newContext({ viewport: { width: 1024, height: 800 } }));
  const page = await own.newPage();
  page.on("pageerror", (error) => console.log("page error:", error.message));
  await page.goto(url);
  await page.waitForFunction(() => window.tessaloom && window.tessaloom.firstFrameAt !== null);
  return { page, context: own };
}
