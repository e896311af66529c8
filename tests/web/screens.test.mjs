// What the page shows: the title on loading, and for the keys of a key script typed through
// the page, the very pixels of the headless run's shots of the same script.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { headlessShots, runHeadlessOf } from "./support/headless.mjs";
import { canvasPixels, litPixels, pictureDifference } from "./support/pixels.mjs";
import { top } from "./support/site.mjs";
import { servedInBrowser } from "./support/served.mjs";
import { typeKeys, typeKeyScript, waitingForKey } from "./support/typist.mjs";

const served = servedInBrowser();

test("the title appears on loading", async () => {
  const { page, context } = await served.open();
  const title = await canvasPixels(page);
  assert.equal(title.width, 640);
  assert.equal(title.height, 480);
  // The word as the headless run draws it before any snow has fallen on it; the page's snow
  // falls differently (it is seeded from the clock), so only the word's own pixels count.
  const word = headlessShots(path.join(top, "tests/web/keys/title.keys")).title;
  const box = { left: 100, top: 195, right: 460, bottom: 250 };
  const missing = litPixels(word, box).filter((i) => title.rgba.readUIntBE(i * 4, 3) === 0);
  assert.ok(missing.length < 20, `${missing.length} pixels of the title are not lit`);
  await context.close();
});

test("keys typed through the page give the headless run's screens", async () => {
  const keys = path.join(top, "tests/web/keys/screens.keys");
  const expected = headlessShots(keys);
  const { page, context } = await served.open();
  const shots = await typeKeyScript(page, keys);
  for (const name of ["menu", "viewer_filled", "help", "create"]) {
    assert.ok(expected[name], `the headless run took no shot ${name}`);
    assert.equal(pictureDifference(shots[name], expected[name]), "", name);
  }
  await context.close();
});

test("Quit ends the program, and the page says so with the lines it wrote", async () => {
  const keys = "<Space><wait 1><Up><Enter>";
  const expected = runHeadlessOf(keys);
  assert.equal(expected.status, 0);
  const { page, context } = await served.open();
  await typeKeys(page, keys);
  await page.waitForFunction(() => window.tessaloom.state === "ended");
  assert.equal(await page.evaluate(() => window.tessaloom.exitStatus), 0);
  const lines = await page.evaluate(() => window.tessaloom.lines);
  assert.deepEqual(lines, expected.stdout.split("\n").slice(0, -1));
  assert.ok(await page.isVisible("text=Tessaloom has ended."));
  // The text screen the program left.
  const screen = await canvasPixels(page);
  assert.equal(litPixels(screen, { left: 0, top: 0, right: 639, bottom: 479 }).length, 0);
  await context.close();
});

test("the screen keeps the program's keys from the browser, and Shift+Tab leaves it", async () => {
  const { page, context } = await served.open();
  await typeKeys(page, "<Space><wait 1>");
  await waitingForKey(page);
  const focused = () => page.evaluate(() => document.activeElement.id);
  // Tab reads as a key (which the main menu ignores) instead of moving the focus.
  await typeKeys(page, "<Tab><PgDn><Backspace>");
  await waitingForKey(page);
  assert.equal(await focused(), "screen");
  await page.keyboard.press("Shift+Tab");
  assert.notEqual(await focused(), "screen");
  const turns = await page.evaluate(() => window.tessaloom.turns);
  await page.keyboard.press("ArrowDown");
  await page.waitForTimeout(200);
  assert.equal(await page.evaluate(() => window.tessaloom.queuedKeys), 0);
  assert.equal(await page.evaluate(() => window.tessaloom.turns), turns);
  await page.click("#screen");
  assert.equal(await focused(), "screen");
  await context.close();
});
