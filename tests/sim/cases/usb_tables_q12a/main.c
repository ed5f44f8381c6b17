/* The descriptor tables of a .usb description (kbd.usb) read through the table that
   qvusb.h declares: a byte of the device descriptor, of the configuration and of a
   string descriptor (each through a pointer held in a constant table), a size and the
   counts. */
#include <qvusb.h>
extern const USB_descriptor_table kbd_table;
unsigned char x, y, z, n;
unsigned short size;
void main(void)
{
  x = kbd_table.device[0];
  y = kbd_table.configurations[0][1];
  z = kbd_table.strings[1][0];
  size = kbd_table.conf_sizes[0];
  n = kbd_table.conf_cnt + kbd_table.string_cnt;
  for (;;) ;
}
