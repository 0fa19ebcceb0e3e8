/*
 * Runs the benchmarks inside one test environment, which exists from before the first run until
 * after shutdown.
 */
#include "tests/support/Sandbox.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    const zelk::test::Environment environment;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
