// GenerateCode for the preview (MODE_CODE_VIEW) into a temporary folder, with
// every optional block of the series in use: the most work a generation does.
#include "KV58ConfigCLK.h"
#include "kv58resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace
{
// Turns on every optional block of the series and fixes the PLL dividers directly. CalculateCLK
// runs last, after every setting, so the generated code starts from values calculated on the final
// settings.
void EverythingOn(KV58ConfigCLK& m)
{
    m.Set_GenerateCodeMode(MODE_CODE_VIEW);
    m.Set_ConfigMode(PLLMODE_FLEXIBLE);
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_PLLRC(PLLRC_HEXT);
    m.Set_PLL_MS(1);
    m.Set_PLL_NS(72);
    m.Set_PLL_FR(2);
    m.Set_PLL_FP(4);
    m.Set_HEXT_DIV(2);
    m.Set_SCLKHICK_DIV(1);
    m.Set_RTC_DIV(16);
    m.Set_TO_USB_Switch(TO_USB_SWITCH_ENABLE);
    m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    m.Set_HICK_TO_SCLK(HICK_TO_SCLK_NODIV);
    m.Set_USBDIV(3.0);
    m.Set_CLKOUT_PinSelect(CLKOUTPIN_PA8);
    m.Set_CLKOUT(CLKOUT_PLL);
    m.Set_ToRTC_Switch(true);
    m.Set_RTCSEL(RTCSEL_HEXT);
    m.Set_Hext_Bypass_Value(true);
    m.Set_ToADC_Switch(true);
    m.Set_I2C1_Switch(true);
    m.Set_USART1_Switch(true);
    m.Set_USART2_Switch(true);
    m.Set_USART3_Switch(true);
    m.Set_usart2_Clock_Source(USART_CLOCK_SOURCE_LEXT);
    m.Set_I2SF5_Switch(true);
    m.Set_CAN1_Switch(true);
    m.Set_CAN2_Switch(true);
    m.Set_CAN3_Switch(true);
    m.Set_can1_Clock_Source(CAN_CLOCK_SOURCE_PLL);
    m.CalculateCLK();
}

// The model is built and configured once, outside the timed loop, so each iteration times only
// GenerateCode. The temporary folder is removed when it goes out of scope.
void GenerateFourFiles(benchmark::State& state, KV58MCUSERIALS series, const char* prefix)
{
    QTemporaryDir dir;
    KV58ConfigCLK model(series);
    EverythingOn(model);
    for (auto _ : state) {
        // The one temporary folder is passed as both destination paths; a false return marks the
        // benchmark with an error.
        if (!model.GenerateCode(dir.path(), dir.path(), QString::fromLatin1(prefix)))
            state.SkipWithError("generation failed");
    }
}
} // namespace

// Each capture pairs a series with its file prefix; the F783 is generated under the kv58f78x
// prefix.
BENCHMARK_CAPTURE(GenerateFourFiles, kv58f752, KV58F752, "kv58f752")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GenerateFourFiles, kv58f78x, KV58F783, "kv58f78x")->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    // The core application and the registered resources must exist before any benchmark runs.
    QCoreApplication app(argc, argv);
    kv58InitResources();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
