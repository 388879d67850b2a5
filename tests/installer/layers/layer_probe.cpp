// Compiled with one layer's usage requirements: PROBE_HEADER names a header
// of another layer, which compiles only when that layer lies below.
#include PROBE_HEADER
