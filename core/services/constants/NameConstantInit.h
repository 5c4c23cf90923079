#pragma once
// Name constants are used by the static initialisers of other files of the library (tables of
// object bases, notification channels, message definitions), and the order in which files run
// their initialisers is otherwise unspecified. GCC's init_priority makes the name constants run
// first; the interning table itself is a function-local static and needs no ordering.
#if defined(__GNUC__)
#define ZORRIN_NAME_CONSTANT_INIT __attribute__((init_priority(200)))
#else
#define ZORRIN_NAME_CONSTANT_INIT
#endif
