// The USB descriptor compiler: a .usb input describes USB devices in a small keyword
// language (devices, configurations, interfaces, endpoints, DFU function descriptors and
// their strings); it becomes a C source of constant descriptor tables and access tables
// for the run-time header qvusb.h, which the driver then compiles like any C source.
//
//   DEVICE <name> ... ENDDEVICE          (top level; SERIAL <text> there is a default)
//     USB, CLASS, PACKETSIZE, VID, PID, RELEASE, MANUFACTURER, PRODUCT, SERIAL
//     CONFIG <name> ... ENDCONFIG        POWER bus|self,<mA>; WAKEUP yes|no
//       INTERFACE <name> ... ENDINTERFACE        CLASS
//         ENDPOINT <n> ... ENDENDPOINT   DIR, TYPE, PACKETSIZE, INTERVAL
//         DFU_FUNCTION ... ENDFUNCTION   DETACH, TOLERANT, UPLOAD, DOWNLOAD, TIMEOUT,
//                                        TRANSFER, VERSION
//
// Keywords are matched without regard to case; "keyword value" and "keyword=value" are
// the same. Strings are UTF-8 and are written as UTF-16 string descriptors.
#pragma once
#include <string>

// False when the source cannot be read or the output cannot be written (message 140);
// problems inside the description are reported at their lines and do not fail it.
bool compile_usb(const std::string &source, const std::string &output);
