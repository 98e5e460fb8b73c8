// Every allocation of the benchmark program, counted, so a benchmark can show a tick allocates nothing.
#pragma once

long AllocationCount();
