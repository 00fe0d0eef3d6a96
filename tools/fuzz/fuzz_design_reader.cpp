// libFuzzer target: the design-file reader over any bytes.
#include "DesignFuzzing.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<int>(size));
    const QString failure = DesignFuzzing::CheckReader(bytes);
    if (!failure.isEmpty()) {
        // A failing check prints its text and aborts, which libFuzzer records as a crash, keeping
        // the input that caused it.
        std::fprintf(stderr, "%s\n", qPrintable(failure));
        std::abort();
    }
    return 0;
}
