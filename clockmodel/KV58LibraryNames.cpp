/*
 * Defines the name tables declared in KV58LibraryNames.h, each a fixed array of string literals
 * whose position is the setting's register code, so a code becomes a name by indexing. The array
 * sizes must match the header's declarations. The arrays carry no bounds of their own, so a caller
 * must keep each code below its table's size.
 */
#include "KV58LibraryNames.h"

// Four sources in the order PLLP, SCLK, HICK, external, so code 2 picks the HICK name.
const char* const I2SF5_CLOCK_SOURCE_Define_String[4] = {
    "CRM_I2SF5_CLOCK_SOURCE_PLLP", "CRM_I2SF5_CLOCK_SOURCE_SCLK", "CRM_I2SF5_CLOCK_SOURCE_HICK",
    "CRM_I2SF5_CLOCK_SOURCE_EXTERNAL"};
// The PLL reference: the crystal, the divided crystal or HICK, codes 0 to 2.
const char* const pll_rc_State_Define_String[3] = {"CRM_PLL_SOURCE_HEXT", "CRM_PLL_SOURCE_HEXT_DIV",
                                                   "CRM_PLL_SOURCE_HICK"};
// This table and the next each hold one stem ending in an underscore rather than complete names.
const char* const pll_mult_State_Define_String[1] = {"CRM_PLL_MULT_"};
const char* const hextdiv_State_Define_String[1] = {"CRM_HEXT_DIV_"};
// Code 0 names the range up to 72 MHz and code 1 the range above it.
const char* const pll_output_range_State_Define_String[2] = {"CRM_PLL_OUTPUT_RANGE_LE72MHZ",
                                                             "CRM_PLL_OUTPUT_RANGE_GT72MHZ"};
// Same order as KV58Dividers::kPllFr, so CodeOf(kPllFr, 8) gives 3 and selects CRM_PLL_FR_8.
const char* const pll_fr_State_Define_String[6] = {"CRM_PLL_FR_1", "CRM_PLL_FR_2",  "CRM_PLL_FR_4",
                                                   "CRM_PLL_FR_8", "CRM_PLL_FR_16", "CRM_PLL_FR_32"};
// Same order as KV58Dividers::kPllFp: after 1 the values climb by 2, so CodeOf(kPllFp, 10) is 5
// and selects CRM_PLL_FP_10.
const char* const pll_fp_State_Define_String[16] = {
    "CRM_PLL_FP_1",  "CRM_PLL_FP_2",  "CRM_PLL_FP_4",  "CRM_PLL_FP_6",  "CRM_PLL_FP_8",  "CRM_PLL_FP_10",
    "CRM_PLL_FP_12", "CRM_PLL_FP_14", "CRM_PLL_FP_16", "CRM_PLL_FP_18", "CRM_PLL_FP_20", "CRM_PLL_FP_22",
    "CRM_PLL_FP_24", "CRM_PLL_FP_26", "CRM_PLL_FP_28", "CRM_PLL_FP_30"};
// Same order as KV58Dividers::kPllFu, with 13 before 12: CodeOf(kPllFu, 12) is 2 and picks
// CRM_PLL_FU_12, not the value third in size.
const char* const pll_fu_State_Define_String[7] = {"CRM_PLL_FU_11", "CRM_PLL_FU_13", "CRM_PLL_FU_12",
                                                   "CRM_PLL_FU_14", "CRM_PLL_FU_16", "CRM_PLL_FU_18",
                                                   "CRM_PLL_FU_20"};
// Code 0 is the crystal, 1 the PLL and 2 HICK, an order unlike the PLL reference table above.
const char* const SYSCLKSelect_Define_String[3] = {"CRM_SCLK_HEXT", "CRM_SCLK_PLL", "CRM_SCLK_HICK"};
// Powers of two without 32: codes 0 to 4 run from 1 to 16, then code 5 jumps to 64, so 128 is code
// 6.
const char* const AHBDIV_Define_String[9] = {"CRM_AHB_DIV_1",   "CRM_AHB_DIV_2",   "CRM_AHB_DIV_4",
                                             "CRM_AHB_DIV_8",   "CRM_AHB_DIV_16",  "CRM_AHB_DIV_64",
                                             "CRM_AHB_DIV_128", "CRM_AHB_DIV_256", "CRM_AHB_DIV_512"};
// The three APB tables share one layout, codes 0 to 4 for divisors 1, 2, 4, 8 and 16, so the code
// is the divisor's power of two.
const char* const APB1DIV_Define_String[5] = {"CRM_APB1_DIV_1", "CRM_APB1_DIV_2", "CRM_APB1_DIV_4",
                                              "CRM_APB1_DIV_8", "CRM_APB1_DIV_16"};
const char* const APB2DIV_Define_String[5] = {"CRM_APB2_DIV_1", "CRM_APB2_DIV_2", "CRM_APB2_DIV_4",
                                              "CRM_APB2_DIV_8", "CRM_APB2_DIV_16"};
const char* const APB3DIV_Define_String[5] = {"CRM_APB3_DIV_1", "CRM_APB3_DIV_2", "CRM_APB3_DIV_4",
                                              "CRM_APB3_DIV_8", "CRM_APB3_DIV_16"};
// Code 0 divides by 2 and code 1 by 3: the code is the divisor minus 2.
const char* const FLASHDIV_Define_String[2] = {"FLASH_CLOCK_DIV_2", "FLASH_CLOCK_DIV_3"};
// Eight wait-cycle counts, where the code equals the count.
const char* const FLASHPSR_Define_String[8] = {
    "FLASH_WAIT_CYCLE_0", "FLASH_WAIT_CYCLE_1", "FLASH_WAIT_CYCLE_2", "FLASH_WAIT_CYCLE_3",
    "FLASH_WAIT_CYCLE_4", "FLASH_WAIT_CYCLE_5", "FLASH_WAIT_CYCLE_6", "FLASH_WAIT_CYCLE_7"};
// Half steps from 1 to 9, with code = (divisor − 1) × 2, so 3.5 is code 5 and 9 is the last entry,
// code 16.
const char* const USBDIV_Define_String[17] = {
    "CRM_USB_DIV_1",   "CRM_USB_DIV_1_5", "CRM_USB_DIV_2",   "CRM_USB_DIV_2_5", "CRM_USB_DIV_3",
    "CRM_USB_DIV_3_5", "CRM_USB_DIV_4",   "CRM_USB_DIV_4_5", "CRM_USB_DIV_5",   "CRM_USB_DIV_5_5",
    "CRM_USB_DIV_6",   "CRM_USB_DIV_6_5", "CRM_USB_DIV_7",   "CRM_USB_DIV_7_5", "CRM_USB_DIV_8",
    "CRM_USB_DIV_8_5", "CRM_USB_DIV_9"};
// The first output's four sources. The eight of CLKOUT2 below come in another order, so a code
// means something only against its own table.
const char* const CLKOUT1_Define_String[4] = {"CRM_CLKOUT1_HICK", "CRM_CLKOUT1_LEXT", "CRM_CLKOUT1_HEXT",
                                              "CRM_CLKOUT1_PLL"};
const char* const CLKOUT2_Define_String[8] = {"CRM_CLKOUT2_SCLK", "CRM_CLKOUT2_HEXT", "CRM_CLKOUT2_PLL",
                                              "CRM_CLKOUT2_USB",  "CRM_CLKOUT2_HICK", "CRM_CLKOUT2_ADC",
                                              "CRM_CLKOUT2_LICK", "CRM_CLKOUT2_LEXT"};
// Twelve sources with code 0 for no clock, and the PLL halved and quartered at codes 8 and 9 ahead
// of the whole PLL at 10.
const char* const CLKOUT_Define_String[12] = {
    "CRM_CLKOUT_NOCLK",     "CRM_CLKOUT_LICK",      "CRM_CLKOUT_LEXT", "CRM_CLKOUT_HICK",
    "CRM_CLKOUT_HEXT",      "CRM_CLKOUT_SCLK",      "CRM_CLKOUT_USB",  "CRM_CLKOUT_ADC",
    "CRM_CLKOUT_PLL_DIV_2", "CRM_CLKOUT_PLL_DIV_4", "CRM_CLKOUT_PLL",  "CRM_CLKOUT_USBFS"};
const char* const CLKOUT_INDEX_Define_String[2] = {"CRM_CLKOUT_INDEX_1", "CRM_CLKOUT_INDEX_2"};
// Divisors 1 to 5 in step: the code is the divisor minus 1.
const char* const CLKOUT_DIV1_Define_String[5] = {
    "CRM_CLKOUT_DIV1_1", "CRM_CLKOUT_DIV1_2", "CRM_CLKOUT_DIV1_3", "CRM_CLKOUT_DIV1_4", "CRM_CLKOUT_DIV1_5"};
// This table and the next follow the AHB layout without 32, so 64 is code 5 and 512 is code 8.
const char* const CLKOUT_DIV2_Define_String[9] = {
    "CRM_CLKOUT_DIV2_1",   "CRM_CLKOUT_DIV2_2",   "CRM_CLKOUT_DIV2_4",
    "CRM_CLKOUT_DIV2_8",   "CRM_CLKOUT_DIV2_16",  "CRM_CLKOUT_DIV2_64",
    "CRM_CLKOUT_DIV2_128", "CRM_CLKOUT_DIV2_256", "CRM_CLKOUT_DIV2_512"};
const char* const CLKOUT_DIV_Define_String[9] = {
    "CRM_CLKOUT_DIV_1",  "CRM_CLKOUT_DIV_2",   "CRM_CLKOUT_DIV_4",   "CRM_CLKOUT_DIV_8",  "CRM_CLKOUT_DIV_16",
    "CRM_CLKOUT_DIV_64", "CRM_CLKOUT_DIV_128", "CRM_CLKOUT_DIV_256", "CRM_CLKOUT_DIV_512"};
// Shares its order with crm_GPIO_type_String, so code 3 names port D in both.
const char* const crm_GPIO_clock_type_String[8] = {
    "CRM_GPIOA_PERIPH_CLOCK", "CRM_GPIOB_PERIPH_CLOCK", "CRM_GPIOC_PERIPH_CLOCK", "CRM_GPIOD_PERIPH_CLOCK",
    "CRM_GPIOE_PERIPH_CLOCK", "CRM_GPIOF_PERIPH_CLOCK", "CRM_GPIOG_PERIPH_CLOCK", "CRM_GPIOH_PERIPH_CLOCK"};
const char* const crm_GPIO_type_String[8] = {"GPIOA", "GPIOB", "GPIOC", "GPIOD",
                                             "GPIOE", "GPIOF", "GPIOG", "GPIOH"};
// Pins 0 to 15 at their own number, then the all-pins name at code 16, one past the last pin.
const char* const crm_GPIO_PINS_Num_String[17] = {
    "GPIO_PINS_0",  "GPIO_PINS_1",  "GPIO_PINS_2",  "GPIO_PINS_3",  "GPIO_PINS_4",  "GPIO_PINS_5",
    "GPIO_PINS_6",  "GPIO_PINS_7",  "GPIO_PINS_8",  "GPIO_PINS_9",  "GPIO_PINS_10", "GPIO_PINS_11",
    "GPIO_PINS_12", "GPIO_PINS_13", "GPIO_PINS_14", "GPIO_PINS_15", "GPIO_PINS_ALL"};
// Sixteen pin-source names with no all-pins entry: the code is the pin number.
const char* const gpio_pins_source_type_String[16] = {
    "GPIO_PINS_SOURCE0",  "GPIO_PINS_SOURCE1",  "GPIO_PINS_SOURCE2",  "GPIO_PINS_SOURCE3",
    "GPIO_PINS_SOURCE4",  "GPIO_PINS_SOURCE5",  "GPIO_PINS_SOURCE6",  "GPIO_PINS_SOURCE7",
    "GPIO_PINS_SOURCE8",  "GPIO_PINS_SOURCE9",  "GPIO_PINS_SOURCE10", "GPIO_PINS_SOURCE11",
    "GPIO_PINS_SOURCE12", "GPIO_PINS_SOURCE13", "GPIO_PINS_SOURCE14", "GPIO_PINS_SOURCE15"};
// Mux functions 0 to 15: the code is the function number.
const char* const gpio_mux_sel_type_String[16] = {"GPIO_MUX_0",  "GPIO_MUX_1",  "GPIO_MUX_2",  "GPIO_MUX_3",
                                                  "GPIO_MUX_4",  "GPIO_MUX_5",  "GPIO_MUX_6",  "GPIO_MUX_7",
                                                  "GPIO_MUX_8",  "GPIO_MUX_9",  "GPIO_MUX_10", "GPIO_MUX_11",
                                                  "GPIO_MUX_12", "GPIO_MUX_13", "GPIO_MUX_14", "GPIO_MUX_15"};
const char* const CLKOUT_INDEX_Num_String[2] = {"CRM_CLKOUT_INDEX_1", "CRM_CLKOUT_INDEX_2"};
// Divisors 2, 3, 4, 5, 6, 8, 12 and 16, in step only up to 6: 8 is code 5 and 16 is code 7.
const char* const ADCDIV_Define_String[8] = {"CRM_ADC_DIV_2",  "CRM_ADC_DIV_3", "CRM_ADC_DIV_4",
                                             "CRM_ADC_DIV_5",  "CRM_ADC_DIV_6", "CRM_ADC_DIV_8",
                                             "CRM_ADC_DIV_12", "CRM_ADC_DIV_16"};
// Crystal divisors 2 to 31 in step: the code is the divisor minus 2, so divide-by-31 is code 29.
const char* const ERTCDIV_Define_String[30] = {
    "CRM_ERTC_CLOCK_HEXT_DIV_2",  "CRM_ERTC_CLOCK_HEXT_DIV_3",  "CRM_ERTC_CLOCK_HEXT_DIV_4",
    "CRM_ERTC_CLOCK_HEXT_DIV_5",  "CRM_ERTC_CLOCK_HEXT_DIV_6",  "CRM_ERTC_CLOCK_HEXT_DIV_7",
    "CRM_ERTC_CLOCK_HEXT_DIV_8",  "CRM_ERTC_CLOCK_HEXT_DIV_9",  "CRM_ERTC_CLOCK_HEXT_DIV_10",
    "CRM_ERTC_CLOCK_HEXT_DIV_11", "CRM_ERTC_CLOCK_HEXT_DIV_12", "CRM_ERTC_CLOCK_HEXT_DIV_13",
    "CRM_ERTC_CLOCK_HEXT_DIV_14", "CRM_ERTC_CLOCK_HEXT_DIV_15", "CRM_ERTC_CLOCK_HEXT_DIV_16",
    "CRM_ERTC_CLOCK_HEXT_DIV_17", "CRM_ERTC_CLOCK_HEXT_DIV_18", "CRM_ERTC_CLOCK_HEXT_DIV_19",
    "CRM_ERTC_CLOCK_HEXT_DIV_20", "CRM_ERTC_CLOCK_HEXT_DIV_21", "CRM_ERTC_CLOCK_HEXT_DIV_22",
    "CRM_ERTC_CLOCK_HEXT_DIV_23", "CRM_ERTC_CLOCK_HEXT_DIV_24", "CRM_ERTC_CLOCK_HEXT_DIV_25",
    "CRM_ERTC_CLOCK_HEXT_DIV_26", "CRM_ERTC_CLOCK_HEXT_DIV_27", "CRM_ERTC_CLOCK_HEXT_DIV_28",
    "CRM_ERTC_CLOCK_HEXT_DIV_29", "CRM_ERTC_CLOCK_HEXT_DIV_30", "CRM_ERTC_CLOCK_HEXT_DIV_31"};
// The I2C table below has the same first three sources but no LEXT, so HICK is code 3 there and
// code 4 here.
const char* const USART_CLOCK_SOURCE_Define_String[5] = {
    "CRM_USART_CLOCK_SOURCE_PCLK", "CRM_USART_CLOCK_SOURCE_SCLK", "CRM_USART_CLOCK_SOURCE_HICK48",
    "CRM_USART_CLOCK_SOURCE_LEXT", "CRM_USART_CLOCK_SOURCE_HICK"};
const char* const I2C_CLOCK_SOURCE_Define_String[4] = {
    "CRM_I2C_CLOCK_SOURCE_PCLK", "CRM_I2C_CLOCK_SOURCE_SCLK", "CRM_I2C_CLOCK_SOURCE_HICK48",
    "CRM_I2C_CLOCK_SOURCE_HICK"};
// Code 1 names the PLL and code 3 PLLU; the crystal and PCLK take codes 0 and 2.
const char* const CAN_CLOCK_SOURCE_Define_String[4] = {
    "CRM_CAN_CLOCK_SOURCE_HEXT", "CRM_CAN_CLOCK_SOURCE_PLL", "CRM_CAN_CLOCK_SOURCE_PCLK",
    "CRM_CAN_CLOCK_SOURCE_PLLU"};
// Voltages fall from 1.3 V at code 0 to 1.0 V at code 3, so 1.2 V is code 1.
const char* const PWC_LDO_OUTPUT_SOURCE_Define_String[4] = {"PWC_LDO_OUTPUT_1V3", "PWC_LDO_OUTPUT_1V2",
                                                            "PWC_LDO_OUTPUT_1V1", "PWC_LDO_OUTPUT_1V0"};
// Code 0 takes HCLK and code 1 the PLL clock.
const char* const ADC_CLOCK_SOURCE_Define_String[2] = {"CRM_ADC_CLOCK_SOURCE_HCLK",
                                                       "CRM_ADC_CLOCK_SOURCE_PLLCLK"};
// Powers of two from 1 to 32, the same values as kPllFr. The HICK table below stops at 16 with
// five entries.
const char* const HEXTDIV_Define_String[6] = {"CRM_HEXT_SCLK_DIV_1",  "CRM_HEXT_SCLK_DIV_2",
                                              "CRM_HEXT_SCLK_DIV_4",  "CRM_HEXT_SCLK_DIV_8",
                                              "CRM_HEXT_SCLK_DIV_16", "CRM_HEXT_SCLK_DIV_32"};
const char* const HICKDIV_Define_String[5] = {"CRM_HICK_SCLK_DIV_1", "CRM_HICK_SCLK_DIV_2",
                                              "CRM_HICK_SCLK_DIV_4", "CRM_HICK_SCLK_DIV_8",
                                              "CRM_HICK_SCLK_DIV_16"};
