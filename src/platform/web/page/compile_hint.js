//# allFunctionsCalledOnLoad
// Put before the program's generated script (tessaloom.js). Nearly all of the runtime's functions
// run while the program starts, so the comment above has the browser compile them all as the
// script downloads, off the page's thread, and not one at a time on it as each is first called.
