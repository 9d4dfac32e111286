// A browser shows the page without its picture rather than with a broken one.
addEventListener("error", (event) => event.target.tagName === "IMG" && event.target.remove(), true);
