#pragma once

// Names of the target firmware library that the generated code passes to its
// clock, flash, pin and power calls, one table per kind of argument. Entry 0 of
// a table is the name of the most common setting and doubles as the fallback of
// the getters of KV58ConfigCLK that read it.

extern const char* const I2SF5_CLOCK_SOURCE_Define_String[4];
extern const char* const pll_rc_State_Define_String[3];
extern const char* const pll_mult_State_Define_String[1];
extern const char* const hextdiv_State_Define_String[1];
extern const char* const pll_output_range_State_Define_String[2];
extern const char* const pll_fr_State_Define_String[6];
extern const char* const pll_fp_State_Define_String[16];
extern const char* const pll_fu_State_Define_String[7];
extern const char* const SYSCLKSelect_Define_String[3];
extern const char* const AHBDIV_Define_String[9];
extern const char* const APB1DIV_Define_String[5];
extern const char* const APB2DIV_Define_String[5];
extern const char* const APB3DIV_Define_String[5];
extern const char* const FLASHDIV_Define_String[2];
extern const char* const FLASHPSR_Define_String[8];
extern const char* const USBDIV_Define_String[17];
extern const char* const CLKOUT1_Define_String[4];
extern const char* const CLKOUT2_Define_String[8];
extern const char* const CLKOUT_Define_String[12];
// The two clock outputs by index as a template would name them; the clock-output divider call takes
// CLKOUT_INDEX_Num_String, the same names.
extern const char* const CLKOUT_INDEX_Define_String[2];
extern const char* const CLKOUT_DIV1_Define_String[5];
extern const char* const CLKOUT_DIV2_Define_String[9];
extern const char* const CLKOUT_DIV_Define_String[9];
extern const char* const crm_GPIO_clock_type_String[8];
extern const char* const crm_GPIO_type_String[8];
extern const char* const crm_GPIO_PINS_Num_String[17];
extern const char* const gpio_pins_source_type_String[16];
extern const char* const gpio_mux_sel_type_String[16];
extern const char* const CLKOUT_INDEX_Num_String[2];
extern const char* const ADCDIV_Define_String[8];
extern const char* const ERTCDIV_Define_String[30];
extern const char* const USART_CLOCK_SOURCE_Define_String[5];
extern const char* const I2C_CLOCK_SOURCE_Define_String[4];
extern const char* const CAN_CLOCK_SOURCE_Define_String[4];
extern const char* const PWC_LDO_OUTPUT_SOURCE_Define_String[4];
extern const char* const ADC_CLOCK_SOURCE_Define_String[2];
extern const char* const HEXTDIV_Define_String[6];
extern const char* const HICKDIV_Define_String[5];
