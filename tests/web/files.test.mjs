// The page's folder: kept in the browser's storage across a reload, files given to the page by
// its button or by dropping them, meshes through 3dotool's import, and refusals told.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { headlessShotsOf, nativeImport } from "./support/headless.mjs";
import { pictureDifference } from "./support/pixels.mjs";
import { chooseFile, downloadObject, dropFile, listedObjects, storedBytes } from "./support/folder.mjs";
import { top } from "./support/site.mjs";
import { servedInBrowser } from "./support/served.mjs";
import { typeKeys, waitingForKey } from "./support/typist.mjs";

const served = servedInBrowser();

const example = (name) => readFileSync(path.join(top, "examples", name));
const examples = ["cube", "dodeca", "house", "icosa", "octa", "pyramid", "tetra"];
const start = "<Space><wait 1>";
// The File List's entry N (1 the first), loaded; then Display Object, shown filled.
const load = (entry) => "<Down><Enter>" + "<Down>".repeat(entry - 1) + "<Enter>";
const display = "<Down><Down><Down><Down><Enter><Space><shot viewer>";

test("a first visit finds the examples in the folder", async () => {
  const { page, context } = await served.open();
  assert.deepEqual(await listedObjects(page), examples.map((name) => name + ".3do"));
  await context.close();
});

test("keys typed while the folder still opens wait for it, and the File List has the examples", async () => {
  const context = await served.newContext();
  // The examples come late: the program draws its title and takes keys without them.
  let release;
  const held = new Promise((resolve) => (release = resolve));
  await context.route("**/examples/index.txt", async (route) => {
    await held;
    await route.continue();
  });
  const { page } = await served.open(context);
  await page.keyboard.press(" ");
  await page.waitForTimeout(50);
  assert.deepEqual(
    await page.evaluate(() => [window.tessaloom.folderReady, window.tessaloom.queuedKeys]),
    [false, 1],
  );
  release();
  // The last example of the File List, loaded; then Display Object.
  const keys = load(examples.length) + display;
  const shots = await typeKeys(page, "<wait 1>" + keys);
  const expected = headlessShotsOf(start + keys);
  assert.equal(pictureDifference(shots.viewer, expected.viewer), "");
  await context.close();
});

test("a saved object is stored before the program goes on, and is there after a reload", async () => {
  const { page, context } = await served.open();
  await typeKeys(page, start + load(3) + "<Down><Down><Enter>mine.3do<Enter>");
  await waitingForKey(page);
  assert.deepEqual(await storedBytes(page, "mine.3do"), example("house.3do"));

  await page.reload();
  await page.waitForFunction(() => window.tessaloom.firstFrameAt !== null);
  assert.ok((await listedObjects(page)).includes("mine.3do"));
  assert.deepEqual(await downloadObject(page, "mine.3do"), example("house.3do"));
  // cube, dodeca, house, icosa, mine: the fifth in the File List.
  const keys = start + load(5) + display;
  const shots = await typeKeys(page, keys);
  const expected = headlessShotsOf(keys, { "mine.3do": example("house.3do") });
  assert.equal(pictureDifference(shots.viewer, expected.viewer), "");
  await context.close();
});

test("two tabs keep each other's saves and files, and each sees the other's", async () => {
  const { page: first, context } = await served.open();
  const { page: second } = await served.open(context);
  await first.bringToFront();
  const save = (name) => start + load(3) + "<Down><Down><Enter>" + name + "<Enter>";
  const lists = (page, names) =>
    page.waitForFunction(
      (wanted) => {
        const listed = [...document.querySelectorAll("#folder a")].map((a) => a.textContent);
        return wanted.every((name) => listed.includes(name));
      },
      names,
    );
  await typeKeys(first, save("first.3do"));
  await waitingForKey(first);
  assert.equal((await chooseFile(first, "added.3do", example("cube.3do"))).refused, false);
  // The second tab's File List has the first's files too: added.3do now comes first, and its
  // third entry is the dodecahedron.
  await lists(second, ["added.3do", "first.3do"]);
  await second.bringToFront(); // a tab behind another has its timers slowed
  await typeKeys(second, save("second.3do"));
  await waitingForKey(second);
  for (const name of ["first.3do", "added.3do", "second.3do"]) {
    assert.ok(await storedBytes(second, name), name + " is in the store");
  }
  await lists(first, ["second.3do"]);
  await first.bringToFront();
  await first.reload();
  await first.waitForFunction(() => window.tessaloom.firstFrameAt !== null);
  const all = examples.map((name) => name + ".3do").concat(["added.3do", "first.3do", "second.3do"]);
  assert.deepEqual((await listedObjects(first)).sort(), all.sort());
  assert.deepEqual(await downloadObject(first, "first.3do"), example("house.3do"));
  assert.deepEqual(await downloadObject(first, "second.3do"), example("dodeca.3do"));
  await context.close();
});

test("an object file by the button and a dropped OBJ come into the folder", async () => {
  const { page, context } = await served.open();
  assert.deepEqual(await chooseFile(page, "mycube.3do", example("cube.3do")), {
    text: "mycube.3do is stored as mycube.3do.",
    refused: false,
  });
  const obj = path.join(top, "examples/sources/house.obj");
  // The folder has a house.3do already: nothing in it is replaced.
  assert.deepEqual(await dropFile(page, "house.obj", readFileSync(obj)), {
    text: "house.obj is imported as house-2.3do.",
    refused: false,
  });
  const imported = nativeImport(obj);
  assert.deepEqual(await storedBytes(page, "house-2.3do"), imported);
  assert.deepEqual(await downloadObject(page, "house-2.3do"), imported);
  assert.deepEqual(await downloadObject(page, "house.3do"), example("house.3do"));
  // cube, dodeca, house, house-2: the fourth in the File List.
  const keys = start + load(4) + display;
  const shots = await typeKeys(page, keys);
  const expected = headlessShotsOf(keys, { "house-2.3do": imported, "mycube.3do": example("cube.3do") });
  assert.equal(pictureDifference(shots.viewer, expected.viewer), "");
  await context.close();
});

test("a file the import refuses is told why, and nothing comes in", async () => {
  const { page, context } = await served.open();
  const cases = [
    {
      name: "broken.obj",
      bytes: "v 0 0 0\nf 1 2 3\n",
      told: "3dotool: broken.obj: line 2: point 2 does not exist (1 points read so far). Nothing was written.",
    },
    {
      name: "empty.stl",
      bytes: "solid nothing\nendsolid nothing\n",
      told:
        "3dotool: empty.stl: read 0 faces and 0 points (text STL)\n" +
        "3dotool: empty.stl: turned upright: z up\n" +
        "3dotool: empty.stl: no faces; an object of no polygons is not written. Nothing was written.",
    },
  ];
  for (const { name, bytes, told } of cases) {
    assert.deepEqual(await dropFile(page, name, Buffer.from(bytes)), { text: told, refused: true });
    assert.equal(await page.textContent("#told li:last-child"), told);
  }
  assert.deepEqual(await listedObjects(page), examples.map((name) => name + ".3do"));
  await context.close();
});

test("the page's file system creates a name only where it is free, in memory and in the folder", async () => {
  const { page, context } = await served.open();
  await page.waitForFunction(() => window.tessaloom.folderReady);
  const made = await page.evaluate(() => {
    const FS = Module.FS;
    const refusal = (make) => {
      try {
        make();
        return "made";
      } catch (error) {
        return (error instanceof Error ? "Error " : "") + error.errno;
      }
    };
    const steps = [];
    for (const top of ["/tmp/new", "/tessaloom/new"]) {
      steps.push(refusal(() => FS.mkdir(top)), refusal(() => FS.mkdir(top)));
      FS.writeFile(top + "/file", "x");
      steps.push(refusal(() => FS.mkdir(top + "/file")));
      steps.push(refusal(() => FS.symlink(top + "/file", top + "/link")));
      steps.push(refusal(() => FS.symlink(top + "/file", top + "/link")));
      FS.rename(top + "/file", top + "/moved");
      steps.push(refusal(() => FS.mkdir(top + "/file")), refusal(() => FS.mkdir(top + "/moved")));
      FS.unlink(top + "/link");
      steps.push(refusal(() => FS.mkdir(top + "/link")));
    }
    return steps;
  });
  const taken = "Error 20";
  const each = ["made", taken, taken, "made", taken, "made", taken, "made"];
  assert.deepEqual(made, [...each, ...each]);
  await context.close();
});
