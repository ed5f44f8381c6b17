/* The descriptor tables of a .usb description (kbd.usb) read through the table that
   qvusb.h declares, by name and through a pointer to it: bytes of the device, the
   configuration and string descriptors (each through a pointer held in a constant
   table) at constant and variable indexes, a configuration descriptor walked through a
   pointer, a size and the counts. */
#include <qvusb.h>
extern const USB_descriptor_table kbd_table;
unsigned char x, y, z, n, i = 1, j = 2;
unsigned short size, sum;
void main(void)
{
  const unsigned char *d;
  const unsigned char *const *s;
  const USB_descriptor_table *t = &kbd_table;
  x = kbd_table.device[0] + t->device[j];
  y = kbd_table.configurations[i - 1][j];
  s = kbd_table.strings;
  z = s[i][0] + s[j][i];
  size = t->conf_sizes[i - 1];
  d = kbd_table.configurations[0];
  for (n = 0; n < 9; n++) sum += d[n];
  n = kbd_table.conf_cnt + kbd_table.string_cnt;
  for (;;) ;
}
