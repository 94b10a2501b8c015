// Entry of the benchmark binary: registers the suites in a fixed order,
// says which peer libraries were not found, records the build and the
// peers in the run's context (the report reads them from the JSON) and
// runs Google Benchmark.
#include <cstdio>
#include <string>

#include "registry.hpp"

#if defined(TI_BENCH_HAVE_OPENCV)
#include <opencv2/core/version.hpp>
#endif
#if defined(TI_BENCH_HAVE_LEPTONICA)
#include <allheaders.h>
#endif

namespace {

void describePeers() {
#if defined(TI_BENCH_HAVE_OPENCV)
    benchmark::AddCustomContext("opencv", CV_VERSION);
#else
    std::fputs("OpenCV not found: its references are skipped\n", stderr);
    benchmark::AddCustomContext("opencv", "not found");
#endif
#if defined(TI_BENCH_HAVE_LEPTONICA)
    char* version = getLeptonicaVersion();
    benchmark::AddCustomContext("leptonica", version != nullptr ? version : "unknown");
    lept_free(version);
#else
    std::fputs("Leptonica not found: its references are skipped\n", stderr);
    benchmark::AddCustomContext("leptonica", "not found");
#endif
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    describePeers();
    benchmark::AddCustomContext("typedimage_build_type", TI_BENCH_BUILD_TYPE);
    benchmark::AddCustomContext("compiler", TI_BENCH_COMPILER);
    bench::registerFills();
    bench::registerCopies();
    bench::registerOutsideFills();
    bench::registerBinaryFills();
    bench::registerBinaryCopies();
    bench::registerPixelAccess();
    bench::registerWindowArithmetic();
    bench::registerVectors();
    bench::registerCxxVectors();
    bench::registerScaling();
    bench::registerCxxLayer();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
