// The meeting of a tab's copy of the folder with the store that all tabs share, as a property:
// whatever the tabs write, remove and meet in whatever order, no file that a tab wrote is lost
// unless a tab removed it, each file holds one of the writes made to it, and once every tab has
// met the store twice they all hold what it holds.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import vm from "node:vm";
import { top } from "./support/site.mjs";

const script = readFileSync(path.join(top, "src/platform/web/page/page_folder.js"), "utf8");
// In this realm, so that what it gives compares as this realm's own arrays and maps.
vm.runInThisContext(script);
const { planMeeting } = globalThis;

// A small generator of numbers, the same for a seed on every run.
function numbers(seed) {
  let state = seed >>> 0 || 1;
  return (below) => {
    state ^= state << 13;
    state ^= state >>> 17;
    state ^= state << 5;
    return (state >>> 0) % below;
  };
}

function meet(tab, store) {
  const plan = planMeeting(tab.known, tab.files, store);
  for (const p of plan.put) store.set(p, tab.files.get(p));
  for (const p of plan.take) tab.files.set(p, store.get(p));
  for (const p of plan.removeRemote) store.delete(p);
  for (const p of plan.removeLocal) tab.files.delete(p);
  tab.known = plan.known;
  assert.deepEqual([...tab.files].sort(), [...store].sort(), "the copy and the store agree");
  assert.deepEqual([...plan.known].sort(), [...store].sort(), "and both are what is known");
}

test("tabs that meet one store lose nothing and come to hold the same folder", () => {
  const paths = ["/tessaloom/a.3do", "/tessaloom/b.3do", "/tessaloom/c.3do", "/tessaloom/d.3do"];
  for (let seed = 1; seed <= 500; seed++) {
    const next = numbers(seed);
    const store = new Map();
    const tabs = [0, 1, 2].map(() => ({ files: new Map(), known: new Map() }));
    const writes = new Map(paths.map((p) => [p, new Set()]));
    const removed = new Set();
    let clock = 0;
    for (let step = 0; step < 40; step++) {
      const tab = tabs[next(tabs.length)];
      const p = paths[next(paths.length)];
      const what = next(10);
      if (what < 5) {
        clock += 1 + next(3);
        tab.files.set(p, clock);
        writes.get(p).add(clock);
      } else if (what < 6 && tab.files.has(p)) {
        tab.files.delete(p);
        removed.add(p);
      } else {
        meet(tab, store);
      }
    }
    for (let round = 0; round < 2; round++) {
      tabs.forEach((tab) => meet(tab, store));
    }
    for (const tab of tabs) {
      assert.deepEqual([...tab.files].sort(), [...store].sort(), `seed ${seed}: all agree`);
    }
    for (const p of paths) {
      if (store.has(p)) {
        assert.ok(writes.get(p).has(store.get(p)), `seed ${seed}: ${p} holds one of its writes`);
      } else {
        assert.ok(writes.get(p).size === 0 || removed.has(p), `seed ${seed}: ${p} was lost`);
      }
    }
  }
});

test("a tab's own change wins over the store's, and a removal never takes a newer write", () => {
  const known = new Map([["/f/x", 1], ["/f/y", 1], ["/f/z", 1]]);
  const local = new Map([["/f/x", 5], ["/f/z", 1]]); // x written here, y removed here
  const remote = new Map([["/f/x", 4], ["/f/y", 3], ["/f/w", 2]]); // and elsewhere: x, y, w; z removed
  const plan = planMeeting(known, local, remote);
  assert.deepEqual(plan.put, ["/f/x"]);
  assert.deepEqual(plan.take, ["/f/w", "/f/y"]);
  assert.deepEqual(plan.removeRemote, []);
  assert.deepEqual(plan.removeLocal, ["/f/z"]);
});
