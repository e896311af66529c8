// A key script typed through the page as a person would, key by key, with the headless runs'
// meaning of <wait MS> and <shot NAME>: a key is pressed once the program has read every key
// before it; a shot is the canvas when the program next waits for a key with nothing left to
// read.
import { readFileSync } from "node:fs";
import { canvasPixels } from "./pixels.mjs";

const named = {
  enter: "Enter",
  esc: "Escape",
  backspace: "Backspace",
  tab: "Tab",
  space: " ",
  lt: "<",
  up: "ArrowUp",
  down: "ArrowDown",
  left: "ArrowLeft",
  right: "ArrowRight",
  home: "Home",
  end: "End",
  pgup: "PageUp",
  pgdn: "PageDown",
  ins: "Insert",
  del: "Delete",
};
for (let n = 1; n <= 12; n += 1) {
  named["f" + n] = "F" + n;
}

// The script's items: { key }, { wait: ms } and { shot: name }. Raw codes cannot be typed.
export function parseKeyScript(text) {
  const items = [];
  for (const rawLine of text.split("\n")) {
    const line = rawLine.replace(/^[ \t]+/, "");
    if (line.startsWith("#")) {
      continue;
    }
    for (const part of line.match(/<[^>]*>|[^<]/gu) || []) {
      if (!part.startsWith("<")) {
        items.push({ key: part });
        continue;
      }
      const body = part.slice(1, -1);
      const [word, argument] = body.split(" ");
      if (named[word.toLowerCase()] && argument === undefined) {
        items.push({ key: named[word.toLowerCase()] });
      } else if (word === "wait") {
        items.push({ wait: Number(argument) });
      } else if (word === "shot") {
        items.push({ shot: argument });
      } else {
        throw new Error(`a browser cannot type ${part}`);
      }
    }
  }
  return items;
}

// Every key typed so far has been read, as the program said at a turn it gave the browser
// since (while it is "running", between turns, its keyboard is unknown).
export function allKeysRead(page) {
  return page.waitForFunction(() => {
    const t = window.tessaloom;
    return t.queuedKeys === 0 && !t.keysWaiting && !["loading", "running"].includes(t.state);
  });
}

// The program is blocked on a key read with nothing to read.
export function waitingForKey(page) {
  return page.waitForFunction(() => {
    const t = window.tessaloom;
    return t.queuedKeys === 0 && !t.keysWaiting && t.state === "waiting";
  });
}

// The on-screen keys' names (as key scripts spell them) for the browser's key names.
const buttonNames = {
  Escape: "Esc",
  Enter: "Enter",
  " ": "Space",
  Backspace: "Backspace",
  Tab: "Tab",
  F1: "F1",
  ArrowUp: "Up",
  ArrowDown: "Down",
  ArrowLeft: "Left",
  ArrowRight: "Right",
  PageUp: "PgUp",
  PageDown: "PgDn",
  Home: "Home",
  End: "End",
  Insert: "Ins",
  Delete: "Del",
};

// Presses a key as a person on a touch screen does: a tap on its on-screen key, a letter or
// digit typed on the device's own keyboard.
export function tapKeys(page) {
  return async (key) => {
    const name = buttonNames[key];
    if (name) {
      await page.getByRole("button", { name, exact: true }).tap();
    } else {
      await page.locator("#type-in").focus();
      await page.keyboard.insertText(key);
    }
  };
}

// Types the script's text, each key by press (the keyboard's by default); resolves to its shots
// by name, each { width, height, rgba }.
export async function typeKeys(page, text, press = (key) => page.keyboard.press(key)) {
  const shots = {};
  for (const item of parseKeyScript(text)) {
    if (item.key !== undefined) {
      await allKeysRead(page);
      await press(item.key);
    } else if (item.wait !== undefined) {
      await allKeysRead(page);
      await page.waitForTimeout(item.wait);
    } else {
      await waitingForKey(page);
      shots[item.shot] = await canvasPixels(page);
    }
  }
  return shots;
}

export function typeKeyScript(page, file, press) {
  return typeKeys(page, readFileSync(file, "utf8"), press);
}
