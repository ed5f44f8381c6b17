// The initial values of automatic aggregates. An automatic array or structure with an
// initialiser is filled by a copy from a static object of the function that holds the
// value, which would cost its size in RAM beside the automatic one, and a copy at
// start-up. Where nothing but such copies reads the static object, and nothing writes it
// or takes its address, it becomes a constant in program memory: the copies read the
// table, and the RAM and the start-up copy are saved.
#pragma once

// Once every input is read and before the storage lists are made: the static objects of
// functions that are only ever the source of whole copies are made const.
void keep_initial_values_in_program_memory();
