#!/bin/sh
# orvane render with no display server at all: render_headless_cli.sh ORVANE
set -u

ORVANE=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

. "$(dirname "$0")/case_helpers.sh"

# png_size FILE: "WIDTHxHEIGHT" from the PNG's header
png_size() {
  set -- $(od -An -tu1 -j16 -N8 "$1")
  echo "$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4))x$(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))"
}

run 0 new --type torus --aspect 64x16 -o torus.tga
# No X server, no Wayland, no platform chosen: the job must find its own way to OpenGL.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ORVANE" render torus.tga -o bare.png --size 120x80 --turn 15 \
  >out.txt 2>err.txt || { cat err.txt >&2; fail "render with no display failed"; }
! grep -q '^orvane' err.txt || { cat err.txt >&2; fail "render with no display printed an error"; }
[ "$(png_size bare.png)" = "120x80" ] || fail "the picture is $(png_size bare.png), expected 120x80"
# The torus is drawn: the picture is far from one flat colour (a blank one compresses to little).
[ "$(wc -c <bare.png)" -gt 2000 ] || fail "the picture is nearly empty ($(wc -c <bare.png) bytes)"
# Many maps to thumbnails in one run; a broken one gets its line and the rest are drawn.
run 0 new --type sphere --aspect 32x32 -o ball.png
echo "not a picture" >bad.tga
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ORVANE" render torus.tga bad.tga ball.png --out-dir thumbs \
  --size 64x64 >out.txt 2>err.txt
status=$?
[ "$status" -eq 1 ] || { cat err.txt >&2; fail "a thumbnail run with a broken map exited $status"; }
[ "$(grep -c '^orvane: error: ' err.txt)" -eq 1 ] && grep -q '^orvane: error: bad.tga: ' err.txt ||
  { cat err.txt >&2; fail "not one error line for bad.tga"; }
[ "$(ls thumbs | tr '\n' ' ')" = "ball.png torus.png " ] || fail "thumbs holds '$(ls thumbs | tr '\n' ' ')'"
[ "$(png_size thumbs/ball.png)" = "64x64" ] || fail "the thumbnail is $(png_size thumbs/ball.png)"
# One OpenGL context serves the whole run: each thumbnail is what a run of its own draws.
for map in torus.tga ball.png; do
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$ORVANE" render "$map" -o alone.png --size 64x64 2>err.txt ||
    { cat err.txt >&2; fail "render $map alone"; }
  cmp -s alone.png "thumbs/${map%.*}.png" || fail "the thumbnail of $map differs from its render alone"
done
# Where a display exists too, both ways draw the same picture.
if [ -n "${DISPLAY:-}" ]; then
  "$ORVANE" render torus.tga -o shown.png --size 120x80 --turn 15 2>err.txt || { cat err.txt >&2; fail "render on $DISPLAY"; }
  # Pixel for pixel (the files' metadata may differ with the screen's resolution).
  diff=$(compare -metric AE bare.png shown.png null: 2>&1)
  [ "$diff" = 0 ] || fail "the picture with no display differs from the one on the display in '$diff' pixels"
fi
exit 0
