// The sanitizers' options for every test program. Their runtimes read them as
// the program starts, so a test reports leaks and undefined behaviour alike
// when CTest runs it, when CTest lists its cases and when it is run by hand;
// ASAN_OPTIONS, LSAN_OPTIONS and UBSAN_OPTIONS still add to them. A build
// without the sanitizers never calls these.

extern "C" {

const char* __asan_default_options()
{
    return "detect_leaks=1";
}

// Leaks are reported, but for what third-party libraries keep until the
// process ends.
const char* __lsan_default_options()
{
    return "suppressions='" TESSARINE_LSAN_SUPPRESSIONS "':print_suppressions=0";
}

const char* __ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

} // extern "C"
