// Linked into every sanitized program. Leak detection stays on.

extern "C" {

/// GCC 12's runtime guesses wrongly at the bounds of a library's thread-local block, and then crashes in its leak
/// check.
const char* __asan_default_options() {
  return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
  return "print_suppressions=0";
}

/// Fontconfig keeps a few hundred bytes of its configuration for good once the content builder has drawn a text.
const char* __lsan_default_suppressions() {
  return "leak:libfontconfig";
}

/// Keeps the GL driver loaded. Once it is unloaded, what it holds looks like the leaks of an unknown module.
int dlclose(void* /*library*/) {
  return 0;
}
}
