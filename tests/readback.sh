#!/usr/bin/env bash
# Reads an image back with outside tools, so that the image writers are checked against
# readers that are not ours. srec_info (package srecord) must read the image and end with
# status 0; its report goes to standard output for the case to compare. Given a binary,
# objcopy (package binutils) must turn the image into the same bytes, gaps filled with
# the given byte (default 0). A missing tool fails the case: nothing is skipped.
#
#   readback.sh <image> [<binary> [<gap fill byte>]]
#
# The format comes from the extension: .hex Intel HEX, .s19 S-records, .tek Tektronix,
# .tke extended Tektronix (the Tektronix forms are read by srec_info only).
set -u
image=$1 binary=${2:-} gap=${3:-0}
case $image in
  *.hex) info_format=-Intel object_format=ihex ;;
  *.s19) info_format=-Motorola object_format=srec ;;
  *.tek) info_format=-Tektronix object_format= ;;
  *.tke) info_format=-Tektronix_Extended object_format= ;;
  *) echo "readback.sh: unknown image type: $image"; exit 1 ;;
esac
echo "srec_info $image:"
srec_info "$image" $info_format 2>&1 || { echo "srec_info failed on $image"; exit 1; }
[ -n "$binary" ] || exit 0
[ -n "$object_format" ] || { echo "readback.sh: objcopy does not read $image"; exit 1; }
objcopy -I "$object_format" -O binary --gap-fill="$gap" "$image" "$image.readback" || exit 1
cmp "$image.readback" "$binary" || exit 1
echo "objcopy $image: the bytes of $binary"
