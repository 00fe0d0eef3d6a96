/*
 * The stand-in of the KV58 firmware library's clock functions, built for one
 * device family: KV58_STANDIN_DEVICE_HEADER names the family's device header
 * (<template prefix>_fwlib.h), which selects the forms of the calls. See
 * kv58_fwlib_standin.h for what the stand-in keeps and prints.
 */
#include <setjmp.h>
#include <stdio.h>
#include <string.h>

/* The library's header wants the crystal of the configuration header; each
 * design brings its own through kv58_standin_crystal(). */
#define HEXT_VALUE ((uint32_t)0)
#define HEXT_STARTUP_TIMEOUT ((uint16_t)0x3000)
#include KV58_STANDIN_DEVICE_HEADER

#include "kv58_fwlib_standin.h"

/* A wait that has polled this often is taken as never ending. */
#define KV58_STANDIN_WAIT_LIMIT 1000

/* A pin the code set up: the port and pin of gpio_init(), the port and pin of
 * gpio_pin_mux_config() and its function (port -1: no such call). */
typedef struct {
    /* port and mux_port are offsets into gpio_ports, 0 being port A; number is the pin's bit
       index, or -1 when gpio_init got other than exactly one pin. */
    int port, number;
    int mux_port, mux_number, mux;
} kv58_pin;

/* The clock tree of the design running; reset_clocks sets it before each design and print_state
   writes every field as a "key value" line. */
typedef struct {
    /* The crystal of the design and the oscillators running. */
    uint32_t crystal_hz;
    /* Each is 0 or 1; crm_clock_source_enable sets them, and the PLL counts as running only while
       its reference does too. */
    int hext_on, hick_on, lick_on, lext_on, pll_on;
    /* The PLL: its reference, the form of its configuration and its parameters
     * (the output range "-" where the form has none). */
    const char* pll_reference;
    const char* pll_form;
    const char* pll_range;
    /* pll_mult and hext_pll_divider hold the raw enumerator; pll_divider holds the divider
       resolved from the form's table. */
    int pll_mult, pll_ns, pll_ms, pll_divider, pll_fu, pllu_output, hext_pll_divider;
    /* The system clock and the dividers before it. */
    const char* sclk;
    int hick_sclk_48mhz, hext_sclk_divider, hick_sclk_divider;
    int ahb_divider, apb1_divider, apb2_divider, apb3_divider;
    /* The USB clock. */
    int usb_configured;
    const char* usb_source;
    /* A double, since the USB divider steps by 0.5. */
    double usb_divider;
    /* The clock outputs: the single one (index 0) or the two indexed ones. */
    const char* clkout[3];
    /* clkout_divider serves the one-stage divider form; divider1 and divider2 serve the two-stage
       and indexed forms. */
    int clkout_divider[3], clkout_divider1[3], clkout_divider2[3];
    /* The pin the code set up before it selected an output's source; see clkout_pin. */
    kv58_pin clkout_pin[3], pending_pin;
    /* The real-time clock. */
    const char* rtc;
    int rtc_on;
    /* The peripheral clocks. */
    int adc_on, adc_divider;
    const char* adc_source;
    const char* usart[3];
    const char* i2c1;
    const char* i2sf5;
    const char* can[3];
    /* A wait that never ended, or null. */
    const char* stuck;
    /* Consecutive polls of the current wait that found its condition holding. */
    int waited;
} kv58_clock_state;

static kv58_clock_state state;
/* main sets it before each design; an endless loop or a stuck wait jumps back through it. */
static jmp_buf design_end;

/* gpio_init and gpio_pin_mux_config take a port's index as its offset in this array, the index
   print_pin turns into a letter. */
gpio_type gpio_ports[8];

/* Prints a "call" line that ReadStates files under calls; note("crm_ahb_div_set", 1, 3, 0, 0)
   prints "call crm_ahb_div_set(3)". */
static void note(const char* call, int argument_count, int a, int b, int c)
{
    printf("call %s(", call);
    if (argument_count > 0)
        printf("%d", a);
    if (argument_count > 1)
        printf(", %d", b);
    if (argument_count > 2)
        printf(", %d", c);
    printf(")\n");
}

/* An entry of a table of values by its enumerator, 0 for one the table does not hold. */
static int value_at(const int* table, int size, int index)
{
    /* An enumerator outside the table gives 0, which then shows as a divider of 0 in the printed
       state. */
    return index >= 0 && index < size ? table[index] : 0;
}

/* The size comes from sizeof, so the macro works only on arrays declared here, not on pointers. */
#define VALUE_AT(table, index) value_at(table, (int)(sizeof(table) / sizeof(table[0])), (int)(index))

/* The name of what an enumerator stands for; "?" for a value the stand-in does not know. */
static const char* name_at(const char* const* table, int size, int index)
{
    /* The "?" reaches the printed state, where ExecutedClocks::UnknownValues looks for it. */
    return index >= 0 && index < size ? table[index] : "?";
}

#define NAME_AT(table, index) name_at(table, (int)(sizeof(table) / sizeof(table[0])), (int)(index))

/* Indexed by enumerator: 4 gives 16 and 5 gives 64, as the table holds no 32. */
static const int bus_dividers[] = {1, 2, 4, 8, 16, 64, 128, 256, 512};
static const int apb_dividers[] = {1, 2, 4, 8, 16};

/* Printed as "-" for both pins and -1 for the function. */
static const kv58_pin no_pin = {-1, -1, -1, -1, -1};

/* The output `output` takes the pin the code set up last. */
static void clkout_takes_pin(int output)
{
    /* The pending pin is cleared, so a gpio call made for a later output never reaches this one,
       and an output selected without a gpio call before it gets no pin. */
    state.clkout_pin[output] = state.pending_pin;
    state.pending_pin = no_pin;
}

/* The state after a power-on or crm_reset(): HICK drives the system clock, LICK runs. */
static void reset_clocks(void)
{
    const uint32_t crystal = state.crystal_hz;
    /* The crystal survives the clear because the wrapper sets it before the design's main, where a
       crm_reset call must not lose it. */
    memset(&state, 0, sizeof state);
    state.crystal_hz = crystal;
    state.hick_on = 1;
    state.lick_on = 1;
    state.pll_reference = "hext";
    state.pll_form = "-";
    state.pll_range = "-";
    /* Stored as an enumerator, like the value crm_hext_clock_div_set writes. */
    state.hext_pll_divider = 2;
    state.sclk = "hick";
    state.hext_sclk_divider = 1;
    state.hick_sclk_divider = 1;
    state.ahb_divider = state.apb1_divider = state.apb2_divider = state.apb3_divider = 1;
    state.usb_source = "pll";
    state.usb_divider = 1.0;
    for (int i = 0; i < 3; ++i) {
        state.clkout[i] = "-";
        state.clkout_divider[i] = state.clkout_divider1[i] = state.clkout_divider2[i] = 1;
        state.clkout_pin[i] = no_pin;
        state.usart[i] = "-";
        state.can[i] = "-";
    }
    state.pending_pin = no_pin;
    state.rtc = "-";
    state.adc_divider = 2;
    state.adc_source = "hclk";
    state.i2c1 = "-";
    state.i2sf5 = "-";
}

static int pll_reference_runs(void)
{
    /* Any reference but "hick", "hext_div" and "?" included, follows HEXT. */
    return strcmp(state.pll_reference, "hick") == 0 ? state.hick_on : state.hext_on;
}

/* ---- clock and reset manager ---- */

void crm_reset(void)
{
    note("crm_reset", 0, 0, 0, 0);
    reset_clocks();
}

void crm_clock_source_enable(crm_clock_source_type source, confirm_state new_state)
{
    note("crm_clock_source_enable", 2, source, new_state, 0);
    /* Only TRUE turns a source on; any other value turns it off. */
    const int on = new_state == TRUE;
    /* A source not listed leaves the state unchanged. */
    switch (source) {
    case CRM_CLOCK_SOURCE_HICK:
        state.hick_on = on;
        break;
    case CRM_CLOCK_SOURCE_HEXT:
        state.hext_on = on;
        break;
    case CRM_CLOCK_SOURCE_PLL:
        state.pll_on = on;
        break;
    case CRM_CLOCK_SOURCE_LEXT:
        state.lext_on = on;
        break;
    case CRM_CLOCK_SOURCE_LICK:
        state.lick_on = on;
        break;
    }
}

error_status crm_hext_stable_wait(void)
{
    /* Answers at once from whether HEXT was enabled; there is no wait to time out. */
    return state.hext_on ? SUCCESS : ERROR;
}

flag_status crm_flag_get(crm_flag_type flag)
{
    switch (flag) {
    case CRM_HICK_STABLE_FLAG:
        return state.hick_on ? SET : RESET;
    case CRM_HEXT_STABLE_FLAG:
        return state.hext_on ? SET : RESET;
    case CRM_PLL_STABLE_FLAG:
        /* The PLL is stable only while enabled with its reference running, so a design that starts
           the PLL on a HEXT it never enabled polls here until the wait limit. */
        return state.pll_on && pll_reference_runs() ? SET : RESET;
    case CRM_LEXT_STABLE_FLAG:
        return state.lext_on ? SET : RESET;
    case CRM_LICK_STABLE_FLAG:
        return state.lick_on ? SET : RESET;
    }
    /* An unlisted flag never sets, so a wait on it runs to the limit. */
    return RESET;
}

void crm_hext_bypass(confirm_state new_state)
{
    note("crm_hext_bypass", 1, new_state, 0, 0);
}

void crm_lext_bypass(confirm_state new_state)
{
    note("crm_lext_bypass", 1, new_state, 0, 0);
}

void crm_periph_clock_enable(crm_periph_clock_type value, confirm_state new_state)
{
    note("crm_periph_clock_enable", 2, value, new_state, 0);
    /* Only the ADC1 clock is tracked; other peripherals appear only in the call list. */
    if (value == CRM_ADC1_PERIPH_CLOCK)
        state.adc_on = new_state == TRUE;
}

void crm_hext_clock_div_set(crm_hext_div_type div)
{
    note("crm_hext_clock_div_set", 1, div, 0, 0);
    state.hext_pll_divider = (int)div;
}

void crm_pllu_div_set(crm_pll_fu_type div)
{
    /* By enumerator: 0 gives 11, 1 gives 12, 4 gives 16. */
    static const int fu[] = {11, 12, 13, 14, 16, 18, 20};
    note("crm_pllu_div_set", 1, div, 0, 0);
    state.pll_fu = VALUE_AT(fu, div);
}

void crm_pllu_output_set(confirm_state new_state)
{
    note("crm_pllu_output_set", 1, new_state, 0, 0);
    state.pllu_output = new_state == TRUE;
}

static const char* sclk_name(crm_sclk_type value)
{
    static const char* const names[] = {"hick", "hext", "pll"};
    return NAME_AT(names, value);
}

/* The switch takes a source only while it runs; otherwise the system clock stays. */
void crm_sysclk_switch(crm_sclk_type value)
{
    note("crm_sysclk_switch", 1, value, 0, 0);
    /* HICK and HEXT need only be on; the PLL must pass the stable-flag test. A source that does
       not run leaves sclk as it was, so a design polling the switch status waits until stuck. */
    const int runs = value == CRM_SCLK_HICK   ? state.hick_on
                     : value == CRM_SCLK_HEXT ? state.hext_on
                                              : crm_flag_get(CRM_PLL_STABLE_FLAG) == SET;
    if (runs)
        state.sclk = sclk_name(value);
}

crm_sclk_type crm_sysclk_switch_status_get(void)
{
    /* "?" reads back as HICK. */
    return strcmp(state.sclk, "pll") == 0    ? CRM_SCLK_PLL
           : strcmp(state.sclk, "hext") == 0 ? CRM_SCLK_HEXT
                                             : CRM_SCLK_HICK;
}

void crm_ahb_div_set(crm_ahb_div_type value)
{
    note("crm_ahb_div_set", 1, value, 0, 0);
    state.ahb_divider = VALUE_AT(bus_dividers, value);
}

void crm_apb1_div_set(crm_apb1_div_type value)
{
    note("crm_apb1_div_set", 1, value, 0, 0);
    state.apb1_divider = VALUE_AT(apb_dividers, value);
}

void crm_apb2_div_set(crm_apb2_div_type value)
{
    note("crm_apb2_div_set", 1, value, 0, 0);
    state.apb2_divider = VALUE_AT(apb_dividers, value);
}

void crm_apb3_div_set(crm_apb3_div_type value)
{
    note("crm_apb3_div_set", 1, value, 0, 0);
    state.apb3_divider = VALUE_AT(apb_dividers, value);
}

void crm_auto_step_mode_enable(confirm_state new_state)
{
    note("crm_auto_step_mode_enable", 1, new_state, 0, 0);
}

/* CRM_USB_DIV_1, CRM_USB_DIV_1_5, ... CRM_USB_DIV_9: 1.0 to 9.0 in steps of 0.5. */
void crm_usb_clock_div_set(crm_usb_div_type value)
{
    note("crm_usb_clock_div_set", 1, value, 0, 0);
    state.usb_configured = 1;
    /* Enumerator n gives 1 + n/2: 0 gives 1.0 and 3 gives 2.5. */
    state.usb_divider = 1.0 + 0.5 * (int)value;
}

void crm_usb_clock_source_select(crm_usb_clock_source_type value)
{
    static const char* const names[] = {"pll", "pllu", "hick"};
    note("crm_usb_clock_source_select", 1, value, 0, 0);
    state.usb_configured = 1;
    state.usb_source = NAME_AT(names, value);
}

void crm_hick_sclk_frequency_select(crm_hick_sclk_frequency_type value)
{
    note("crm_hick_sclk_frequency_select", 1, value, 0, 0);
    /* Any value other than the 48 MHz one clears the flag. */
    state.hick_sclk_48mhz = value == CRM_HICK_SCLK_48MHZ;
}

void crm_hext_sclk_div_set(crm_hext_sclk_div_type value)
{
    static const int dividers[] = {1, 2, 4, 8, 16, 32};
    note("crm_hext_sclk_div_set", 1, value, 0, 0);
    state.hext_sclk_divider = VALUE_AT(dividers, value);
}

void crm_hick_sclk_div_set(crm_hick_sclk_div_type value)
{
    note("crm_hick_sclk_div_set", 1, value, 0, 0);
    /* The HICK divider shares the APB table, 1 to 16. */
    state.hick_sclk_divider = VALUE_AT(apb_dividers, value);
}

void crm_clock_out_set(crm_clkout_select_type clkout)
{
    static const char* const names[] = {"noclk", "lick", "lext",  "hick",  "hext", "sclk",
                                        "usb",   "adc",  "pll/2", "pll/4", "pll",  "usbfs"};
    note("crm_clock_out_set", 1, clkout, 0, 0);
    state.clkout[0] = NAME_AT(names, clkout);
    /* The single output takes the pin set up before this call. */
    clkout_takes_pin(0);
}

void crm_clock_out1_set(crm_clkout1_select_type clkout)
{
    static const char* const names[] = {"hick", "lext", "hext", "pll"};
    note("crm_clock_out1_set", 1, clkout, 0, 0);
    state.clkout[1] = NAME_AT(names, clkout);
    clkout_takes_pin(1);
}

void crm_clock_out2_set(crm_clkout2_select_type clkout)
{
    static const char* const names[] = {"sclk", "hext", "pll", "usb", "hick", "adc", "lick", "lext"};
    note("crm_clock_out2_set", 1, clkout, 0, 0);
    state.clkout[2] = NAME_AT(names, clkout);
    clkout_takes_pin(2);
}

#if defined(KV58_FWLIB_CLKOUT_DIV)
void crm_clkout_div_set(crm_clkout_div_type div)
{
    note("crm_clkout_div_set", 1, div, 0, 0);
    state.clkout_divider[0] = VALUE_AT(bus_dividers, div);
}
#elif defined(KV58_FWLIB_CLKOUT_DIV_TWO_STAGE)
void crm_clkout_div_set(crm_clkout_div1_type div1, crm_clkout_div2_type div2)
{
    note("crm_clkout_div_set", 2, div1, div2, 0);
    /* div1 enumerator n divides by n + 1; div2 comes from the bus table. */
    state.clkout_divider1[0] = (int)div1 + 1;
    state.clkout_divider2[0] = VALUE_AT(bus_dividers, div2);
}
#elif defined(KV58_FWLIB_CLKOUT_DIV_INDEXED)
void crm_clkout_div_set(crm_clkout_index_type index, crm_clkout_div1_type div1, crm_clkout_div2_type div2)
{
    /* Any index but CRM_CLKOUT_INDEX_2 goes to output 1; output 0 belongs to the single-output
       form only. */
    const int output = index == CRM_CLKOUT_INDEX_2 ? 2 : 1;
    note("crm_clkout_div_set", 3, index, div1, div2);
    state.clkout_divider1[output] = (int)div1 + 1;
    state.clkout_divider2[output] = VALUE_AT(bus_dividers, div2);
}
#endif

void crm_rtc_clock_select(crm_rtc_clock_type value)
{
    static const char* const names[] = {"lick", "lext", "hext/128", "hext/32"};
    note("crm_rtc_clock_select", 1, value, 0, 0);
    state.rtc = NAME_AT(names, value);
}

void crm_rtc_clock_enable(confirm_state new_state)
{
    note("crm_rtc_clock_enable", 1, new_state, 0, 0);
    state.rtc_on = new_state == TRUE;
}

/* CRM_ERTC_CLOCK_LICK, CRM_ERTC_CLOCK_LEXT, then HEXT divided by 2 to 31. */
void crm_ertc_clock_select(crm_ertc_clock_type value)
{
    /* Static, so state.rtc still points to valid text after the return; the next HEXT choice
       overwrites it. */
    static char divided[16];
    note("crm_ertc_clock_select", 1, value, 0, 0);
    if (value == CRM_ERTC_CLOCK_LICK) {
        state.rtc = "lick";
    } else if (value == CRM_ERTC_CLOCK_LEXT) {
        state.rtc = "lext";
    } else {
        /* The enumerator is the divider itself: value 25 gives "hext/25". */
        snprintf(divided, sizeof divided, "hext/%d", (int)value);
        state.rtc = divided;
    }
}

void crm_ertc_clock_enable(confirm_state new_state)
{
    note("crm_ertc_clock_enable", 1, new_state, 0, 0);
    state.rtc_on = new_state == TRUE;
}

void crm_adc_clock_div_set(crm_adc_div_type value)
{
    /* These dividers start at 2, matching the default reset_clocks sets. */
    static const int dividers[] = {2, 3, 4, 5, 6, 8, 12, 16};
    note("crm_adc_clock_div_set", 1, value, 0, 0);
    state.adc_divider = VALUE_AT(dividers, value);
}

void crm_adc_clock_select(crm_adc_clock_source_type value)
{
    static const char* const names[] = {"hclk", "pllclk"};
    note("crm_adc_clock_select", 1, value, 0, 0);
    state.adc_source = NAME_AT(names, value);
}

void crm_i2c_clock_select(crm_i2c_type i2c, crm_i2c_clock_source_type value)
{
    static const char* const names[] = {"pclk", "sclk", "hick48", "hick"};
    note("crm_i2c_clock_select", 2, i2c, value, 0);
    /* The i2c argument is not looked at: whichever instance is named, the choice lands in i2c1. */
    state.i2c1 = NAME_AT(names, value);
}

void crm_usart_clock_select(crm_usart_type usart, crm_usart_clock_source_type value)
{
    static const char* const names[] = {"pclk", "sclk", "hick48", "lext", "hick"};
    note("crm_usart_clock_select", 2, usart, value, 0);
    /* USART instances outside 1 to 3 appear only in the call list. */
    if (usart >= CRM_USART1 && usart <= CRM_USART3)
        state.usart[usart - CRM_USART1] = NAME_AT(names, value);
}

void crm_i2sf5_clock_select(crm_i2sf5_clock_source_type value)
{
    static const char* const names[] = {"pllp", "sclk", "hick", "external"};
    note("crm_i2sf5_clock_select", 1, value, 0, 0);
    state.i2sf5 = NAME_AT(names, value);
}

void crm_can_clock_select(crm_can_type can, crm_can_clock_source_type value)
{
    static const char* const names[] = {"hext", "pll", "pclk", "pllu"};
    note("crm_can_clock_select", 2, can, value, 0);
    /* CAN instances outside 1 to 3 appear only in the call list. */
    if (can >= CRM_CAN1 && can <= CRM_CAN3)
        state.can[can - CRM_CAN1] = NAME_AT(names, value);
}

static const char* pll_reference_name(crm_pll_clock_source_type clock_source)
{
    static const char* const names[] = {"hext", "hext_div", "hick"};
    return NAME_AT(names, clock_source);
}

#if !defined(KV58_FWLIB_PLL_MULT_RANGE)
/* Shared by the forms that take ns and ms; the caller resolves the post-divider before the call. */
static void hold_flexible_pll(crm_pll_clock_source_type clock_source, uint16_t pll_ns, uint16_t pll_ms,
                              int divider)
{
    state.pll_reference = pll_reference_name(clock_source);
    state.pll_form = "flexible";
    state.pll_ns = pll_ns;
    state.pll_ms = pll_ms;
    state.pll_divider = divider;
}
#endif

#if defined(KV58_FWLIB_PLL_DUAL_MODE) || defined(KV58_FWLIB_PLL_FR)
static const int fr_dividers[] = {1, 2, 4, 8, 16, 32};
#endif

#if defined(KV58_FWLIB_PLL_MULT_RANGE)
void crm_pll_config(crm_pll_clock_source_type clock_source, crm_pll_mult_type mult,
                    crm_pll_output_range_type range)
{
    static const char* const ranges[] = {"le72", "gt72"};
    /* note takes three ints, so all three arguments are recorded. */
    note("crm_pll_config", 3, clock_source, mult, range);
    state.pll_reference = pll_reference_name(clock_source);
    state.pll_form = "multiplier";
    /* The raw enumerator is kept; no multiplier table is applied. */
    state.pll_mult = (int)mult;
    state.pll_range = NAME_AT(ranges, range);
}
#elif defined(KV58_FWLIB_PLL_DUAL_MODE)
void crm_pll_config(crm_pll_clock_source_type clock_source, crm_pll_mult_type mult)
{
    note("crm_pll_config", 2, clock_source, mult, 0);
    state.pll_reference = pll_reference_name(clock_source);
    state.pll_form = "multiplier";
    state.pll_mult = (int)mult;
}

void crm_pll_config2(crm_pll_clock_source_type clock_source, uint16_t pll_ns, uint16_t pll_ms,
                     crm_pll_fr_type pll_fr)
{
    /* The call line shows source, ns and ms; pll_fr reaches only the state. */
    note("crm_pll_config2", 3, clock_source, pll_ns, pll_ms);
    hold_flexible_pll(clock_source, pll_ns, pll_ms, VALUE_AT(fr_dividers, pll_fr));
}
#elif defined(KV58_FWLIB_PLL_FR)
void crm_pll_config(crm_pll_clock_source_type clock_source, uint16_t pll_ns, uint16_t pll_ms,
                    crm_pll_fr_type pll_fr)
{
    note("crm_pll_config", 3, clock_source, pll_ns, pll_ms);
    hold_flexible_pll(clock_source, pll_ns, pll_ms, VALUE_AT(fr_dividers, pll_fr));
}
#elif defined(KV58_FWLIB_PLL_FP)
/* CRM_PLL_FP_1, CRM_PLL_FP_2, then 4 to 30 in steps of 2. */
void crm_pll_config(crm_pll_clock_source_type clock_source, uint16_t pll_ns, uint16_t pll_ms,
                    crm_pll_fp_type pll_fp)
{
    note("crm_pll_config", 3, clock_source, pll_ns, pll_ms);
    /* CRM_PLL_FP_1 gives 1 and any other enumerator n gives 2n: 2 gives 4, 15 gives 30. */
    hold_flexible_pll(clock_source, pll_ns, pll_ms, pll_fp == CRM_PLL_FP_1 ? 1 : 2 * (int)pll_fp);
}
#endif

void system_core_clock_update(void)
{
    note("system_core_clock_update", 0, 0, 0, 0);
}

/* ---- flash, power control and general-purpose i/o: recorded only ---- */

void flash_psr_set(flash_wait_cycle_type psr)
{
    note("flash_psr_set", 1, psr, 0, 0);
}

void flash_clock_divider_set(flash_clock_divider_type div)
{
    note("flash_clock_divider_set", 1, div, 0, 0);
}

void pwc_ldo_output_voltage_set(pwc_ldo_output_voltage_type val)
{
    note("pwc_ldo_output_voltage_set", 1, val, 0, 0);
}

void pwc_battery_powered_domain_access(confirm_state new_state)
{
    note("pwc_battery_powered_domain_access", 1, new_state, 0, 0);
}

void gpio_default_para_init(gpio_init_type* gpio_init_struct)
{
    /* Zeroing leaves gpio_pins 0, so a gpio_init without pins set records pin -1. */
    memset(gpio_init_struct, 0, sizeof *gpio_init_struct);
}

void gpio_init(gpio_type* gpio_x, gpio_init_type* gpio_init_struct)
{
    note("gpio_init", 2, (int)(gpio_x - gpio_ports), (int)gpio_init_struct->gpio_pins, 0);
    state.pending_pin.port = (int)(gpio_x - gpio_ports);
    state.pending_pin.number = -1;
    /* A number is found only when exactly one of the 16 bits is set; a mask of several pins leaves
       -1, printed as "?". */
    for (int number = 0; number < 16; ++number) {
        if (gpio_init_struct->gpio_pins == (1u << number))
            state.pending_pin.number = number;
    }
}

void gpio_pin_mux_config(gpio_type* gpio_x, gpio_pins_source_type gpio_pin_source, gpio_mux_sel_type gpio_mux)
{
    note("gpio_pin_mux_config", 3, (int)(gpio_x - gpio_ports), gpio_pin_source, gpio_mux);
    /* Kept apart from gpio_init's pin, so the printed state shows both the configured pin and the
       multiplexed one. */
    state.pending_pin.mux_port = (int)(gpio_x - gpio_ports);
    state.pending_pin.mux_number = (int)gpio_pin_source;
    state.pending_pin.mux = (int)gpio_mux;
}

/* ---- the run of the designs ---- */

/* A pin as "PA9", "-" for none, "?" for pins the stand-in cannot name. */
static void print_pin(const char* key, int port, int number)
{
    /* Port 0 with number 9 prints "PA9"; a known port without a pin prints "?". */
    if (port < 0)
        printf("%s -\n", key);
    else if (number < 0)
        printf("%s ?\n", key);
    else
        printf("%s P%c%d\n", key, 'A' + port, number);
}

static void print_clkout_pin(const char* name, const kv58_pin* pin)
{
    char key[32];
    snprintf(key, sizeof key, "%s.pin", name);
    print_pin(key, pin->port, pin->number);
    snprintf(key, sizeof key, "%s.muxpin", name);
    print_pin(key, pin->mux_port, pin->mux_number);
    printf("%s.mux %d\n", name, pin->mux);
}

static void print_state(void)
{
    const kv58_clock_state* s = &state;
    printf("osc.hext %d\nosc.hick %d\nosc.lick %d\nosc.lext %d\nosc.pll %d\n", s->hext_on, s->hick_on,
           s->lick_on, s->lext_on, s->pll_on && pll_reference_runs());
    printf("crystal %lu\n", (unsigned long)s->crystal_hz);
    printf("pll.reference %s\npll.form %s\npll.mult %d\npll.range %s\npll.ns %d\npll.ms %d\npll.divider %d\n",
           s->pll_reference, s->pll_form, s->pll_mult, s->pll_range, s->pll_ns, s->pll_ms, s->pll_divider);
    printf("pll.fu %d\npllu.output %d\nhext.plldivider %d\n", s->pll_fu, s->pllu_output, s->hext_pll_divider);
    printf("sclk %s\nsclk.hick48 %d\nsclk.hextdivider %d\nsclk.hickdivider %d\n", s->sclk, s->hick_sclk_48mhz,
           s->hext_sclk_divider, s->hick_sclk_divider);
    printf("ahb.divider %d\napb1.divider %d\napb2.divider %d\napb3.divider %d\n", s->ahb_divider,
           s->apb1_divider, s->apb2_divider, s->apb3_divider);
    /* One decimal, so divider 2.5 prints "2.5" and the key's value parses back as a number. */
    printf("usb.configured %d\nusb.source %s\nusb.divider %.1f\n", s->usb_configured, s->usb_source,
           s->usb_divider);
    for (int i = 0; i < 3; ++i) {
        /* The three outputs print under "clkout", "clkout1" and "clkout2", each with the same
           suffixed keys. */
        const char* name = i == 0 ? "clkout" : i == 1 ? "clkout1" : "clkout2";
        printf("%s %s\n%s.divider %d\n%s.divider1 %d\n%s.divider2 %d\n", name, s->clkout[i], name,
               s->clkout_divider[i], name, s->clkout_divider1[i], name, s->clkout_divider2[i]);
        print_clkout_pin(name, &s->clkout_pin[i]);
    }
    printf("rtc %s\nrtc.on %d\n", s->rtc, s->rtc_on);
    printf("adc.on %d\nadc.divider %d\nadc.source %s\n", s->adc_on, s->adc_divider, s->adc_source);
    printf("usart1 %s\nusart2 %s\nusart3 %s\ni2c1 %s\ni2sf5 %s\n", s->usart[0], s->usart[1], s->usart[2],
           s->i2c1, s->i2sf5);
    printf("can1 %s\ncan2 %s\ncan3 %s\n", s->can[0], s->can[1], s->can[2]);
    /* Printed only after a stuck wait; ChipState::Stuck is empty otherwise. */
    if (s->stuck)
        printf("stuck %s\n", s->stuck);
}

void kv58_standin_crystal(uint32_t hext_hz)
{
    /* Called by each design's wrapper before its main; reset_clocks keeps the value. */
    state.crystal_hz = hext_hz;
}

void kv58_standin_endless_loop(void)
{
    /* Never returns: control goes back to main's setjmp, skipping the rest of the design. */
    longjmp(design_end, 1);
}

/* Returns holds unchanged; a false poll resets the count, so separate waits do not add up. A wait
   on the PLL flag with HEXT never started holds 1000 times in a row, then records its condition
   text and ends the design. */
int kv58_standin_wait(const char* condition, int holds)
{
    if (!holds) {
        state.waited = 0;
        return 0;
    }
    if (++state.waited >= KV58_STANDIN_WAIT_LIMIT) {
        state.stuck = condition;
        longjmp(design_end, 1);
    }
    return 1;
}

int main(void)
{
    for (int i = 0; i < kv58_standin_design_count; ++i) {
        printf("design %s\n", kv58_standin_designs[i].name);
        /* Zeroed before the reset so no earlier design's crystal carries over. */
        state.crystal_hz = 0;
        reset_clocks();
        /* setjmp gives 0 on entry and 1 after a longjmp, so the design is not run twice; the state
           is a static, so its changes survive the jump. */
        if (setjmp(design_end) == 0)
            kv58_standin_designs[i].run();
        print_state();
        /* "end" closes the design's lines; ReadStates skips it. */
        printf("end\n");
    }
    return 0;
}
