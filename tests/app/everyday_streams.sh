#!/usr/bin/env bash
# The everyday ways to hand brantel its streams are never taken for writing a file the run reads:
# output to /dev/null and /dev/stdout, a pipe, `| tee`, `2>&1` into a log, all run in the
# program's own data folder.
# usage: everyday_streams.sh BRANTEL
set -u
brantel=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
printf 'He came.\n' > "$tmp/in.txt"
failed=0
check() {  # what, status, output, expected output
  if [ "$2" != 0 ] || [ "$3" != "$4" ]; then
    echo "$1: status $2, output '$3', expected '$4'"
    failed=1
  fi
}
cd "$(dirname "$brantel")" || exit 1

out=$("$brantel" -SE- "$tmp/in.txt" /dev/null); check "output /dev/null" $? "$out" ""
out=$("$brantel" -SE- -N "$tmp/in.txt" /dev/stdout); check "output /dev/stdout" $? "$out" "He came."
out=$("$brantel" -SE- < "$tmp/in.txt" | cat); check "pipes" "${PIPESTATUS[0]}" "$out" "He came."
out=$("$brantel" -SE- -SO "$tmp/in.txt" 2>&1 >/dev/null | tee "$tmp/tee.txt")
check "echo through tee" "${PIPESTATUS[0]}" "$out" "He came."
"$brantel" -SE- -SO "$tmp/in.txt" > "$tmp/log.txt" 2>&1
check "2>&1 into a log" $? "$(cat "$tmp/log.txt")" "He came.
He came."
exit $failed
