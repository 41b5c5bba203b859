#pragma once

/// Builds a function twice, for processors with AVX2 and FMA and for the rest; the loader picks one when the library
/// loads. ThreadSanitizer can't run that pick so early (it isn't set up yet, and the process dies before main), so
/// its builds keep the plain version alone.
#if defined(__SANITIZE_THREAD__)
#define VECTOR_CLONES
#else
#define VECTOR_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#endif
