// The benchmarks' entry point; each file registers its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
