// Options of the address sanitizer in the sanitize build of the tests; other builds ignore them.
//
// At exit, the leak check walks the thread-local storage of libraries that were loaded at run time, and the graphics
// driver's can leave it an entry that points nowhere, which crashes the check. The walk is left out; leak detection
// stays on.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
