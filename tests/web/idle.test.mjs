// The page idles while the program waits for a key: no timer wakes it, and the browser's main
// thread is all but still.
import assert from "node:assert/strict";
import { test } from "node:test";
import { servedInBrowser } from "./support/served.mjs";
import { typeKeys, waitingForKey } from "./support/typist.mjs";

const served = servedInBrowser();

// Seconds the page's main thread has been busy, by the browser's own count.
async function busySeconds(session) {
  const { metrics } = await session.send("Performance.getMetrics");
  return metrics.find((metric) => metric.name === "TaskDuration").value;
}

test("the page uses next to no CPU while the main menu waits for a key", async () => {
  const { page, context } = await served.open();
  await typeKeys(page, "<Space><wait 1>");
  await waitingForKey(page);
  const session = await context.newCDPSession(page);
  await session.send("Performance.enable");
  const turns = await page.evaluate(() => window.tessaloom.turns);
  const busyBefore = await busySeconds(session);
  const seconds = 3;
  await page.waitForTimeout(seconds * 1000);
  const busy = (await busySeconds(session)) - busyBefore;
  assert.equal(await page.evaluate(() => window.tessaloom.turns), turns, "the program woke");
  assert.ok(busy < 0.02 * seconds, `the main thread was busy ${(busy * 1000).toFixed(1)} ms`);
  await context.close();
});
