/*
 * The host-side stand-in of the KV58 firmware library's clock functions: the
 * hooks a program of generated designs uses to run them one after the other.
 *
 * The stand-in records every call and keeps a tiny clock state: after
 * crm_reset() only HICK (the reset clock) and LICK (which always runs) run;
 * HEXT, LEXT and the PLL run once enabled (the PLL also needs its reference
 * running); a ready flag is set while its oscillator runs; every selector,
 * divider and PLL parameter is held as the value it stands for (a selector
 * value the stand-in does not know as "?"), and so is the pin the code set up
 * (gpio_init(), gpio_pin_mux_config()) before it selected each clock output's
 * source. When a design
 * reaches the endless loop of its main program, the stand-in prints the state
 * as "key value" lines between "design <name>" and "end".
 */
#ifndef KV58_FWLIB_STANDIN_H
#define KV58_FWLIB_STANDIN_H

#include <stdint.h>

/* One generated design: its name and the function that starts it. */
typedef struct {
    const char* name;
    void (*run)(void);
} kv58_standin_design;

/* The designs of the program, defined by the program's design file. */
extern const kv58_standin_design kv58_standin_designs[];
extern const int kv58_standin_design_count;

/* Before a design's main program: the crystal its configuration header defines (Hz). */
void kv58_standin_crystal(uint32_t hext_hz);

/* The loop hooks: a loop whose condition is a constant is the endless loop of
 * the main program and ends the design's run; any other loop is a wait, which
 * ends the run with a "stuck" line when it does not end. */
__attribute__((noreturn)) void kv58_standin_endless_loop(void);
int kv58_standin_wait(const char* condition, int holds);

/* Every loop of the generated code through the hooks (defined only where the designs are included). */
#define KV58_STANDIN_LOOP(condition)                                                                         \
    (__builtin_constant_p(condition) ? (kv58_standin_endless_loop(), 1)                                      \
                                     : kv58_standin_wait(#condition, (condition)))

#endif
