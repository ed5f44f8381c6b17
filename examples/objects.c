/* Where objects live. A const table stays in program memory (read with retlw), an object
 * with "@ address" sits at that address, a bit object takes one bit, and a persistent
 * object is not cleared at start-up: it keeps what it held before the reset (here what
 * the simulator filled RAM with, 5Ah). Globals without an initialiser start at 0. */
/* chips: Q12A Q14A Q14EA */
/* expect: sum:2=140 mailbox:1=0x31 boots:1=0x5B ready_seen:1=1 zeroed:1=0 */
#include <qel.h>

const unsigned char squares[8] = { 0, 1, 4, 9, 16, 25, 36, 49 };
unsigned char mailbox @ 0x30;
persistent unsigned char boots;
bit ready;
unsigned int sum;
unsigned char ready_seen, zeroed;

void main(void)
{
  unsigned char i;
  boots++;
  for (i = 0; i < 8; i++)
    sum += squares[i];
  mailbox = 0x31;
  ready = 1;
  if (ready)
    ready_seen = 1;
  for (;;) ;
}
