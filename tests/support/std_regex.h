// The standard regex header for the checks that read the tree's texts.
#pragma once
// GCC 12 with the sanitizers warns of an uninitialised function object inside the library's own regex
// automaton, a false alarm of the header's code.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
