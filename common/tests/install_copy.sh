#!/usr/bin/env bash
# A program copied with its dat/ folder into another place finds its own message file
# there, with no environment at all.
set -eu
probe=$1 tree=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir -p "$dir/copy/bin" "$dir/copy/dat"
cp "$probe" "$dir/copy/bin/"
sed 's/^141 e .*/141 e moved copy: %s %s/' "$tree/dat/en_msgs.txt" >"$dir/copy/dat/en_msgs.txt"
cd "$dir"
out=$(env -i "$dir/copy/bin/msgprobe" 141:input:x.c 2>&1) && exit 1
[ "$out" = "(141) moved copy: input x.c" ] || { echo "got: $out"; exit 1; }
