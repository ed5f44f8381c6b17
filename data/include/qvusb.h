/* USB descriptor tables made by qelc from a .usb device description.
 *
 * For each device <name> of the description the generated source defines
 *   USB_descriptor_table <name>_table;
 * whose members point at the device descriptor, at each configuration descriptor (with
 * its interface, endpoint and function descriptors after it; conf_sizes holds the total
 * size of each), and at each string descriptor, string 0 being the language ids. A
 * strings entry of 0 is the device's custom serial number, which the program supplies.
 */
#ifndef QVUSB_H
#define QVUSB_H

#ifndef USB_CONST
#define USB_CONST const
#endif

typedef struct
{
	USB_CONST unsigned char *	device,
				* USB_CONST *	configurations,
				* USB_CONST *	strings;
	USB_CONST unsigned short *	conf_sizes;
	unsigned char			conf_cnt, string_cnt;
} USB_descriptor_table;

/* Descriptor types (the second byte of each descriptor). */
#define USB_DEVICE_DESCRIPTOR		1
#define USB_CONFIGURATION_DESCRIPTOR	2
#define USB_STRING_DESCRIPTOR		3
#define USB_INTERFACE_DESCRIPTOR	4
#define USB_ENDPOINT_DESCRIPTOR		5
#define USB_DFU_FUNCTION_DESCRIPTOR	0x21

/* Endpoint address bit and transfer types. */
#define USB_ENDPOINT_IN			0x80
#define USB_TRANSFER_CONTROL		0
#define USB_TRANSFER_ISOCHRONOUS	1
#define USB_TRANSFER_BULK		2
#define USB_TRANSFER_INTERRUPT		3

#endif
