#!/bin/sh
# orvane convert to and from BEND text: the rails of a 32x32 grid survive the trip.
set -u
orvane=$1
dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

for type in sphere cylinder; do
  "$orvane" new --type $type --aspect 32x32 -o "$dir/$type.tga" || fail "new $type"
  "$orvane" convert "$dir/$type.tga" "$dir/$type.txt" --text bend || fail "$type to text"
  head -n 1 "$dir/$type.txt" | grep -q "^--BEND DATA V1" || fail "no BEND marker"
  [ "$(wc -l < "$dir/$type.txt")" -eq 35 ] || fail "35 lines"
  "$orvane" convert "$dir/$type.txt" "$dir/back_$type.tga" || fail "$type from text"
  "$orvane" info "$dir/back_$type.tga" | grep -q "^type: SPHERE" || fail "a BEND text loads as a sphere"
  "$orvane" convert "$dir/back_$type.tga" "$dir/back_$type.txt" --text bend || fail "$type to text again"
  cmp -s "$dir/$type.txt" "$dir/back_$type.txt" || fail "the $type rails did not come back unchanged"
done
"$orvane" info "$dir/sphere.txt" | grep -q "^format: BEND text" || fail "info names the BEND text"

"$orvane" new --type cylinder --aspect 64x16 -o "$dir/wide.tga" || fail "new wide"
"$orvane" convert "$dir/wide.tga" "$dir/wide.txt" --text bend 2>"$dir/err.txt"
[ $? -eq 1 ] || fail "64x16 to BEND text must fail"
grep -q "You can export only 32x32." "$dir/err.txt" || fail "the reason is named"
[ ! -e "$dir/wide.txt" ] || fail "nothing is written"
head -n 20 "$dir/sphere.txt" > "$dir/cut.txt"
"$orvane" convert "$dir/cut.txt" "$dir/cut.tga" 2>/dev/null
[ $? -eq 1 ] || fail "a cut BEND text is refused"
[ ! -e "$dir/cut.tga" ] || fail "nothing is written for a refused text"
echo "bend text: ok"
