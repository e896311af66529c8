// The page's load to its first lit canvas beside a minimal page that draws one canvas, each on a
// first visit (a fresh browser storage), one after the other in each round, served alike.
// Prints "RATIO OURS_MS PEER_MS" a round. Usage: node page_load.mjs BUILD_WEB ROUNDS
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { launchBrowser, serveFolder } from "../../tests/web/support/site.mjs";

const [build, rounds] = [process.argv[2], Number(process.argv[3] || 5)];
const minimal = path.join(build, "peer");
mkdirSync(minimal, { recursive: true });
writeFileSync(
  path.join(minimal, "index.html"),
  `<!doctype html><html><head><meta charset="utf-8"><title>peer</title>
<link rel="icon" href="data:,"></head><body><canvas id="c" width="640" height="350"></canvas>
<script>
  window.firstFrameAt = null;
  const c = document.getElementById("c").getContext("2d");
  c.fillStyle = "#5555ff";
  c.fillRect(0, 0, 640, 350);
  requestAnimationFrame(() => { window.firstFrameAt = performance.now(); });
</script></body></html>`,
);


async function firstFrame(browser, url, ready) {
  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(url);
  const at = await page.waitForFunction(ready).then(() => page.evaluate(ready));
  await context.close();
  return at;
}

const site = await serveFolder(build);
const browser = await launchBrowser();
try {
  for (let round = 0; round < rounds; round += 1) {
    const ours = await firstFrame(browser, site.url + "site/",
      () => window.tessaloom && window.tessaloom.firstFrameAt);
    const peer = await firstFrame(browser, site.url + "peer/", () => window.firstFrameAt);
    console.log(`${ours / peer} ${ours} ${peer}`);
  }
} finally {
  await browser.close();
  site.stop();
}
