// Linked into sanitized programs only. Mesa holds a few blocks in globals of its driver module. Once that is unloaded
// they look like leaks, from frames that no suppression can name; while it stays loaded they are plainly reachable.
extern "C" int dlclose(void*) { return 0; }
