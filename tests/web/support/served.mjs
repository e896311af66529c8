// The site served and a browser launched for the tests of one file, and closed after them.
import { after, before } from "node:test";
import { launchBrowser, openPage, serveSite } from "./site.mjs";

// Registers the file's before and after; open() gives a page of its own at the site, as
// openPage does (in a context of newContext's when given one); url is the site's address.
export function servedInBrowser() {
  let site;
  let browser;
  before(async () => {
    site = await serveSite();
    browser = await launchBrowser();
  });
  after(async () => {
    await browser?.close();
    site?.stop();
  });
  return {
    open: (context) => openPage(browser, site.url, context),
    newContext: (options) => browser.newContext(options),
    get url() {
      return site.url;
    },
  };
}
