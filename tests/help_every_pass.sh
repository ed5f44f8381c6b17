#!/usr/bin/env bash
# Every pass of the toolchain (the driver has its own option help) answers --help with its usage on standard output, nothing
# on standard error and status 0, whatever else is on the command line.
#   help_every_pass.sh <install tree>
set -u
bin=$1/bin
fail=0
for p in premac parsel emitor mnemor joinor romwrit blendor shelvor symvert dump srcpager xindex prunor; do
  "$bin/$p" --help no-such-file > out 2> err
  status=$?
  if [ $status != 0 ] || [ -s err ] || ! grep -qi "usage\|options" out; then
    echo "$p --help: status $status"; cat out err; fail=1
  fi
done
rm -f out err
exit $fail
