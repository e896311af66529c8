// The page on every device: the on-screen keys of a phone, the site kept for offline use, a
// server that names the program's code wrongly, the page opened from the file system, objects
// handed on as links, and the list of what became of the files given.
import assert from "node:assert/strict";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { test } from "node:test";
import { headlessShots, headlessShotsOf, nativeImport } from "./support/headless.mjs";
import { canvasPixels, pictureDifference } from "./support/pixels.mjs";
import { dropFile, listedObjects, storedBytes } from "./support/folder.mjs";
import { top } from "./support/site.mjs";
import { servedInBrowser } from "./support/served.mjs";
import { tapKeys, typeKeys, typeKeyScript } from "./support/typist.mjs";

const served = servedInBrowser();
const example = (name) => readFileSync(path.join(top, "examples", name));
const phone = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

test("a phone's taps on the on-screen keys give the headless run's screens", async () => {
  const { page, context } = await served.open(await served.newContext(phone));
  for (const name of ["Esc", "Enter", "Space", "Backspace", "Tab", "F1", "Up", "Down", "Left",
    "Right", "PgUp", "PgDn", "Home", "End", "Ins", "Del"]) {
    assert.ok(await page.getByRole("button", { name, exact: true }).isVisible(), name);
  }
  const keys = path.join(top, "tests/web/keys/screens.keys");
  const shots = await typeKeyScript(page, keys, tapKeys(page));
  const expected = headlessShots(keys);
  for (const name of ["menu", "viewer_filled", "help", "create"]) {
    assert.equal(pictureDifference(shots[name], expected[name]), "", name);
  }
  // Upright, the screen spans the phone's width above the keys; turned, it keeps the height.
  const box = async () => page.locator("#screen").boundingBox();
  assert.ok((await box()).width >= 380, JSON.stringify(await box()));
  await page.setViewportSize({ width: 844, height: 390 });
  await page.waitForTimeout(100);
  const wide = await box();
  assert.ok(wide.height >= 300 && wide.width <= 844 - 100, JSON.stringify(wide));
  // The Keys button hides them, and the screen takes their room.
  await page.getByRole("button", { name: "Keys", exact: true }).tap();
  assert.equal(await page.locator("#touch-keys").isVisible(), false);
  await context.close();
});

test("a desktop shows no on-screen keys", async () => {
  const { page, context } = await served.open();
  assert.equal(await page.locator("#touch-keys").isVisible(), false);
  assert.equal(await page.locator("#keys-shown").isVisible(), false);
  await context.close();
});

test("after a first visit the page starts offline, its folder as it was", async () => {
  const { page, context } = await served.open();
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const listed = await listedObjects(page);
  await context.setOffline(true);
  await page.reload();
  await page.waitForFunction(() => window.tessaloom.firstFrameAt !== null);
  assert.deepEqual(await listedObjects(page), listed);
  const shots = await typeKeys(page, "<Space><wait 1><shot menu>");
  assert.equal(pictureDifference(shots.menu, headlessShotsOf("<Space><wait 1><shot menu>").menu), "");
  await context.close();
});

test("a server that does not call the program's code application/wasm still starts it", async () => {
  const context = await served.newContext();
  await context.route("**/tessaloom.wasm", async (route) => {
    const response = await route.fetch();
    const headers = { ...response.headers(), "content-type": "application/octet-stream" };
    await route.fulfill({ response, headers });
  });
  const { page } = await served.open(context);
  const shots = await typeKeys(page, "<Space><wait 1><shot menu>");
  assert.equal(pictureDifference(shots.menu, headlessShotsOf("<Space><wait 1><shot menu>").menu), "");
  await context.close();
});

test("the page opened from the file system says it must be served, and how", async () => {
  const context = await served.newContext();
  const page = await context.newPage();
  await page.goto("file://" + path.join(top, "build-web/site/index.html"));
  const notice = page.locator("#served-only");
  assert.ok(await notice.isVisible());
  assert.match(await notice.textContent(), /must be served[\s\S]*scripts\/web\.sh serve/);
  await context.close();
});

// The link the Objects list gives for an object.
async function linkOf(page, name) {
  await page.click("#objects summary");
  const button = page.getByRole("button", { name: "Copy a link to " + name, exact: true });
  await button.click();
  await page.waitForFunction(
    (label) => document.querySelector(`button[aria-label="${label}"]`).dataset.link,
    "Copy a link to " + name,
  );
  return button.getAttribute("data-link");
}

test("a shared link's object comes into another browser's folder and loads", async () => {
  const { page, context } = await served.open();
  const link = await linkOf(page, "cube.3do");
  assert.match(link, /#object=cube\.3do:[A-Za-z0-9_-]+$/);
  await context.close();

  const other = await served.newContext();
  const visitor = await other.newPage();
  await visitor.goto(link);
  await visitor.waitForFunction(() => window.tessaloom.told.length > 0);
  assert.deepEqual(await visitor.evaluate(() => window.tessaloom.told[0]), {
    text: "cube.3do is added from the link as cube-2.3do.",
    refused: false,
  });
  assert.equal(await visitor.evaluate(() => location.hash), "");
  assert.ok((await listedObjects(visitor)).includes("cube-2.3do"));
  // cube, cube-2: the second in the File List; then Display Object.
  const keys = "<Space><wait 1><Down><Enter><Down><Enter><Down><Down><Down><Down><Enter><shot viewer>";
  const shots = await typeKeys(visitor, keys);
  const expected = headlessShotsOf(keys, { "cube-2.3do": example("cube.3do") });
  assert.equal(pictureDifference(shots.viewer, expected.viewer), "");
  await other.close();
});

test("a link that carries no object is refused on the page, and nothing is added", async () => {
  const { page, context } = await served.open();
  const listed = await listedObjects(page);
  // Ten bytes, packed as a link packs them: unpacked, not an object.
  const packed = await page.evaluate(async () => {
    const out = new Blob([new Uint8Array(10)]).stream().pipeThrough(new CompressionStream("deflate-raw"));
    const bytes = new Uint8Array(await new Response(out).arrayBuffer());
    return btoa(String.fromCharCode(...bytes)).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  });
  for (const fragment of ["#object=bad.3do:!!!", "#object=bad.3do:AAAA", "#object=short.3do:" + packed]) {
    const before = await page.evaluate(() => window.tessaloom.told.length);
    await page.evaluate((hash) => (location.hash = hash), fragment);
    await page.waitForFunction((count) => window.tessaloom.told.length > count, before);
    const told = await page.evaluate((count) => window.tessaloom.told[count], before);
    assert.equal(told.refused, true, fragment);
    assert.match(told.text, /nothing was added|Nothing was added/, fragment);
  }
  assert.deepEqual(await listedObjects(page), listed);
  await context.close();
});

test("each of two files given at once is told on a line of its own, until closed", async () => {
  const { page, context } = await served.open();
  await page.setInputFiles("#take-in", [
    { name: "one.3do", mimeType: "application/octet-stream", buffer: example("cube.3do") },
    { name: "two.obj", mimeType: "application/octet-stream", buffer: Buffer.from("v 0 0 0\n") },
  ]);
  await page.waitForFunction(() => window.tessaloom.told.length >= 2);
  const lines = await page.$$eval("#told li", (items) => items.map((item) => item.textContent));
  // The object is stored by the program, the model imported beside it: either may come first.
  assert.equal(lines.length, 2);
  assert.ok(lines.includes("one.3do is stored as one.3do."), lines.join("\n"));
  assert.ok(lines.some((line) => /^3dotool: two\.obj: /.test(line)), lines.join("\n"));
  // The list lies over the stage: the screen did not move.
  const screen = await canvasPixels(page);
  assert.equal(screen.width, 640);
  await page.getByRole("button", { name: "Close", exact: true }).click();
  assert.equal(await page.locator("#told-box").isVisible(), false);
  await context.close();
});

// A sphere of many faces, as an OBJ: more than an object holds until it is simplified.
function sphereObj(rings, sides) {
  const lines = [];
  for (let r = 1; r < rings; r += 1) {
    const a = (Math.PI * r) / rings;
    for (let s = 0; s < sides; s += 1) {
      const b = (2 * Math.PI * s) / sides;
      lines.push(`v ${(Math.sin(a) * Math.cos(b)).toFixed(6)} ${Math.cos(a).toFixed(6)} ${(Math.sin(a) * Math.sin(b)).toFixed(6)}`);
    }
  }
  lines.push("v 0 1 0", "v 0 -1 0");
  const top = (rings - 1) * sides + 1;
  const at = (r, s) => (r - 1) * sides + (s % sides) + 1;
  for (let s = 0; s < sides; s += 1) {
    lines.push(`f ${top} ${at(1, s + 1)} ${at(1, s)}`, `f ${top + 1} ${at(rings - 1, s)} ${at(rings - 1, s + 1)}`);
    for (let r = 1; r < rings - 1; r += 1) {
      lines.push(`f ${at(r, s)} ${at(r, s + 1)} ${at(r + 1, s + 1)} ${at(r + 1, s)}`);
    }
  }
  return lines.join("\n") + "\n";
}

test("a model of many faces comes in through the page's worker as the desktop tool's --reduce makes it", async () => {
  const { page, context } = await served.open();
  const dir = mkdtempSync(path.join(tmpdir(), "tessaloom-sphere-"));
  const file = path.join(dir, "ball.obj");
  writeFileSync(file, sphereObj(10, 16));
  try {
    assert.deepEqual(await dropFile(page, "ball.obj", readFileSync(file)), {
      text: "ball.obj is imported as ball.3do.",
      refused: false,
    });
    assert.deepEqual(await storedBytes(page, "ball.3do"), nativeImport(file, ["--fit", "--reduce"]));
    // Without the simplification the page says how to bring it in, in its own terms.
    await page.uncheck("#reduce");
    const refused = await dropFile(page, "ball.obj", readFileSync(file));
    assert.equal(refused.refused, true);
    assert.match(refused.text, /Simplify large models/);
    assert.doesNotMatch(refused.text, /--reduce simplifies/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
  await context.close();
});

test("the site can be installed: its manifest names it, starts it standalone, with its icons", async () => {
  const { page, context } = await served.open();
  const href = await page.getAttribute('link[rel="manifest"]', "href");
  const manifest = await page.evaluate(async (url) => (await fetch(url)).json(), href);
  assert.equal(manifest.name, "Tessaloom");
  assert.equal(manifest.display, "standalone");
  assert.ok(manifest.start_url);
  const sizes = manifest.icons.map((icon) => icon.sizes);
  assert.ok(sizes.includes("192x192") && sizes.includes("512x512"), sizes.join(" "));
  for (const icon of manifest.icons) {
    const [width, height] = await page.evaluate(async (src) => {
      const bitmap = await createImageBitmap(await (await fetch(src)).blob());
      return [bitmap.width, bitmap.height];
    }, icon.src);
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
  }
  await context.close();
});
