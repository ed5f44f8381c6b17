/* Four ways in, each calling back the function it is given. */
void call1(void (*f)(void)) { f(); }
void call2(void (*f)(void)) { f(); }
void call3(void (*f)(void)) { f(); }
void call4(void (*f)(void)) { f(); }
