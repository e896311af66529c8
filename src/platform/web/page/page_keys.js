"use strict";
// The PC's keys on the page, for a device without a keyboard of its own: a button for each key
// the program reads that a touch keyboard lacks, and the device's own keyboard for letters and
// digits. A tap gives the program the very key-down that a key press gives. Shown where touch is
// the primary pointer; the Keys button hides and shows them, remembered in this browser.
//   give(record)  hands a key-down ({ key, code, ctrl, alt, meta, altGraph }) to the program
//   refit()       after the keys were shown or hidden, the screen fits the stage again

function touchKeys(give, refit) {
  const panel = document.getElementById("touch-keys");
  const toggle = document.getElementById("keys-shown");
  const typeIn = document.getElementById("type-in");
  const remembered = "tessaloom-touch-keys";

  function keyDown(key, code) {
    give({ key, code, ctrl: false, alt: false, meta: false, altGraph: false });
  }

  function apply(shown) {
    panel.hidden = !shown;
    toggle.setAttribute("aria-pressed", String(shown));
    refit();
  }

  function show(shown) {
    apply(shown);
    try {
      localStorage.setItem(remembered, shown ? "shown" : "hidden");
    } catch (error) {
      // a browser that keeps nothing shows them again next time
    }
  }

  for (const button of panel.querySelectorAll("button[data-key]")) {
    // On pointerdown, so that the key comes at once and the focus stays where it was.
    button.addEventListener("pointerdown", (event) => {
      event.preventDefault();
      keyDown(button.dataset.key, button.dataset.code || button.dataset.key);
    });
    // A click without a pointer (the keyboard, a screen reader) gives the key too.
    button.addEventListener("click", (event) => {
      if (event.detail === 0) {
        keyDown(button.dataset.key, button.dataset.code || button.dataset.key);
      }
    });
  }

  // The device's keyboard types into a field that only passes what it gets on.
  typeIn.addEventListener("beforeinput", (event) => {
    event.preventDefault();
    if (event.inputType === "deleteContentBackward") {
      keyDown("Backspace", "Backspace");
    } else if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      keyDown("Enter", "Enter");
    } else if (typeof event.data === "string") {
      for (const character of event.data) {
        keyDown(character, "");
      }
    }
  });
  typeIn.addEventListener("keydown", (event) => {
    // Keys that come as key-downs rather than input: Enter and Backspace of most keyboards.
    if (event.key === "Enter" || event.key === "Backspace") {
      event.preventDefault();
      keyDown(event.key, event.key);
    }
  });

  const touchFirst = window.matchMedia("(pointer: coarse)").matches;
  toggle.hidden = !touchFirst;
  toggle.addEventListener("click", () => show(panel.hidden));
  let shown = touchFirst;
  try {
    shown = touchFirst && localStorage.getItem(remembered) !== "hidden";
  } catch (error) {
    // no storage: as on a first visit
  }
  apply(shown);
}
