#!/bin/sh
# End-to-end checks of the upload check job: check_cli.sh ORVANE CASE
set -u

ORVANE=$1
CASE=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

. "$(dirname "$0")/case_helpers.sh"

# has TEXT: out.txt holds a line with TEXT
has() {
  grep -qF -- "$1" out.txt || { cat out.txt >&2; fail "stdout lacks '$1'"; }
}

# flip_origin FILE: toggles the TGA's top-left origin bit, so every reader takes its rows
# in the opposite order: a map written with the wrong row order.
flip_origin() {
  byte=$(od -An -tu1 -j17 -N1 "$1" | tr -d ' ')
  printf "\\$(printf '%03o' $((byte ^ 32)))" | dd of="$1" bs=1 seek=17 conv=notrunc 2>/dev/null
}

case $CASE in
good)
  # Every type and aspect the program writes passes at the default save size.
  for spec in "sphere 32x32" "torus 64x16" "plane 128x8" "cylinder 256x4" "sphere 16x64" "torus 8x128" \
              "cylinder 4x256"; do
    set -- $spec
    run 0 new --type "$1" --aspect "$2" -o m.tga
    run 0 check m.tga
    has "m.tga:"
    has "result: ok"
    has "sculpt type: $(echo "$1" | tr a-z A-Z) (by its stitching)"
    [ ! -s err.txt ] || fail "check wrote to stderr"
  done
  run 0 new --type sphere --aspect 32x32 -o ball.tga
  run 0 check ball.tga
  has "  High    32x32 faces   ok"
  has "  Medium  16x16 faces   ok"
  has "  Low     8x8 faces     ok"
  has "  Lowest  6x6 faces     ok"
  has "  storage: lossless (128x128 pixels, limit 128x128)"
  has "  facing: outward"
  ;;
lossy)
  run 0 new --type sphere --aspect 32x32 --tga-size 256 -o big.tga
  run 1 check big.tga
  has "storage: lossy: 256x256 pixels is more than the 128x128 (16384 pixels)"
  has "result: 1 problem"
  ;;
inside_out)
  run 0 new --type sphere --aspect 32x32 -o ball.tga
  flip_origin ball.tga
  run 1 check ball.tga
  has "facing: inside out: use Edit > Inside Out or the viewer's invert flag"
  # Flipped back, it faces outward again.
  flip_origin ball.tga
  run 0 check ball.tga
  has "facing: outward"
  ;;
many)
  # One block per file, in order; a broken file gets its error line and the rest go on.
  run 0 new --type torus --aspect 32x32 -o a.tga
  run 0 new --type cylinder --aspect 64x16 --tga-size 512 -o c.tga
  echo "not a picture" >b.tga
  run 1 check a.tga b.tga c.tga missing.tga
  [ "$(grep -c ':$' out.txt)" -eq 2 ] || { cat out.txt >&2; fail "not two blocks"; }
  [ "$(sed -n 1p out.txt)" = "a.tga:" ] || fail "the first block is not a.tga"
  grep -q "^c.tga:$" out.txt || fail "c.tga was not checked after the broken file"
  [ "$(grep -c '^orvane: error: b.tga: ' err.txt)" -eq 1 ] || { cat err.txt >&2; fail "no error line for b.tga"; }
  [ "$(grep -c '^orvane: error: missing.tga: ' err.txt)" -eq 1 ] || { cat err.txt >&2; fail "no error for missing.tga"; }
  [ "$(wc -l <err.txt)" -eq 2 ] || fail "stderr is not two lines"
  # The good ones alone pass when they pass.
  run 0 check a.tga
  ;;
as_type)
  # Told another type than its stitching asks for, the map is checked as that one and says so.
  run 0 new --type torus --aspect 32x32 -o ring.tga
  run 0 check ring.tga --as auto
  has "sculpt type: TORUS (by its stitching)"
  run 0 check ring.tga --as Cylinder
  has "sculpt type: its stitching fits TORUS; checked as CYLINDER"
  run 2 check ring.tga --as cube
  ;;
usage)
  run 2 check
  run 2 check --bogus a.tga
  ;;
*)
  fail "unknown case $CASE"
  ;;
esac
