// Timing of the clock model's calculation and of each PLL search on its most demanding series.
// Crystal arguments are in kHz; 25 MHz gives the widest MS range.

#include "KV58ConfigCLK.h"

#include <benchmark/benchmark.h>

namespace
{
KV58ConfigCLK PllModel(KV58MCUSERIALS series, double crystal, PLLCONFIGMODE mode, bool usbFromPll)
{
    KV58ConfigCLK m(series);
    m.Set_ConfigMode(mode);
    m.Set_Hext_Input_Value(crystal);
    m.Set_SYSCLKSelect(SYSCLK_PLL);
    m.Set_TO_USB_Switch(usbFromPll ? TO_USB_SWITCH_ENABLE : TO_USB_SWITCH_DISABLE);
    m.Set_HICK_TO_USB(HICK_TO_USB_DISABLE);
    return m;
}

double Crystal(const benchmark::State& state)
{
    return state.range(0) / 1000.0;
}

void BM_CalculateCLK(benchmark::State& state)
{
    KV58ConfigCLK m = PllModel(KV58F781, 12.0, PLLMODE_FLEXIBLE, true);
    m.Set_CAN2_Switch(true);
    m.Set_ToADC_Switch(true);
    for (auto _ : state) {
        m.CalculateCLK();
        benchmark::DoNotOptimize(m.Get_USBCLKValue());
    }
}

// Flexible system-clock search over the 16 FP dividers; without the USB path the oscillator
// reaches 1200 MHz on the 78x series, the widest NS ranges.
void BM_FlexibleSystemSearch_FP(benchmark::State& state)
{
    KV58ConfigCLK m = PllModel(KV58F781, Crystal(state), PLLMODE_FLEXIBLE, false);
    for (auto _ : state) {
        m.Set_SYSCLKValue(191.5);
        m.CalculateParam_From_SYSCLK();
        benchmark::DoNotOptimize(m.Get_SYSCLKValue());
    }
}

void BM_FlexibleSystemSearch_FR(benchmark::State& state)
{
    KV58ConfigCLK m = PllModel(KV58F766, Crystal(state), PLLMODE_FLEXIBLE, false);
    for (auto _ : state) {
        m.Set_SYSCLKValue(287.5);
        m.CalculateParam_From_SYSCLK();
        benchmark::DoNotOptimize(m.Get_SYSCLKValue());
    }
}

// USB search over the FR table with the 1200 MHz oscillator limit.
void BM_USBSearch_FR(benchmark::State& state)
{
    KV58ConfigCLK m = PllModel(KV58F766, Crystal(state), PLLMODE_FLEXIBLE, true);
    m.Set_USBDIV(5.0);
    for (auto _ : state) {
        m.CalculateParam_From_USBCLK();
        benchmark::DoNotOptimize(m.Get_USBCLKValue());
    }
}

// USB search on an FP series: the oscillator for FU, then FP for the system clock.
void BM_USBSearch_FP(benchmark::State& state)
{
    KV58ConfigCLK m = PllModel(KV58F781, Crystal(state), PLLMODE_FLEXIBLE, true);
    m.Set_PLL_FU(18);
    for (auto _ : state) {
        m.Set_SYSCLKValue(191.5);
        m.CalculateParam_From_USBCLK();
        benchmark::DoNotOptimize(m.Get_USBCLKValue());
    }
}

void BM_MultiplierSearch(benchmark::State& state)
{
    KV58ConfigCLK m = PllModel(KV58F712A, Crystal(state), PLLMODE_NORMAL, true);
    m.Set_USBDIV(2.5);
    for (auto _ : state) {
        m.Set_SYSCLKValue(239.9);
        m.CalculateParam_From_SYSCLK();
        benchmark::DoNotOptimize(m.Get_USBCLKValue());
    }
}

void Configure(benchmark::internal::Benchmark* b, bool crystals)
{
    if (crystals)
        b->Arg(4000)->Arg(12288)->Arg(25000);
    b->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
}
} // namespace

BENCHMARK(BM_CalculateCLK)->Apply([](benchmark::internal::Benchmark* b) { Configure(b, false); });
BENCHMARK(BM_FlexibleSystemSearch_FP)->Apply([](benchmark::internal::Benchmark* b) { Configure(b, true); });
BENCHMARK(BM_FlexibleSystemSearch_FR)->Apply([](benchmark::internal::Benchmark* b) { Configure(b, true); });
BENCHMARK(BM_USBSearch_FR)->Apply([](benchmark::internal::Benchmark* b) { Configure(b, true); });
BENCHMARK(BM_USBSearch_FP)->Apply([](benchmark::internal::Benchmark* b) { Configure(b, true); });
BENCHMARK(BM_MultiplierSearch)->Apply([](benchmark::internal::Benchmark* b) { Configure(b, true); });

BENCHMARK_MAIN();
