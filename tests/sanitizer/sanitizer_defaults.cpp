// Built into every binary of the sanitizer build: the options its runs need, so that a report always
// points at our own code. Options given in ASAN_OPTIONS, LSAN_OPTIONS or UBSAN_OPTIONS add to these.

extern "C" {

// Without it the leak checker's own tracer can crash at exit in runs that draw every frame.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Leaks of system libraries (the desktop's D-Bus connection and the like) are not ours to mend.
const char* __lsan_default_options() { return "suppressions=" GW_LSAN_SUPPRESSIONS ":print_suppressions=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

}  // extern "C"
