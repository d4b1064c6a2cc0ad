#!/bin/sh
# orvane convert to and from EXTRUDE text: the bottom cap of a 32x32 grid survives the trip.
set -u
orvane=$1
dir=$2
rm -rf "$dir" && mkdir -p "$dir" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

for type in sphere cylinder; do
  "$orvane" new --type $type --aspect 32x32 -o "$dir/$type.tga" || fail "new $type"
  "$orvane" convert "$dir/$type.tga" "$dir/$type.txt" --text extrude || fail "$type to text"
  head -n 1 "$dir/$type.txt" | grep -q "^--EXTRUDE DATA V3" || fail "no EXTRUDE marker"
  tail -n 1 "$dir/$type.txt" | grep -q "^--END OF EXTRUDE DATA V3" || fail "no end marker"
  [ "$(wc -l < "$dir/$type.txt")" -eq 259 ] || fail "259 lines"
  [ "$(tr -cd '\r' < "$dir/$type.txt" | wc -c)" -eq 259 ] || fail "CR LF line ends"
  "$orvane" convert "$dir/$type.txt" "$dir/back_$type.tga" || fail "$type from text"
  "$orvane" info "$dir/back_$type.tga" | grep -q "^type: SPHERE" || fail "an EXTRUDE text loads as a sphere"
  "$orvane" convert "$dir/back_$type.tga" "$dir/back_$type.txt" --text extrude || fail "$type to text again"
  cmp -s "$dir/$type.txt" "$dir/back_$type.txt" || fail "the $type cap did not come back unchanged"
done
"$orvane" info "$dir/sphere.txt" | grep -q "^format: EXTRUDE text" || fail "info names the EXTRUDE text"

"$orvane" new --type sphere --aspect 64x16 -o "$dir/wide.tga" || fail "new wide"
"$orvane" convert "$dir/wide.tga" "$dir/wide.txt" --text extrude 2>"$dir/err.txt"
[ $? -eq 1 ] || fail "64x16 to EXTRUDE text must fail"
grep -q "You can export only 32x32." "$dir/err.txt" || fail "the reason is named"
[ ! -e "$dir/wide.txt" ] || fail "nothing is written"
head -n 200 "$dir/sphere.txt" > "$dir/cut.txt"
echo "--END OF EXTRUDE DATA V3" >> "$dir/cut.txt"
"$orvane" convert "$dir/cut.txt" "$dir/cut.tga" 2>"$dir/err.txt"
[ $? -eq 1 ] || fail "a cut EXTRUDE text is refused"
grep -q "cut.txt" "$dir/err.txt" || fail "the refusal names the file"
[ ! -e "$dir/cut.tga" ] || fail "nothing is written for a refused text"
echo "extrude text: ok"
