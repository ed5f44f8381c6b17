/* Configuration words and ID locations: __CONFIG(x) places one configuration word (the
 * enhanced family has two: use it twice, in order), __IDLOC(x) writes the four hex digits
 * of x into the four ID locations, one digit each. The linker puts them at the chip's
 * addresses: 2007h and 2000h-2003h on QEL14, 8007h-8008h and 8000h-8003h on QEL14E,
 * FFFh and just above program memory on QEL12. */
/* chips: Q12A Q12B Q14A Q14C Q14EA */
/* hexword Q12A: FFF=0FEA 400=0001 401=0002 402=000A 403=000F */
/* hexword Q12B: FFF=0FEA 200=0001 201=0002 202=000A 203=000F */
/* hexword Q14A: 2007=3F72 2000=0001 2001=0002 2002=000A 2003=000F */
/* hexword Q14C: 2007=3F72 2000=0001 2001=0002 2002=000A 2003=000F */
/* hexword Q14EA: 8007=3FE4 8008=1FFF 8000=0001 8001=0002 8002=000A 8003=000F */
/* expect: started:1=1 */
#include <qel.h>

#if defined(_QEL12)
__CONFIG(0FEAh);
#elif defined(_QEL14E)
__CONFIG(3FE4h);
__CONFIG(1FFFh);
#else
__CONFIG(3F72h);
#endif
__IDLOC(12AF);

unsigned char started;

void main(void)
{
  started = 1;
  for (;;) ;
}
