// The page's budgets, measured in Debian's chromium (scripts/web_bench.sh runs this):
//   page load to the title frame within 1 s (a first visit, fresh storage, and a return visit);
//   the .wasm under 1 MiB compressed (gzip -9; brotli for information);
//   a worst-case filled viewer frame within 1 ms, a hundredth of the viewer's wait between frames
//   (the native figure beside it: the native frame got faster, the page's is bound by the
//   browser's WebAssembly, so a ratio to it says little of the page);
//   and for information, the main thread's time while the main menu waits for a key.
// Usage: node bench.mjs NATIVE_BENCH   (the native build's tessaloom_bench)
// Exits with status 1 when a budget is missed.
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import path from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { launchBrowser, serveFolder, top } from "./support/site.mjs";
import { typeKeys, waitingForKey } from "./support/typist.mjs";

const runs = 5;
const build = path.join(top, "build-web");


const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function titleTimes(browser, url) {
  const first = [];
  const again = [];
  for (let run = 0; run < runs; run += 1) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const title = () =>
      page
        .waitForFunction(() => window.tessaloom && window.tessaloom.firstFrameAt !== null)
        .then(() => page.evaluate(() => window.tessaloom.firstFrameAt));
    await page.goto(url + "site/");
    first.push(await title());
    await page.reload();
    again.push(await title());
    await context.close();
  }
  return { first, again };
}

// Milliseconds of the main thread's time in 3 s at the main menu, by the browser's own count.
async function idleMilliseconds(browser, url) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url + "site/");
  await page.waitForFunction(() => window.tessaloom && window.tessaloom.firstFrameAt !== null);
  await typeKeys(page, "<Space><wait 1>");
  await waitingForKey(page);
  const session = await context.newCDPSession(page);
  await session.send("Performance.enable");
  const busy = async () =>
    (await session.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration")
      .value;
  const before = await busy();
  await page.waitForTimeout(3000);
  const spent = ((await busy()) - before) * 1000;
  await context.close();
  return spent;
}

async function browserFrames(browser, url) {
  const page = await browser.newPage();
  await page.goto(url + "bench/");
  await page.waitForFunction(() => window.benchLines, null, { timeout: 60000 });
  const lines = await page.evaluate(() => window.benchLines);
  await page.close();
  return Object.fromEntries(lines.map((line) => line.split(" ")).map(([n, us]) => [n, Number(us)]));
}

function nativeFrames(program) {
  const json = execFileSync(program, [
    "--benchmark_filter=RedrawFrameWorstCase",
    "--benchmark_format=json",
  ]);
  const frames = {};
  for (const result of JSON.parse(json).benchmarks) {
    frames[result.name] = result.real_time;  // microseconds, the benchmark's unit
  }
  return frames;
}

const nativeProgram = process.argv[2];
if (!nativeProgram) {
  console.error("usage: node bench.mjs NATIVE_BENCH");
  process.exit(2);
}
const wasm = readFileSync(path.join(build, "site/tessaloom.wasm"));
const gzip = gzipSync(wasm, { level: 9 }).length;
const brotli = brotliCompressSync(wasm, {
  params: { [constants.BROTLI_PARAM_QUALITY]: 11 },
}).length;

const site = await serveFolder(build);
const browser = await launchBrowser();
let missed = 0;
try {
  const native = nativeFrames(nativeProgram);
  const web = await browserFrames(browser, site.url);
  const { first, again } = await titleTimes(browser, site.url);
  const idle = await idleMilliseconds(browser, site.url);
  const kb = (bytes) => (bytes / 1024).toFixed(0) + " KiB";
  const line = (what, figure, budget, ok) => {
    console.log(`${ok ? "  " : "! "}${what}: ${figure}${budget ? `  (budget ${budget})` : ""}`);
    missed += ok ? 0 : 1;
  };
  line("tessaloom.wasm", `${kb(wasm.length)}, gzip -9 ${kb(gzip)}, brotli ${kb(brotli)}`,
    "1024 KiB compressed", gzip < 1 << 20);
  line("page load to the title frame, first visit",
    `median ${median(first).toFixed(0)} ms, slowest ${Math.max(...first).toFixed(0)} ms`,
    "1000 ms", Math.max(...first) < 1000);
  line("page load to the title frame, return visit",
    `median ${median(again).toFixed(0)} ms, slowest ${Math.max(...again).toFixed(0)} ms`,
    "1000 ms", Math.max(...again) < 1000);
  line("the main thread while the main menu waits 3 s for a key",
    `${idle.toFixed(1)} ms (${(idle / 30).toFixed(2)}%)`, "", true);
  for (const [name, us] of Object.entries(web)) {
    const ratio = us / native[name];
    const worst = name.endsWith("fill:1/parallel:1");
    line(`${name} in the browser`,
      `${us.toFixed(0)} µs, native ${native[name].toFixed(0)} µs, ${ratio.toFixed(2)}x`,
      worst ? "1 ms" : "", !worst || us <= 1000);
  }
} finally {
  await browser.close();
  site.stop();
}
process.exit(missed === 0 ? 0 : 1);
