// Linked into every program of a sanitizer build, so that none needs settings in its environment.

// Only leaks inside other people's libraries belong here, each by the library's name.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";  // Its configuration, which it loads for text in an SVG.
}

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
