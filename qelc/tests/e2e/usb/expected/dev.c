#ifndef USB_CONST
#define	USB_CONST	const
#endif


#include	<qvusb.h>

/* This structure is defined in qvusb.h, here for reference only

typedef struct
{
	USB_CONST unsigned char *				device,
							* USB_CONST *	configurations,
							* USB_CONST *	strings;
	USB_CONST unsigned short*				conf_sizes;
	unsigned char							conf_cnt, string_cnt;
}	USB_descriptor_table;
*/

// USB Device "early"

static USB_CONST unsigned char early_data[] = {
	18, 1,			// 18 byte device descriptor 
	0x01, 0x01,		// USB version
	0x00, 0x00, 0x00,	// class, subclass, protocol
	8,			// max packet size
	0x34, 0x12,		// Vendor ID: 0x1234/4660
	0x00, 0x00,		// Product ID: 0x0/0
	0x00, 0x00,		// Product release: 0x0/0
	0,			// manufacturer: ""
	1,			// product: "Größe €"
	4,			// Custom serial
	1,			// number of configurations

	// Configuration 1

		9, 2,		// 9 byte configuration descriptor 
		0x32, 0x00,	// total size of conf/interface/endpoint descriptors = 50
		2,		// number of interfaces
		1,		// configuration identifier
		1,		// name: "Größe €"
		0xC0,		// attributes: Wakeup=no; self powered
		0x32,		// power=100mA

		// Interface 0
			9, 4,		// 9 byte interface descriptor 
			0,		// interface identifier
			0,		// alternate identifier
			2,		// number of endpoints
			0x01, 0x02, 0x00,	// class, subclass, protocol
			2,		// name: "stream"
			// Endpoint 3
				7, 5,		// 7 byte endpoint descriptor 
				0x83,		// Endpoint number (in)
				1,		// isosynchronous
				0x00, 0x02,	// packet size 512
				1,		// Latency/polling interval
			// Endpoint 4
				7, 5,		// 7 byte endpoint descriptor 
				0x04,		// Endpoint number (out)
				1,		// isosynchronous
				0x00, 0x00,	// packet size 0
				0,		// Latency/polling interval
		// Interface 1
			9, 4,		// 9 byte interface descriptor 
			1,		// interface identifier
			0,		// alternate identifier
			0,		// number of endpoints
			0x00, 0x00, 0x00,	// class, subclass, protocol
			3,		// name: "update"

			// Function descriptor
				9, 0x21,	// length and type
			0x09, 0xFF, 0x01, 0x08, 0x00, 0x0A, 0x01, 
	// string descriptor 0: language ids
	4, 3, 9, 4,
	// string descriptor 1: "Größe €"
	16, 3, 71, 0, 114, 0, 246, 0, 223, 0, 101, 0, 32, 0, 172, 32, 
	// string descriptor 2: "stream"
	14, 3, 115, 0, 116, 0, 114, 0, 101, 0, 97, 0, 109, 0, 
	// string descriptor 3: "update"
	14, 3, 117, 0, 112, 0, 100, 0, 97, 0, 116, 0, 101, 0, 

};
// sizeof table above should be 116

// Access tables for this device

static USB_CONST unsigned char * USB_CONST	early_configurations[] =
{
	early_data+18,
};

static USB_CONST unsigned short early_conf_sizes[] =
{
	50,
};

static USB_CONST unsigned char * USB_CONST	early_strings[] =
{
	early_data+68,
	early_data+72,
	early_data+88,
	early_data+102,
	0,
};
USB_CONST USB_descriptor_table	early_table =
{
	early_data,
	early_configurations,
	early_strings,
	early_conf_sizes,	1, 5,
};
// USB Device "kbd"

static USB_CONST unsigned char kbd_data[] = {
	18, 1,			// 18 byte device descriptor 
	0x00, 0x02,		// USB version
	0x00, 0x00, 0x00,	// class, subclass, protocol
	64,			// max packet size
	0xD8, 0x04,		// Vendor ID: 0x4D8/1240
	0x0A, 0x00,		// Product ID: 0xA/10
	0x00, 0x01,		// Product release: 0x100/256
	1,			// manufacturer: "Quorvane"
	2,			// product: "Key pad"
	5,			// serial: "0001"
	1,			// number of configurations

	// Configuration 1

		9, 2,		// 9 byte configuration descriptor 
		0x29, 0x00,	// total size of conf/interface/endpoint descriptors = 41
		2,		// number of interfaces
		1,		// configuration identifier
		2,		// name: "Key pad"
		0xA0,		// attributes: Wakeup=yes; bus powered
		0x01,		// power=2mA

		// Interface 0
			9, 4,		// 9 byte interface descriptor 
			0,		// interface identifier
			0,		// alternate identifier
			1,		// number of endpoints
			0x03, 0x01, 0x01,	// class, subclass, protocol
			3,		// name: "keys"
			// Endpoint 1
				7, 5,		// 7 byte endpoint descriptor 
				0x81,		// Endpoint number (in)
				3,		// interrupt
				0x08, 0x00,	// packet size 8
				10,		// Latency/polling interval
		// Interface 1
			9, 4,		// 9 byte interface descriptor 
			1,		// interface identifier
			0,		// alternate identifier
			1,		// number of endpoints
			0x03, 0x00, 0x00,	// class, subclass, protocol
			4,		// name: "lamps"
			// Endpoint 2
				7, 5,		// 7 byte endpoint descriptor 
				0x02,		// Endpoint number (out)
				2,		// bulk
				0x40, 0x00,	// packet size 64
				0,		// Latency/polling interval
	// string descriptor 0: language ids
	4, 3, 9, 4,
	// string descriptor 1: "Quorvane"
	18, 3, 81, 0, 117, 0, 111, 0, 114, 0, 118, 0, 97, 0, 110, 0, 101, 0, 
	// string descriptor 2: "Key pad"
	16, 3, 75, 0, 101, 0, 121, 0, 32, 0, 112, 0, 97, 0, 100, 0, 
	// string descriptor 3: "keys"
	10, 3, 107, 0, 101, 0, 121, 0, 115, 0, 
	// string descriptor 4: "lamps"
	12, 3, 108, 0, 97, 0, 109, 0, 112, 0, 115, 0, 
	// string descriptor 5: "0001"
	10, 3, 48, 0, 48, 0, 48, 0, 49, 0, 

};
// sizeof table above should be 129

// Access tables for this device

static USB_CONST unsigned char * USB_CONST	kbd_configurations[] =
{
	kbd_data+18,
};

static USB_CONST unsigned short kbd_conf_sizes[] =
{
	41,
};

static USB_CONST unsigned char * USB_CONST	kbd_strings[] =
{
	kbd_data+59,
	kbd_data+63,
	kbd_data+81,
	kbd_data+97,
	kbd_data+107,
	kbd_data+119,
};
USB_CONST USB_descriptor_table	kbd_table =
{
	kbd_data,
	kbd_configurations,
	kbd_strings,
	kbd_conf_sizes,	1, 6,
};
// USB Device "wide"

static USB_CONST unsigned char wide_data[] = {
	18, 1,			// 18 byte device descriptor 
	0x00, 0x00,		// USB version
	0x00, 0x00, 0x00,	// class, subclass, protocol
	64,			// max packet size
	0x00, 0x00,		// Vendor ID: 0x0/0
	0x00, 0x00,		// Product ID: 0x0/0
	0x00, 0x00,		// Product release: 0x0/0
	0,			// manufacturer: ""
	1,			// product: "A😀�Z"
	2,			// serial: "0001"
	0,			// number of configurations

	// string descriptor 0: language ids
	4, 3, 9, 4,
	// string descriptor 1: "A😀�Z"
	12, 3, 65, 0, 61, 216, 0, 222, 255, 0, 90, 0, 
	// string descriptor 2: "0001"
	10, 3, 48, 0, 48, 0, 48, 0, 49, 0, 

};
// sizeof table above should be 44

// Access tables for this device

static USB_CONST unsigned char * USB_CONST	wide_configurations[] =
{
};

static USB_CONST unsigned short wide_conf_sizes[] =
{
};

static USB_CONST unsigned char * USB_CONST	wide_strings[] =
{
	wide_data+18,
	wide_data+22,
	wide_data+34,
};
USB_CONST USB_descriptor_table	wide_table =
{
	wide_data,
	wide_configurations,
	wide_strings,
	wide_conf_sizes,	0, 3,
};
